// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ImportRemoval.h"

#include "engine/BatchReport.h"
#include "engine/DeviceDelete.h"
#include "engine/DeviceFolders.h"
#include "engine/DownloadBatch.h"
#include "engine/DownloadFilter.h"
#include "engine/ImportBatch.h"
#include "local/AppFolders.h"
#include "local/FileDigest.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <unistd.h>

namespace
{
// Deletes imported recordings from the device once the library copy and a fresh read of the device
// file both match the digest in the record. Run walks the files the import listed and takes each
// recorded one through CheckListed, Check and ReadAgain, the second download coming last. The
// results gather in mFiles, where mVerified alone decides which files RemoveVerified asks about
// and deletes. A stop or a lost connection travels back as false and leaves the remaining recorded
// files kept. GetItemLines and GetStatusText only read what Run left behind.
const char* const REMOVE_NOT_CLEAN_TEXT =
    QT_TRANSLATE_NOOP("Engine", "Nothing was removed from the device: the import did not end "
                                "without failures");
// QT_TRANSLATE_NOOP only marks the text for extraction; the lookup happens where the text is used,
// so both places must name the same "Engine" context.
const char* const REMOVE_CHANGED_TEXT = QT_TRANSLATE_NOOP(
    "Engine", "%s - kept: its size or date changed on the device since it was imported");
const char* const REMOVE_COPY_DIFFERS_TEXT =
    QT_TRANSLATE_NOOP("Engine", "%s - kept: the library copy no longer matches what was imported");
const char* const REMOVE_READ_DIFFERS_TEXT = QT_TRANSLATE_NOOP(
    "Engine", "%s - kept: a second read from the device differs from the library copy");
// Takes the device path first, then a reason that is already translated.
const char* const REMOVE_KEPT_FORMAT = QT_TRANSLATE_NOOP("Engine", "%s - kept: %s");
const char* const REMOVE_NOT_CHECKED_TEXT =
    QT_TRANSLATE_NOOP("Engine", "not checked, as the removal stopped before it");
const char* const REMOVE_NOT_CONFIRMED_TEXT =
    QT_TRANSLATE_NOOP("Engine", "verified, but the removal was not confirmed");
const char* const REMOVE_WOULD_READ_TEXT = QT_TRANSLATE_NOOP(
    "Engine", "%s - its library copy matches; would be read again, and removed if that read "
              "matches");
const char* const REMOVE_WOULD_IMPORT_TEXT = QT_TRANSLATE_NOOP(
    "Engine", "%s - would be imported, read again, and removed if that read matches");
const char* const REMOVE_REMOVED_TEXT = QT_TRANSLATE_NOOP("Engine", "%s - removed, verified");
const char* const REMOVE_QUESTION_FORMAT =
    QT_TRANSLATE_NOOP("Engine", "Remove %s, %s, from the device? Each was read twice and matches "
                                "its copy in the library.");
// One call in GetStatusText fills either this or the dry-run text, so both must take the same
// three values in the same order: count text, size text, and a size_t for the kept ones.
const char* const REMOVE_STATUS_FORMAT =
    QT_TRANSLATE_NOOP("Engine", "Removed %s, %s, from the device; %zu kept");
const char* const REMOVE_DRY_STATUS_FORMAT =
    QT_TRANSLATE_NOOP("Engine", "Would remove %s, %s, from the device; %zu kept");
const char* const REMOVE_ONE_FORMAT = QT_TRANSLATE_NOOP("Engine", "%zu verified recording");
const char* const REMOVE_MANY_FORMAT = QT_TRANSLATE_NOOP("Engine", "%zu verified recordings");
const char* const REMOVE_NOT_LISTED_TEXT =
    QT_TRANSLATE_NOOP("Engine", "its folder could not be listed again to check it");
// mkdtemp needs the six X at the very end of the name.
const char* const REMOVE_CHECK_FOLDER = "verify-XXXXXX";

// Only 1 takes the singular: untranslated, 0 gives "0 verified recordings" and 1 gives "1 verified
// recording".
std::string CountVerified(size_t zCount)
{
    return TranslateFormat("Engine", zCount == 1 ? REMOVE_ONE_FORMAT : REMOVE_MANY_FORMAT, zCount);
}

// Hears of the second read's file, its digest alone.
class cSecondRead : public cDownloadFilter
{
  public:
    // The one file of the selection was chosen for reading already, so nothing is turned down
    // here.
    bool WantsFile(const sDownloadEntry&) override { return true; }
    // Keeps the path even when the length is wrong, since ReadAgain deletes the file by it. With
    // 1,000 bytes listed and 900 arrived, mDigest stays unset.
    void FilePlaced(const sDownloadEntry& zrEntry, const std::string& zLocalPath,
                    uint64_t zArrivedBytes, const std::string& zDigest) override
    {
        mLocalPath = zLocalPath;
        // A read of another length is no proof, whatever its digest.
        if (zArrivedBytes == zrEntry.mSize)
            mDigest = zDigest;
    }

    std::string mLocalPath;
    std::string mDigest;
};
} // namespace

cImportRemoval::cImportRemoval(cDeviceLink& zrLink, cBatchQuestions& zrQuestions,
                               cBatchProgress& zrProgress, cImportRecords& zrRecords)
    : mrLink(zrLink), mrQuestions(zrQuestions), mrProgress(zrProgress), mrRecords(zrRecords)
{
}

// After a stop the loop still goes through the list, but only to name what was left unchecked;
// files verified before the stop are still put to the user. Neither mFiles nor the cached listings
// are cleared here, so one object serves one run.
void cImportRemoval::Run(const cImportBatch& zrImport, bool zDryRun)
{
    mDryRun = zDryRun;
    // A real removal needs a real import that ended without failures; a dry one also accepts a dry
    // import that did.
    if (!(mDryRun ? zrImport.EndedWithoutFailure() : zrImport.EndedClean()))
    {
        mRefusal = GetNotCleanText();
        return;
    }
    // After a real import GetFetched names files that were really fetched, so only a dry import's
    // list tells which are still to come.
    if (mDryRun && zrImport.IsDryRun())
        for (const sImportFile& lrFile : zrImport.GetFetched())
            mWouldFetch.insert(lrFile.mDevicePath);
    // Whatever a stop leaves unchecked, and has a record, is kept and named.
    bool lStopped = false;
    for (const sRecordKey& lrKey : zrImport.GetListed())
    {
        // Once set this stays set: a connection that comes back does not resume the checks
        // halfway.
        lStopped = lStopped || mrLink.IsCancelled() || !mrLink.IsConnected();
        bool lImported = false;
        // A false lImported does not by itself mean that the file has no record: together with an
        // error it leads to KeepUnrecorded, which keeps the file and gives that error as the
        // reason.
        const std::string lError = mrRecords.IsImported(lrKey, lImported);
        if (lStopped && lImported)
            Keep(lrKey, TranslateText("Engine", REMOVE_NOT_CHECKED_TEXT));
        else if (!lImported && lError.empty() && mWouldFetch.count(lrKey.mDevicePath) != 0)
            WouldImport(lrKey);
        else if (!lImported)
            KeepUnrecorded(lrKey, lError, zrImport.GetDeviceID());
        else if (!lStopped)
            lStopped = !CheckListed(lrKey);
    }
    // Deleting waits until the whole list was gone through, so the user gets a single question
    // with the final count and size.
    if (!mDryRun)
        RemoveVerified();
}

std::string cImportRemoval::GetNotCleanText()
{
    return TranslateText("Engine", REMOVE_NOT_CLEAN_TEXT);
}

// Leaves mVerified false, which is what holds the file back from RemoveVerified.
void cImportRemoval::Keep(const sRecordKey& zrKey, const std::string& zReason)
{
    mFiles.push_back({zrKey.mDevicePath, static_cast<uint64_t>(zrKey.mSize), false, false,
                      TranslateFormat("Engine", REMOVE_KEPT_FORMAT, zrKey.mDevicePath.c_str(),
                                      zReason.c_str())});
}

// Adds no entry when the records answer and hold nothing for the path, so such a file appears
// neither in the lines nor in the kept count. A path recorded with 4,000 bytes and now listed with
// 5,000 is found by its path and reported as changed.
void cImportRemoval::KeepUnrecorded(const sRecordKey& zrKey, const std::string& zError,
                                    const std::string& zDeviceID)
{
    if (!zError.empty())
        return Keep(zrKey, zError);
    // Recorded with another size or date: the device's file is not the one imported.
    std::optional<sImportRecord> lOlder;
    const std::string lError = mrRecords.FindRecord(zDeviceID, zrKey.mDevicePath, lOlder);
    if (!lError.empty())
        Keep(zrKey, lError);
    else if (lOlder)
        KeepChanged(zrKey);
}

void cImportRemoval::KeepChanged(const sRecordKey& zrKey)
{
    mFiles.push_back({zrKey.mDevicePath, static_cast<uint64_t>(zrKey.mSize), false, false,
                      TranslateNamed("Engine", REMOVE_CHANGED_TEXT, zrKey.mDevicePath)});
}

// Sets mVerified so that GetStatusText counts the file among those that would go. It deletes
// nothing, as Run calls RemoveVerified only in a real run.
void cImportRemoval::WouldImport(const sRecordKey& zrKey)
{
    mFiles.push_back({zrKey.mDevicePath, static_cast<uint64_t>(zrKey.mSize), false, true,
                      TranslateNamed("Engine", REMOVE_WOULD_IMPORT_TEXT, zrKey.mDevicePath)});
}

// Compares the listing before anything is hashed or read again, so a file that changed on the
// device costs no transfer.
bool cImportRemoval::CheckListed(const sRecordKey& zrKey)
{
    // The file as the device lists it now: one that changed since the import is not the one
    // the import read.
    const size_t lSlash = zrKey.mDevicePath.rfind('/');
    // "Music/take001.wav" gives the folder "Music" and the name "take001.wav"; a path without a
    // slash gives "" and the whole path.
    const std::string lFolder =
        lSlash == std::string::npos ? "" : zrKey.mDevicePath.substr(0, lSlash);
    const std::string lName =
        zrKey.mDevicePath.substr(lSlash == std::string::npos ? 0 : lSlash + 1);
    // Each folder is listed once. A failed listing is cached as well, so later files of that
    // folder are kept without asking the device again.
    auto lFound = mListings.find(lFolder);
    if (lFound == mListings.end())
    {
        sListing lNow;
        // A failure must not leave mError empty, because an empty one is taken below as a good
        // listing.
        if (ListDeviceFolder(mrLink, lFolder, lNow.mList, lNow.mError) != REPLY_DONE &&
            lNow.mError.empty())
            lNow.mError = TranslateText("Engine", REMOVE_NOT_LISTED_TEXT);
        lFound = mListings.emplace(lFolder, std::move(lNow)).first;
    }
    const sListing& lrNow = lFound->second;
    if (!lrNow.mError.empty())
    {
        Keep(zrKey, lrNow.mError);
        // A folder that fails by itself costs only its own files; a stop or a lost connection ends
        // the checks.
        return mrLink.IsConnected() && !mrLink.IsCancelled();
    }
    const auto lIsIt = [&](const cClientProtocol::cDeviceFileInfo& zEntry)
    {
        // All of it must hold for one and the same entry: a file of the same name and size with
        // another date counts as changed.
        return !zEntry.mIsDir && zEntry.mName == lName && zEntry.mSize == zrKey.mSize &&
               zEntry.mDate == zrKey.mDate;
    };
    if (std::none_of(lrNow.mList.mFile.begin(), lrNow.mList.mFile.end(), lIsIt))
    {
        KeepChanged(zrKey);
        return true;
    }
    return Check(zrKey);
}

// Each way out adds exactly one entry to mFiles. A file that is merely kept returns true, so one
// bad copy does not end the run; false comes only from a failed second read with the link
// cancelled or gone. The library copy is hashed first because that needs no transfer, and a
// mismatch there spares the download.
bool cImportRemoval::Check(const sRecordKey& zrKey)
{
    std::optional<sImportRecord> lRecord;
    std::string lError = mrRecords.FindImport(zrKey, lRecord);
    if (!lError.empty() || !lRecord)
    {
        Keep(zrKey, lError);
        return true;
    }
    std::string lDigest;
    const int lHashError = HashLocalFile(lRecord->mLocalPath, lDigest);
    if (lHashError != 0)
    {
        Keep(zrKey, DescribeLocalFailure(lRecord->mLocalPath, lHashError));
        return true;
    }
    if (lDigest != lRecord->mDigest)
    {
        mFiles.push_back({zrKey.mDevicePath, static_cast<uint64_t>(zrKey.mSize), false, false,
                          TranslateNamed("Engine", REMOVE_COPY_DIFFERS_TEXT, zrKey.mDevicePath)});
        return true;
    }
    // The second read is a download: a dry run only says it would be made.
    if (mDryRun)
    {
        mFiles.push_back({zrKey.mDevicePath, static_cast<uint64_t>(zrKey.mSize), false, true,
                          TranslateNamed("Engine", REMOVE_WOULD_READ_TEXT, zrKey.mDevicePath)});
        return true;
    }
    // Reuses lDigest: from here on it holds the digest of the device read, no longer that of the
    // library copy.
    lError = ReadAgain(zrKey, lDigest);
    if (!lError.empty())
    {
        Keep(zrKey, lError);
        return !mrLink.IsCancelled() && mrLink.IsConnected();
    }
    // The library copy matched the record's digest above, so a match here means that record, copy
    // and device file all agree.
    if (lDigest != lRecord->mDigest)
        mFiles.push_back({zrKey.mDevicePath, static_cast<uint64_t>(zrKey.mSize), false, false,
                          TranslateNamed("Engine", REMOVE_READ_DIFFERS_TEXT, zrKey.mDevicePath)});
    else
        // Its line says what the removal made of it.
        mFiles.push_back({zrKey.mDevicePath, static_cast<uint64_t>(zrKey.mSize), false, true, ""});
    return true;
}

// Runs an ordinary download batch over a selection of one file, with cSecondRead as the filter
// that catches the digest, and then deletes the file. The caller may use zrDigest only when ""
// comes back.
std::string cImportRemoval::ReadAgain(const sRecordKey& zrKey, std::string& zrDigest)
{
    zrDigest.clear();
    // A folder of its own for each read: nothing else is ever in the way of the file.
    std::string lFolder = JoinLocalPath(GetAppTempFolder(), REMOVE_CHECK_FOLDER);
    // mkdtemp writes the final name into lFolder itself, so the steps below must use this changed
    // string.
    if (mkdtemp(lFolder.data()) == nullptr)
        return DescribeLocalFailure(lFolder, errno);
    cClientProtocol::cDeviceDirList lSelection;
    const size_t lSlash = zrKey.mDevicePath.rfind('/');
    lSelection.mDir = lSlash == std::string::npos ? "" : zrKey.mDevicePath.substr(0, lSlash);
    cClientProtocol::cDeviceFileInfo lFile;
    lFile.mName = zrKey.mDevicePath.substr(lSlash == std::string::npos ? 0 : lSlash + 1);
    lFile.mDate = zrKey.mDate;
    lFile.mSize = zrKey.mSize;
    lSelection.mFile.push_back(lFile);

    cBatchReport lReport(cBatchReport::eKind::DOWNLOAD, lFolder);
    cSecondRead lRead;
    cDownloadBatch lBatch(mrLink, mrQuestions, mrProgress, lReport);
    lBatch.SetFilter(&lRead);
    cClientProtocol& lrClient = mrLink.GetClient();
    // The client belongs to the link and outlives this call, so digests are switched on for this
    // batch alone.
    lrClient.SetDownloadDigest(true);
    lBatch.Run(lFolder, lSelection);
    lrClient.SetDownloadDigest(false);
    // rmdir removes only an empty folder, so the file has to go first.
    if (!lRead.mLocalPath.empty())
        unlink(lRead.mLocalPath.c_str());
    rmdir(lFolder.c_str());
    zrDigest = lRead.mDigest;
    // Tested before the failures, so that a stop is told as "not checked" and not as a fault of
    // the file.
    if (lBatch.WasCancelled())
        return TranslateText("Engine", REMOVE_NOT_CHECKED_TEXT);
    if (lReport.HasFailed())
        return lReport.GetFailureText();
    return "";
}

// Asks once for all verified files, deletes them in one batch and then gives each its final line.
// With nothing verified there is no question at all.
void cImportRemoval::RemoveVerified()
{
    std::vector<std::string> lPaths;
    uint64_t lBytes = 0;
    for (const sFile& lFile : mFiles)
        if (lFile.mVerified)
        {
            lPaths.push_back(lFile.mDevicePath);
            lBytes += lFile.mSize;
        }
    if (lPaths.empty())
        return;
    const bool lConfirmed = mrQuestions.AskConfirm(
        TranslateFormat("Engine", REMOVE_QUESTION_FORMAT, CountVerified(lPaths.size()).c_str(),
                        FormatFileSize(static_cast<int64_t>(lBytes)).c_str()));
    // The files the delete left in place, each with its line. The keys must come out spelled like
    // mDevicePath, since the loop below takes a path it does not find here as removed.
    std::map<std::string, std::string> lKept;
    if (lConfirmed)
    {
        cDeviceDelete lDelete(lPaths);
        lDelete.Run(mrLink, mrProgress, false);
        for (const cDeviceDelete::sItem& lItem : lDelete.GetItems())
            if (lItem.mOutcome != cDeviceDelete::eOutcome::DELETED)
                lKept[AppendPathComponent(lItem.mFolder, lItem.mName)] =
                    cDeviceDelete::MakeItemLine(lItem);
    }
    for (sFile& lrFile : mFiles)
    {
        if (!lrFile.mVerified)
            continue;
        const auto lFound = lKept.find(lrFile.mDevicePath);
        // Without a yes lKept is empty, so the lookup alone would count every file as removed. In
        // the last branch below lFound is valid, because a confirmed file that was not removed
        // must have been found.
        lrFile.mRemoved = lConfirmed && lFound == lKept.end();
        if (lrFile.mRemoved)
            lrFile.mLine = TranslateNamed("Engine", REMOVE_REMOVED_TEXT, lrFile.mDevicePath);
        else if (!lConfirmed)
            lrFile.mLine =
                TranslateFormat("Engine", REMOVE_KEPT_FORMAT, lrFile.mDevicePath.c_str(),
                                TranslateText("Engine", REMOVE_NOT_CONFIRMED_TEXT).c_str());
        else
            lrFile.mLine = lFound->second;
    }
}

// Follows the order in which the import listed the files. Entries verified in a real run have an
// empty line until RemoveVerified fills it.
std::vector<std::string> cImportRemoval::GetItemLines() const
{
    std::vector<std::string> lLines;
    for (const sFile& lFile : mFiles)
        lLines.push_back(lFile.mLine);
    return lLines;
}

// A real run counts by mRemoved, as mVerified stays set on files that a failed delete or a missing
// yes kept. Five entries with three removed give a count of 3 and "2 kept".
std::string cImportRemoval::GetStatusText() const
{
    if (!mRefusal.empty())
        return mRefusal;
    size_t lGone = 0;
    uint64_t lBytes = 0;
    for (const sFile& lFile : mFiles)
        if (mDryRun ? lFile.mVerified : lFile.mRemoved)
        {
            ++lGone;
            lBytes += lFile.mSize;
        }
    return TranslateFormat("Engine", mDryRun ? REMOVE_DRY_STATUS_FORMAT : REMOVE_STATUS_FORMAT,
                           CountVerified(lGone).c_str(),
                           FormatFileSize(static_cast<int64_t>(lBytes)).c_str(),
                           mFiles.size() - lGone);
}
