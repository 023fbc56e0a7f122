// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ImportBatch.h"

#include "engine/DeviceFolders.h"
#include "engine/DownloadBatch.h"
#include "local/LocalFiles.h"
#include "local/LocalFolder.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace
{
const char* const IMPORT_NO_ID_TEXT = QT_TRANSLATE_NOOP(
    "Engine", "The device gives no ID, so its recordings could not be told apart from those "
              "of another device; nothing was imported");
const char* const IMPORT_NOT_LISTED_TEXT =
    QT_TRANSLATE_NOOP("Engine", "The device did not list its root folder; nothing was imported");
const char* const IMPORT_DONE_FORMAT =
    QT_TRANSLATE_NOOP("Engine", "Imported %s, %s; %s imported before");
const char* const IMPORT_DRY_RUN_FORMAT =
    QT_TRANSLATE_NOOP("Engine", "Would import %s, %s; %s imported before");
const char* const IMPORT_ONE_FORMAT = QT_TRANSLATE_NOOP("Engine", "%s new recording");
const char* const IMPORT_MANY_FORMAT = QT_TRANSLATE_NOOP("Engine", "%s new recordings");
const char* const IMPORT_DELETED_FORMAT =
    QT_TRANSLATE_NOOP("Engine", "%s deleted from the library, not fetched again");
const char* const IMPORT_NOT_AS_LISTED_TEXT =
    QT_TRANSLATE_NOOP("Engine", "not recorded as imported: it is not the file the device listed");
const char* const IMPORT_RECORDS_TEXT =
    QT_TRANSLATE_NOOP("Engine", "not fetched: the import records could not be read");
const char* const IMPORT_SEPARATOR = "; ";
const char* const IMPORT_UNNAMED_DEVICE = "Device";

// A count as the report gives it: "3,412".
std::string FormatCount(uint64_t zCount)
{
    std::string lDigits = std::to_string(zCount);
    // Works from the right, so a comma already put in never shifts the places still to come:
    // 1234567 becomes 1234,567 and then 1,234,567. Three digits or fewer skip the loop.
    for (size_t lAt = lDigits.size(); lAt > 3; lAt -= 3)
        lDigits.insert(lAt - 3, ",");
    return lDigits;
}

std::string CountRecordings(uint64_t zCount)
{
    // Zero takes the plural form, as in "0 new recordings".
    return TranslateFormat("Engine", zCount == 1 ? IMPORT_ONE_FORMAT : IMPORT_MANY_FORMAT,
                           FormatCount(zCount).c_str());
}

// The text as one entry name: separators and control characters become '_', the ends lose
// their spaces.
std::string MakeFolderName(const std::string& zText)
{
    std::string lName;
    for (const char lChar : zText)
    {
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would
        // count as below 0x20; the cast keeps them from being replaced.
        const unsigned char lByte = static_cast<unsigned char>(lChar);
        lName += lChar == '/' || lChar == '\\' || lByte < 0x20 || lByte == 0x7f ? '_' : lChar;
    }
    const size_t lFirst = lName.find_first_not_of(' ');
    if (lFirst == std::string::npos)
        return "";
    // With "  Mic A " the first kept character is at 2 and the last at 6, so 5 characters are
    // taken: "Mic A".
    lName = lName.substr(lFirst, lName.find_last_not_of(' ') - lFirst + 1);
    // Cut before the check below, so the name checked is the one that will be used.
    CutUtf8(lName, TEXT_NAME_KEPT_BYTES);
    return GetLocalNameRefusal(lName).empty() ? lName : "";
}
} // namespace

// Tries the device's own name, then "Device" with the ID, then "Device" alone, so the result is
// never empty. A usable device name goes in without the ID, so two devices of one name get the
// same folder; MakeKey tells their recordings apart by ID.
std::string MakeDeviceFolderName(const std::string& zDeviceName, const std::string& zDeviceID)
{
    std::string lName = MakeFolderName(zDeviceName);
    if (lName.empty())
        lName = MakeFolderName(std::string(IMPORT_UNNAMED_DEVICE) + " " + zDeviceID);
    return lName.empty() ? IMPORT_UNNAMED_DEVICE : lName;
}

// mReport reads mOptions, since zOptions has been moved from by then. Members are built in the
// order the class declares them, so mOptions must be declared before mReport.
cImportBatch::cImportBatch(cDeviceLink& zrLink, cBatchQuestions& zrQuestions,
                           cBatchProgress& zrProgress, cImportRecords& zrRecords,
                           sImportOptions zOptions)
    : mrLink(zrLink), mrQuestions(zrQuestions), mrProgress(zrProgress), mrRecords(zrRecords),
      mOptions(std::move(zOptions)), mReport(cBatchReport::eKind::IMPORT, mOptions.mLibrary)
{
}

void cImportBatch::RunWholeDevice()
{
    cClientProtocol::cDeviceDirList lRoot;
    std::string lRefusal;
    const int lCode = ListDeviceFolder(mrLink, "", lRoot, lRefusal);
    // Run sets mRan and the outcome itself; the lines below deal only with a root folder that was
    // not listed.
    if (lCode == REPLY_DONE)
        return Run(lRoot);
    // Set on failure as well, so that the outcome is judged by mCancelled and the report rather
    // than taken for an import that never started.
    mRan = true;
    mCancelled = lCode == REPLY_CANCELLED;
    if (mCancelled)
        mReport.SetCancelled(0);
    else if (lCode == REPLY_REFUSED)
        mReport.SetStopped(lRefusal);
    else if (lCode == REPLY_FAILED && !mrLink.IsConnected())
        mReport.SetStopped(mrLink.GetTransferFailure());
    else
        mReport.SetStopped(TranslateText("Engine", IMPORT_NOT_LISTED_TEXT));
}

void cImportBatch::Run(const cClientProtocol::cDeviceDirList& zrSelection)
{
    mRan = true;
    cClientProtocol& lrClient = mrLink.GetClient();
    // Records keyed by no ID would mix the recordings of every device without one.
    mDeviceID = lrClient.mServerID;
    if (mDeviceID.empty())
        return mReport.SetStopped(TranslateText("Engine", IMPORT_NO_ID_TEXT));
    mDestination =
        JoinLocalPath(mOptions.mLibrary, MakeDeviceFolderName(lrClient.mServerName, mDeviceID));
    // One lock for the whole import, not one for each record; a dry run writes none.
    std::optional<cRecordsHold> lHold;
    // Held until Run returns, by whichever way, so it spans the records FilePlaced adds while the
    // batch runs.
    if (!mOptions.mDryRun)
        lHold.emplace(mrRecords);
    std::string lTarget;
    const std::string lMade = MakeDestination(zrSelection.mDir, lTarget);
    // Stops before the batch exists, so lTarget is not used when it may be only partly built.
    if (!lMade.empty())
        return mReport.SetStopped(lMade);
    // The batch writes into this import's own report, so transfer failures and those added by
    // WantsFile and FilePlaced end up together.
    cDownloadBatch lBatch(mrLink, mrQuestions, mrProgress, mReport);
    // From here the batch calls back into WantsFile for each planned file and FilePlaced for each
    // one saved. Both build keys from mDeviceID, which must therefore be set by now.
    lBatch.SetFilter(this);
    lBatch.SetPlanOnly(mOptions.mDryRun);
    // Must be on before the batch runs for FilePlaced to get a digest to record. It is turned off
    // afterwards because the client belongs to the link, not to this import.
    lrClient.SetDownloadDigest(true);
    lBatch.Run(lTarget, zrSelection);
    lrClient.SetDownloadDigest(false);
    mCancelled = lBatch.WasCancelled();
}

std::string cImportBatch::MakeDestination(const std::string& zDeviceFolder, std::string& zrTarget)
{
    // The device folders come from the device: each must be one entry of its local folder.
    zrTarget = mDestination;
    // For the device folder "A/B" and a destination ending in "Mic", the names become Mic, A, B
    // and the target ends in "Mic/A/B". An empty device folder, the root, leaves just the
    // destination.
    std::vector<std::string> lNames = {GetLastPathComponent(mDestination)};
    for (std::string lFolder = zDeviceFolder; !lFolder.empty();)
    {
        const size_t lEnd = lFolder.find('/');
        lNames.push_back(lFolder.substr(0, lEnd));
        const std::string lRefusal = GetLocalNameRefusal(lNames.back());
        if (!lRefusal.empty())
            return zDeviceFolder + " - " + lRefusal;
        zrTarget = JoinLocalPath(zrTarget, lNames.back());
        // Without a further '/' the substr above has taken the whole rest, and the empty string
        // ends the loop.
        lFolder = lEnd == std::string::npos ? "" : lFolder.substr(lEnd + 1);
    }
    // A dry run still checks the names, so it reports the same refusals, but returns before any
    // folder is made.
    if (mOptions.mDryRun)
        return "";
    cLocalFolder lFolder;
    int lError = lFolder.OpenPath(mOptions.mLibrary);
    // The library itself is made on first use; its parent must be there.
    if (lError == ENOENT && mkdir(mOptions.mLibrary.c_str(), 0755) == 0)
        lError = lFolder.OpenPath(mOptions.mLibrary);
    if (lError != 0)
        return DescribeLocalFailure(mOptions.mLibrary, lError);
    std::string lPath = mOptions.mLibrary;
    // Goes down one level at a time, opening each folder from the one already open rather than by
    // its full path. lPath is kept only to name the folder that failed.
    for (const std::string& lName : lNames)
    {
        lPath = JoinLocalPath(lPath, lName);
        cLocalFolder lInner;
        lError = lFolder.OpenSubfolder(lName, true, lInner);
        if (lError != 0)
            return DescribeLocalFailure(lPath, lError);
        // The inner folder becomes the one the next name is opened in.
        lFolder = std::move(lInner);
    }
    return "";
}

// Used both for looking a file up and for recording it, so the two keys agree. It takes the size
// and date as listed, not what arrived.
sRecordKey cImportBatch::MakeKey(const sDownloadEntry& zrEntry) const
{
    return MakeRecordKey(mDeviceID, zrEntry.mDeviceFolder, zrEntry.mName,
                         static_cast<int64_t>(zrEntry.mSize), zrEntry.mDate);
}

bool cImportBatch::WantsFile(const sDownloadEntry& zrEntry)
{
    // Kept for each file asked about, wanted or not. lrKey points into the vector and would dangle
    // after another push_back, so nothing more may be added while it is in use.
    mListed.push_back(MakeKey(zrEntry));
    const sRecordKey& lrKey = mListed.back();
    std::optional<sImportRecord> lRecord;
    const std::string lError = mrRecords.FindImport(lrKey, lRecord);
    if (!lError.empty())
    {
        // Records that cannot be read do not count as "not imported yet": the file is left out and
        // reported as failed, rather than perhaps fetched a second time.
        mReport.AddFailed(lrKey.mDevicePath,
                          TranslateText("Engine", IMPORT_RECORDS_TEXT) + IMPORT_SEPARATOR + lError);
        return false;
    }
    if (lRecord && !WasDeletedLocally(*lRecord))
    {
        ++mImportedBefore;
        return false;
    }
    // A record found at this point means the local copy was deleted. With mFetchDeleted set, the
    // file goes on to be fetched like a new one.
    if (lRecord && !mOptions.mFetchDeleted)
    {
        ++mDeletedLocally;
        return false;
    }
    // A dry run places no files, so what FilePlaced would count is counted here, with the planned
    // path and listed size. A real import leaves the counting to FilePlaced, so no file is counted
    // twice.
    if (mOptions.mDryRun)
    {
        ++mFilesImported;
        mBytesImported += zrEntry.mSize;
        mFetched.push_back({lrKey.mDevicePath, zrEntry.mLocalPath, zrEntry.mSize});
    }
    return true;
}

void cImportBatch::FilePlaced(const sDownloadEntry& zrEntry, const std::string& zLocalPath,
                              uint64_t zArrivedBytes, const std::string& zDigest)
{
    sImportRecord lRecord;
    lRecord.mKey = MakeKey(zrEntry);
    // Added before the checks below, so a file that is saved but not recorded is still among those
    // fetched.
    mFetched.push_back({lRecord.mKey.mDevicePath, zLocalPath, zArrivedBytes});
    // The download reports it as not what was listed; a record would hold it as that file.
    if (zArrivedBytes != zrEntry.mSize)
        return mReport.AddFailed(lRecord.mKey.mDevicePath,
                                 TranslateText("Engine", IMPORT_NOT_AS_LISTED_TEXT));
    const cClientProtocol& lrClient = mrLink.GetClient();
    lRecord.mDeviceName = lrClient.mServerName;
    lRecord.mDeviceAddress = mOptions.mDeviceAddress;
    // The path the file really got, which differs from the planned one when its name was taken.
    lRecord.mLocalPath = zLocalPath;
    lRecord.mDigest = zDigest;
    const std::string lError = mrRecords.AddRecord(lRecord);
    // The file stays where it is, but without a record it is not counted as imported.
    if (!lError.empty())
        return mReport.AddFailed(lRecord.mKey.mDevicePath, lError);
    ++mFilesImported;
    mBytesImported += zArrivedBytes;
}

bool cImportBatch::EndedClean() const
{
    // A dry run never counts as a clean end, even without failures, because it fetched nothing.
    return EndedWithoutFailure() && !mOptions.mDryRun;
}

bool cImportBatch::EndedWithoutFailure() const
{
    // mRan keeps an import that was never started, whose report holds no failure, from passing as
    // a success.
    return mRan && !mCancelled && !mReport.HasFailed();
}

std::string cImportBatch::GetStatusText() const
{
    if (mCancelled)
        return mReport.GetCancelledText();
    std::string lText =
        TranslateFormat("Engine", mOptions.mDryRun ? IMPORT_DRY_RUN_FORMAT : IMPORT_DONE_FORMAT,
                        CountRecordings(mFilesImported).c_str(),
                        FormatFileSize(static_cast<int64_t>(mBytesImported)).c_str(),
                        FormatCount(mImportedBefore).c_str());
    // Mentioned only when there are some, so the usual status line stays at three figures.
    if (mDeletedLocally > 0)
        lText += IMPORT_SEPARATOR + TranslateFormat("Engine", IMPORT_DELETED_FORMAT,
                                                    FormatCount(mDeletedLocally).c_str());
    return lText;
}
