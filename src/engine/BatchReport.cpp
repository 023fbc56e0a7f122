// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BatchReport.h"

#include "local/TextFormat.h"
#include "local/Translation.h"

#include <utility>

namespace
{
// Stands between the item's name and its reason in the lines built here from a name; lines handed
// over whole, as to AddNote, do not get it.
const char* const REPORT_NAME_SEPARATOR = " - ";

// Ties an outcome to its wording in the status line. The formats take a size_t, so a translation
// must keep the %zu. NOTED has no row, which is what keeps notes out of the counts.
struct sOutcomeName
{
    cBatchReport::eOutcome mOutcome;
    // A format of the count.
    const char* mpName;
};
// In the order the status line counts them.
const sOutcomeName REPORT_OUTCOME_NAMES[] = {
    {cBatchReport::eOutcome::SKIPPED, QT_TRANSLATE_NOOP("BatchReport", "%zu skipped")},
    {cBatchReport::eOutcome::REFUSED, QT_TRANSLATE_NOOP("BatchReport", "%zu refused")},
    {cBatchReport::eOutcome::RENAMED, QT_TRANSLATE_NOOP("BatchReport", "%zu renamed")},
    {cBatchReport::eOutcome::CONVERTED, QT_TRANSLATE_NOOP("BatchReport", "%zu converted")},
    {cBatchReport::eOutcome::FAILED, QT_TRANSLATE_NOOP("BatchReport", "%zu failed")},
    {cBatchReport::eOutcome::NOT_AS_LISTED, QT_TRANSLATE_NOOP("BatchReport", "%zu not as listed")},
    {cBatchReport::eOutcome::UNCONFIRMED, QT_TRANSLATE_NOOP("BatchReport", "%zu not confirmed")},
    {cBatchReport::eOutcome::NOT_REACHED, QT_TRANSLATE_NOOP("BatchReport", "%zu not reached")},
};

// Only 1 takes the singular, so an empty batch reads "0 files".
std::string CountFiles(uint64_t zCount)
{
    // A uint64_t may be unsigned long on some platforms, while %llu needs unsigned long long.
    const unsigned long long lCount = zCount;
    if (zCount == 1)
        return TranslateFormat("BatchReport", QT_TRANSLATE_NOOP("BatchReport", "%llu file"),
                               lCount);
    return TranslateFormat("BatchReport", QT_TRANSLATE_NOOP("BatchReport", "%llu files"), lCount);
}
} // namespace

// Shortens by whole path components: with zHome "/home/user", "/home/user/Music" becomes
// "~/Music", but "/home/user2" stays as it is. zHome is expected without a trailing slash, since
// the character after it in zFolder must be the slash.
std::string ShownFolder(const std::string& zFolder, const std::string& zHome)
{
    // An empty zHome is a prefix of every path and would put "~" before them all; with "/" as
    // home, the root itself would show as "~".
    if (zHome.empty() || zHome == "/" || zFolder.compare(0, zHome.size(), zHome) != 0)
        return zFolder;
    if (zFolder.size() == zHome.size())
        return "~";
    // The index is in range: zFolder starts with zHome and, past the check above, is longer.
    if (zFolder[zHome.size()] != '/')
        return zFolder;
    return "~" + zFolder.substr(zHome.size());
}

cBatchReport::cBatchReport(eKind zKind, std::string zDestination)
    : mKind(zKind), mDestination(std::move(zDestination))
{
}

// Until this is called the plan is 0, and GetStatusText then takes whatever was done for the whole
// job.
void cBatchReport::SetPlanned(uint64_t zFiles)
{
    mFilesPlanned = zFiles;
}

// Adds to the totals only and makes no item. A file that was also renamed, converted or not as
// listed therefore needs its own call for that besides this one.
void cBatchReport::AddDone(uint64_t zBytes)
{
    ++mFilesDone;
    mBytesDone += zBytes;
}

void cBatchReport::AddSkipped(const std::string& zName, const std::string& zReason)
{
    mItems.push_back({eOutcome::SKIPPED, zName + REPORT_NAME_SEPARATOR + zReason, 1, zName});
}

// The name stays empty because it cannot be told apart from the reason inside zLine.
void cBatchReport::AddRefused(const std::string& zLine)
{
    mItems.push_back({eOutcome::REFUSED, zLine, 1, ""});
}

void cBatchReport::AddRefused(const std::string& zName, const std::string& zReason)
{
    mItems.push_back({eOutcome::REFUSED, zName + REPORT_NAME_SEPARATOR + zReason, 1, zName});
}

void cBatchReport::AddRefusedFolder(const std::string& zLine, uint64_t zFiles)
{
    // With a count of 0 the item would add nothing to CountItems, and HasFailed would miss the
    // refusal; the plain form counts it as 1.
    if (zFiles == 0)
    {
        AddRefused(zLine);
        return;
    }
    // One item stands for the whole folder: with zFiles 3 its line ends in "(3 files)" and the
    // status line counts 3 refused.
    mItems.push_back({eOutcome::REFUSED, zLine + " (" + CountFiles(zFiles) + ")",
                      static_cast<size_t>(zFiles), ""});
}

void cBatchReport::AddRenamed(const std::string& zName, const std::string& zNewName)
{
    // The macro only marks the text for translation and yields it unchanged; TranslateFormat looks
    // it up below. An import is worded as a download.
    const char* const lpFormat = mKind != eKind::UPLOAD
                                     ? QT_TRANSLATE_NOOP("BatchReport", "saved as %s")
                                     : QT_TRANSLATE_NOOP("BatchReport", "sent as %s");
    mItems.push_back(
        {eOutcome::RENAMED,
         zName + REPORT_NAME_SEPARATOR + TranslateFormat("BatchReport", lpFormat, zNewName.c_str()),
         1, zName});
}

void cBatchReport::AddConverted(const std::string& zName, const std::string& zHow)
{
    mItems.push_back({eOutcome::CONVERTED, zName + REPORT_NAME_SEPARATOR + zHow, 1, zName});
}

// Recorded as RENAMED alone, so the file is counted once and, unlike a plain conversion, makes
// WantsSummary ask for the window.
void cBatchReport::AddRenamedConverted(const std::string& zName, const std::string& zHow)
{
    mItems.push_back({eOutcome::RENAMED, zName + REPORT_NAME_SEPARATOR + zHow, 1, zName});
}

void cBatchReport::AddFailed(const std::string& zName, const std::string& zReason)
{
    mItems.push_back({eOutcome::FAILED, zName + REPORT_NAME_SEPARATOR + zReason, 1, zName});
}

// Not a failure by itself in HasFailed, but listed in GetFailureText when something else failed.
void cBatchReport::AddNotAsListed(const std::string& zName, const std::string& zHow)
{
    mItems.push_back({eOutcome::NOT_AS_LISTED, zName + REPORT_NAME_SEPARATOR + zHow, 1, zName});
}

void cBatchReport::AddUnconfirmed(const std::string& zName, const std::string& zReason)
{
    mItems.push_back(
        {eOutcome::UNCONFIRMED,
         zName + REPORT_NAME_SEPARATOR +
             TranslateFormat("BatchReport", QT_TRANSLATE_NOOP("BatchReport", "not confirmed: %s"),
                             zReason.c_str()),
         1, zName});
}

void cBatchReport::AddNotReached(const std::string& zName)
{
    mItems.push_back(
        {eOutcome::NOT_REACHED,
         zName + REPORT_NAME_SEPARATOR +
             TranslateText("BatchReport",
                           QT_TRANSLATE_NOOP("BatchReport", "not reached, the batch had ended")),
         1, zName});
}

// Although not counted in the status line, a note is an item, so one note is enough for
// WantsSummary in a batch without failures.
void cBatchReport::AddNote(const std::string& zLine)
{
    mItems.push_back({eOutcome::NOTED, zLine, 1, ""});
}

// An empty zText reads as not stopped, since HasFailed and GetStatusText test only whether the
// text is empty.
void cBatchReport::SetStopped(const std::string& zText)
{
    mStopped = zText;
}

// Leaves HasFailed unchanged. The number is kept apart from mFilesDone and serves only
// GetCancelledText.
void cBatchReport::SetCancelled(uint64_t zFilesMoved)
{
    mCancelled = true;
    mFilesMovedAtCancel = zFilesMoved;
}

// Sums mCount rather than counting items: a refused folder of 3 files and one refused file give 4.
size_t cBatchReport::CountItems(eOutcome zOutcome) const
{
    size_t lCount = 0;
    for (const sItem& lItem : mItems)
        if (lItem.mOutcome == zOutcome)
            lCount += lItem.mCount;
    return lCount;
}

// Skipped, renamed, converted, not-as-listed and noted items do not make a batch failed, however
// many there are.
bool cBatchReport::HasFailed() const
{
    return !mStopped.empty() || CountItems(eOutcome::REFUSED) > 0 ||
           CountItems(eOutcome::FAILED) > 0 || CountItems(eOutcome::UNCONFIRMED) > 0 ||
           CountItems(eOutcome::NOT_REACHED) > 0;
}

bool cBatchReport::WantsSummary() const
{
    // Each converted item has a count of 1, so the sum can be compared with the number of items:
    // it is smaller as soon as one item is something else. With no items 0 < 0 is false and no
    // window is wanted.
    return !HasFailed() && CountItems(eOutcome::CONVERTED) < mItems.size();
}

std::string cBatchReport::GetFailureText() const
{
    if (!HasFailed())
        return "";
    // What was not done, and what came otherwise than listed; new names and conversions are
    // counted in the status line.
    std::vector<std::string> lLines;
    for (const sItem& lItem : mItems)
        if (lItem.mOutcome != eOutcome::RENAMED && lItem.mOutcome != eOutcome::CONVERTED)
            lLines.push_back(lItem.mLine);
    return MakeItemReport(mStopped, lLines);
}

std::vector<std::string> cBatchReport::GetItemLines() const
{
    std::vector<std::string> lLines;
    for (const sItem& lItem : mItems)
        lLines.push_back(lItem.mLine);
    return lLines;
}

// Builds the sentence about the files moved, then appends the counts that are not zero. With 3 of
// 10 files done and 2 skipped, it starts "Downloaded 3 of 10 files" and ends in "; 2 skipped".
std::string cBatchReport::GetStatusText(const std::string& zHome) const
{
    const bool lDownload = mKind != eKind::UPLOAD;
    const bool lAllDone = mFilesDone >= mFilesPlanned;
    // The short form names what was done, the "of" form what was planned, so singular or plural
    // follows the number shown beside the word.
    const std::string lFiles = CountFiles(lAllDone ? mFilesDone : mFilesPlanned);
    const std::string lBytes = FormatFileSize(static_cast<int64_t>(mBytesDone));
    const std::string lFolder = ShownFolder(mDestination, zHome);
    std::string lText;
    if (lAllDone)
        lText =
            TranslateFormat("BatchReport",
                            lDownload ? QT_TRANSLATE_NOOP("BatchReport", "Downloaded %s, %s, to %s")
                                      : QT_TRANSLATE_NOOP("BatchReport", "Uploaded %s, %s, to %s"),
                            lFiles.c_str(), lBytes.c_str(), lFolder.c_str());
    else
        lText = TranslateFormat(
            "BatchReport",
            lDownload ? QT_TRANSLATE_NOOP("BatchReport", "Downloaded %llu of %s, %s, to %s")
                      : QT_TRANSLATE_NOOP("BatchReport", "Uploaded %llu of %s, %s, to %s"),
            static_cast<unsigned long long>(mFilesDone), lFiles.c_str(), lBytes.c_str(),
            lFolder.c_str());
    std::vector<std::string> lCounts;
    for (const sOutcomeName& lName : REPORT_OUTCOME_NAMES)
    {
        size_t lCount = CountItems(lName.mOutcome);
        // The failure that ended the batch is held in mStopped and not as an item, so it is added
        // here: 2 failed items and a stop read "3 failed".
        if (lName.mOutcome == eOutcome::FAILED && !mStopped.empty())
            ++lCount;
        if (lCount > 0)
            lCounts.push_back(TranslateFormat("BatchReport", lName.mpName, lCount));
    }
    // The first count follows a semicolon and the later ones a comma, as in "; 2 skipped, 1
    // failed".
    for (size_t lIndex = 0; lIndex < lCounts.size(); ++lIndex)
        lText += (lIndex == 0 ? "; " : ", ") + lCounts[lIndex];
    return lText;
}

std::string cBatchReport::GetCancelledText() const
{
    // With nothing moved, a sentence of its own replaces "0 of 10 files".
    if (mFilesMovedAtCancel == 0)
    {
        const char* lpText =
            QT_TRANSLATE_NOOP("BatchReport", "Download cancelled; no file was fetched");
        if (mKind == eKind::UPLOAD)
            lpText = QT_TRANSLATE_NOOP("BatchReport", "Upload cancelled; no file was sent");
        else if (mKind == eKind::IMPORT)
            lpText = QT_TRANSLATE_NOOP("BatchReport", "Import cancelled; no file was fetched");
        return TranslateText("BatchReport", lpText);
    }
    const char* lpFormat =
        QT_TRANSLATE_NOOP("BatchReport", "Download cancelled; fetched %llu of %s");
    if (mKind == eKind::UPLOAD)
        lpFormat = QT_TRANSLATE_NOOP(
            "BatchReport", "Upload cancelled; sent %llu of %s, not checked on the device");
    else if (mKind == eKind::IMPORT)
        lpFormat = QT_TRANSLATE_NOOP("BatchReport", "Import cancelled; fetched %llu of %s");
    // The temporary string from CountFiles lives until the full call ends, so its c_str() stays
    // valid while the text is formatted.
    return TranslateFormat("BatchReport", lpFormat,
                           static_cast<unsigned long long>(mFilesMovedAtCancel),
                           CountFiles(mFilesPlanned).c_str());
}

std::string cBatchReport::GetHeading() const
{
    // Decided by HasFailed, so a batch that only skipped or renamed items is still headed as
    // finished.
    const bool lFailed = HasFailed();
    const char* lpText = lFailed ? QT_TRANSLATE_NOOP("BatchReport", "Download failed")
                                 : QT_TRANSLATE_NOOP("BatchReport", "Download finished");
    if (mKind == eKind::UPLOAD)
        lpText = lFailed ? QT_TRANSLATE_NOOP("BatchReport", "Upload failed")
                         : QT_TRANSLATE_NOOP("BatchReport", "Upload finished");
    else if (mKind == eKind::IMPORT)
        lpText = lFailed ? QT_TRANSLATE_NOOP("BatchReport", "Import failed")
                         : QT_TRANSLATE_NOOP("BatchReport", "Import finished");
    return TranslateText("BatchReport", lpText);
}

// The numbers are shown as given, with no check that zFile or zBytesDone stays within its total.
std::string MakeBatchCountText(uint64_t zFile, uint64_t zFiles, uint64_t zBytesDone,
                               uint64_t zBytesTotal)
{
    return TranslateFormat(
        "BatchReport", QT_TRANSLATE_NOOP("BatchReport", "File %llu of %llu, %s of %s"),
        static_cast<unsigned long long>(zFile), static_cast<unsigned long long>(zFiles),
        FormatFileSize(static_cast<int64_t>(zBytesDone)).c_str(),
        FormatFileSize(static_cast<int64_t>(zBytesTotal)).c_str());
}
