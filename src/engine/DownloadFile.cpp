// SPDX-License-Identifier: GPL-3.0-or-later
// One planned file of a download: the question about a file already there, the transfer,
// and what the report says of it.
#include "engine/DownloadBatch.h"

#include "audio/DistinctName.h"
#include "engine/DownloadFilter.h"
#include "local/AppFolders.h"
#include "local/DeviceDate.h"
#include "local/LocalFiles.h"
#include "local/LocalFolder.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace
{
const char* const FILE_NAME_SEPARATOR = " - ";
const char* const FILE_KEPT_TEXT = QT_TRANSLATE_NOOP("Engine", "the copy already here was kept");
const char* const FILE_NOTHING_KEPT_TEXT = QT_TRANSLATE_NOOP("Engine", "nothing of it was kept");
const char* const FILE_DATE_DOUBT_TEXT = QT_TRANSLATE_NOOP(
    "Engine", "The device lists no date to the second for it, so it cannot be shown to be "
              "the same.");
const char* const FILE_NOT_AS_LISTED_FORMAT =
    QT_TRANSLATE_NOOP("Engine", "the device sent %llu bytes where it listed %llu");
const char* const FILE_ARRIVED_EMPTY_FORMAT = QT_TRANSLATE_NOOP(
    "Engine", "%s - the device sent no data for this file, listed with %s; nothing was saved");
const char* const FILE_FOLDER_IN_PLACE_TEXT = QT_TRANSLATE_NOOP(
    "Engine", "%s - a folder of that name is in the destination, so the file was not saved");
const char* const FILE_DISK_FULL_TEXT =
    QT_TRANSLATE_NOOP("Engine", "the disk is full, so the download stopped here");
const char* const FILE_STALE_TEMP_TEXT =
    QT_TRANSLATE_NOOP("Engine", "%s - left behind by a download that never ended, and removed now");

// Whether an existing file is the one that would replace it, as far as can be told.
enum class eSameFile
{
    SAME,      // of the listed size, and modified at the listed date to the second
    DIFFERENT, // shown to differ
    UNKNOWN,   // nothing shows either: the listed date cannot be compared
};

// Whether the existing entry (zHere, as zrInfo gives it) is the file listed: of its size, and
// modified at its date to the second. Two takes of one length differ only in their dates.
eSameFile CompareWithLocal(cLocalFolder::eEntry zHere, const struct stat& zrInfo,
                           const sDownloadEntry& zrEntry)
{
    if (zHere != cLocalFolder::ENTRY_FILE || static_cast<uint64_t>(zrInfo.st_size) != zrEntry.mSize)
        return eSameFile::DIFFERENT;
    sDeviceDate lListed;
    if (!ParseDeviceDate(zrEntry.mDate, lListed) || !lListed.mToTheSecond)
        return eSameFile::UNKNOWN;
    return zrInfo.st_mtim.tv_sec == lListed.mSeconds ? eSameFile::SAME : eSameFile::DIFFERENT;
}

// The device's date on the file just placed, as copies that keep times do; a date that cannot
// be read, or set, leaves the time of writing.
void KeepListedDate(const cLocalFolder& zrFolder, const std::string& zName,
                    const std::string& zDate)
{
    sDeviceDate lListed;
    if (ParseDeviceDate(zDate, lListed))
        zrFolder.SetModifiedTime(zName, lListed.mSeconds);
}

// What to do with the file already at the local path: one of COPY_YES, COPY_NO, COPY_CANCEL,
// COPY_RENAME, or COPY_SKIP_IDENTICAL for a file shown to be the same. Skip Identical replaces
// what differs, and a file whose date cannot tell is asked about again, saying why.
int32_t DecideOverLocal(cBatchQuestions& zrOver, cOverwriteAnswers& zrAnswers,
                        sOverwritePrompt zPrompt, eSameFile zSame)
{
    const int32_t lAnswer = zrAnswers.Decide(zrOver, zPrompt);
    if (lAnswer != COPY_SKIP_IDENTICAL || zSame == eSameFile::SAME)
        return lAnswer;
    if (zSame == eSameFile::DIFFERENT)
        return COPY_YES;
    zPrompt.mDoubt = TranslateText("Engine", FILE_DATE_DOUBT_TEXT);
    return zrAnswers.DecideDoubtful(zrOver, zPrompt);
}

// The question about the existing entry (zHere, as zrInfo gives it), which the listed file
// would replace.
sOverwritePrompt MakeLocalPrompt(const sDownloadEntry& zrEntry, cLocalFolder::eEntry zHere,
                                 const struct stat& zrInfo)
{
    sOverwritePrompt lPrompt;
    lPrompt.mName = GetLastPathComponent(zrEntry.mLocalPath);
    lPrompt.mWhere = ShownFolder(GetParentFolder(zrEntry.mLocalPath), GetHomeFolder());
    // A link or other odd entry is told by what it leads to, as the user would see it.
    lPrompt.mExisting = zHere == cLocalFolder::ENTRY_FILE ? GetLocalFacts(zrInfo)
                                                          : GetLocalFacts(zrEntry.mLocalPath);
    lPrompt.mIncoming = GetDeviceFacts(static_cast<int64_t>(zrEntry.mSize), zrEntry.mDate);
    return lPrompt;
}

float GetFraction(uint64_t zDone, uint64_t zTotal)
{
    if (zTotal == 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(zDone) / static_cast<double>(zTotal));
}

std::string DescribeKept(bool zExisted)
{
    return TranslateText("Engine", zExisted ? FILE_KEPT_TEXT : FILE_NOTHING_KEPT_TEXT);
}
} // namespace

std::string cDownloadBatch::AddDiskFull(const std::string& zText)
{
    return zText + "; " + TranslateText("Engine", FILE_DISK_FULL_TEXT);
}

bool cDownloadBatch::DownloadFile(const sDownloadEntry& zrEntry, const cLocalFolder& zrFolder,
                                  const std::unordered_set<std::string>& zrTempNames)
{
    // Refused before anything is asked or fetched: it could never be saved.
    struct stat lInfo = {};
    const cLocalFolder::eEntry lHere = zrFolder.Inspect(zrEntry.mName, &lInfo);
    if (lHere == cLocalFolder::ENTRY_FOLDER || zrEntry.mName.size() > zrFolder.GetNameMax())
    {
        mrReport.AddRefused(
            lHere == cLocalFolder::ENTRY_FOLDER
                ? TranslateNamed("Engine", FILE_FOLDER_IN_PLACE_TEXT, zrEntry.mLocalPath)
                : DescribeLocalFailure(zrEntry.mLocalPath, ENAMETOOLONG));
        CountHandled(zrEntry);
        return true;
    }
    for (const std::string& lStale : zrFolder.RemoveStaleTempFiles(zrEntry.mName, &zrTempNames))
        mrReport.AddNote(
            TranslateNamed("Engine", FILE_STALE_TEMP_TEXT, zrFolder.GetPathOf(lStale)));
    const bool lExisted = lHere != cLocalFolder::ENTRY_NONE;
    if (!lExisted)
        return FetchFile(zrEntry, zrFolder, zrEntry.mName, false);
    // A job that chooses its files never writes over one: nothing is asked.
    if (mpFilter != nullptr)
        return FetchFile(zrEntry, zrFolder, FindFreeName(zrEntry, zrFolder), true);
    const int32_t lAnswer =
        DecideOverLocal(mrQuestions, mOverwrite, MakeLocalPrompt(zrEntry, lHere, lInfo),
                        CompareWithLocal(lHere, lInfo, zrEntry));
    if (lAnswer == COPY_CANCEL)
    {
        mCancelled = true;
        return false;
    }
    if (lAnswer == COPY_NO)
    {
        mrReport.AddSkipped(zrEntry.mLocalPath, TranslateText("Engine", FILE_KEPT_TEXT));
        CountHandled(zrEntry);
        return true;
    }
    if (lAnswer == COPY_REFUSE)
    {
        mrReport.AddRefused(zrEntry.mLocalPath, mrQuestions.GetRefusal());
        CountHandled(zrEntry);
        return true;
    }
    if (lAnswer == COPY_SKIP_IDENTICAL)
    {
        mOverwrite.AddSkippedIdentical(zrEntry.mLocalPath);
        CountHandled(zrEntry);
        return true;
    }
    if (lAnswer == COPY_RENAME)
        return FetchFile(zrEntry, zrFolder, FindFreeName(zrEntry, zrFolder), true);
    return FetchFile(zrEntry, zrFolder, zrEntry.mName, true);
}

std::string cDownloadBatch::FindFreeName(const sDownloadEntry& zrEntry,
                                         const cLocalFolder& zrFolder) const
{
    // Nor the name of a file the batch brings later into the same folder.
    const std::string lFolderPath =
        zrEntry.mLocalPath.substr(0, zrEntry.mLocalPath.size() - zrEntry.mName.size());
    const auto lIsTaken = [&](const std::string& zName)
    {
        return zrFolder.Inspect(zName) != cLocalFolder::ENTRY_NONE ||
               mPlan.HoldsLocalPath(lFolderPath + zName);
    };
    return MakeDistinctLocalName(zrEntry.mName, zrFolder.GetNameMax(), lIsTaken);
}

bool cDownloadBatch::FetchFile(const sDownloadEntry& zrEntry, const cLocalFolder& zrFolder,
                               const std::string& zLocalName, bool zExisted)
{
    cClientProtocol& lrClient = mrLink.GetClient();
    const std::string lStartError =
        lrClient.DownloadFile(zrFolder, zLocalName, zrEntry.mDeviceFolder, zrEntry.mName);
    if (!lStartError.empty())
        return RecordLocalFailure(zrEntry, lStartError, lrClient.mDownloadLocalErrno, zExisted);

    int lCode = REPLY_WAITING;
    while (lCode == REPLY_WAITING && !IsDiskFull(lrClient.mDownloadLocalErrno))
    {
        ShowProgress(zrEntry);
        lCode = mrLink.CheckForReply();
    }
    if (lCode == REPLY_WAITING)
    {
        // A full disk ends the batch: the rest of the body, however long, would only be read
        // into nothing while the bar went on. The protocol cannot stop a body, so the
        // connection is made again, as for Cancel.
        const std::string lText = lrClient.mDownloadLocalError;
        const int lError = lrClient.mDownloadLocalErrno;
        mrLink.Reconnect();
        return RecordLocalFailure(zrEntry, lText, lError, zExisted);
    }
    // Placed while a quit question was up, the file is whole although the wait ended as
    // failed: it gets its date as any download does.
    if (lCode == REPLY_FAILED && lrClient.mDownloadArrivedBytes > 0)
        KeepListedDate(zrFolder, zLocalName, zrEntry.mDate);
    if (lCode == REPLY_FAILED)
    {
        // Named with its folder, as the files never reached are: two folders may each hold
        // a take01.wav.
        mError = AppendPathComponent(zrEntry.mDeviceFolder, zrEntry.mName) + FILE_NAME_SEPARATOR +
                 mrLink.GetTransferFailure() + "; " + DescribeKept(zExisted);
        // A transfer cut off by the device leaves no temporary file behind.
        if (lrClient.mState != cClientProtocol::FTS_ERROR)
            lrClient.EndSession();
        return false;
    }
    if (lCode == REPLY_CANCELLED)
    {
        mCancelled = true;
        mrLink.Reconnect();
        return false;
    }
    // Listed with no bytes and sent none: the file is there, and empty.
    if (lrClient.mDownloadArrivedEmpty && zrEntry.mSize == 0)
        lrClient.SaveEmptyDownload(zrFolder, zLocalName);
    if (lrClient.mDownloadLocalErrno != 0)
        return RecordLocalFailure(zrEntry, lrClient.mDownloadLocalError,
                                  lrClient.mDownloadLocalErrno, zExisted);
    CountHandled(zrEntry);
    // Length 0 is the device's "no such file": for a file listed with bytes it is a failure.
    if (lrClient.mDownloadArrivedEmpty && zrEntry.mSize > 0)
    {
        mrReport.AddRefused(
            TranslateNamed("Engine", FILE_ARRIVED_EMPTY_FORMAT,
                           AppendPathComponent(zrEntry.mDeviceFolder, zrEntry.mName),
                           FormatFileSize(static_cast<int64_t>(zrEntry.mSize))));
        return true;
    }
    AcceptFetched(zrEntry, zrFolder, zLocalName);
    return true;
}

void cDownloadBatch::AcceptFetched(const sDownloadEntry& zrEntry, const cLocalFolder& zrFolder,
                                   const std::string& zLocalName)
{
    KeepListedDate(zrFolder, zLocalName, zrEntry.mDate);
    const std::string lDevicePath = AppendPathComponent(zrEntry.mDeviceFolder, zrEntry.mName);
    const bool lRenamed = zLocalName != zrEntry.mName;
    const std::string lLocalPath =
        lRenamed ? zrEntry.mLocalPath.substr(0, zrEntry.mLocalPath.size() - zrEntry.mName.size()) +
                       zLocalName
                 : zrEntry.mLocalPath;
    mFetched.push_back({lDevicePath, lLocalPath});
    // What arrived is counted; a device may have changed the file since it listed it.
    const uint64_t lArrived = mrLink.GetClient().mDownloadArrivedBytes;
    if (mpFilter != nullptr)
        mpFilter->FilePlaced(zrEntry, lLocalPath, lArrived, mrLink.GetClient().GetDownloadDigest());
    mrReport.AddDone(lArrived);
    if (lRenamed)
        mrReport.AddRenamed(zrEntry.mLocalPath, zLocalName);
    if (lArrived != zrEntry.mSize)
        mrReport.AddNotAsListed(lDevicePath,
                                TranslateFormat("Engine", FILE_NOT_AS_LISTED_FORMAT,
                                                static_cast<unsigned long long>(lArrived),
                                                static_cast<unsigned long long>(zrEntry.mSize)));
}

void cDownloadBatch::ShowProgress(const sDownloadEntry& zrEntry)
{
    const uint64_t lDone =
        mBytesHandled + static_cast<uint64_t>(static_cast<double>(zrEntry.mSize) *
                                              mrLink.GetClient().GetProgress());
    const uint64_t lTotal = mPlan.GetBytesPlanned();
    mrProgress.ShowStep(zrEntry.mName, GetFraction(lDone, lTotal));
    mrProgress.ShowCountText(
        MakeBatchCountText(mFilesHandled + 1, mPlan.GetFilesPlanned(), lDone, lTotal));
    mrProgress.ShowTransfer(std::min(lDone, lTotal), lTotal);
}

bool cDownloadBatch::RecordLocalFailure(const sDownloadEntry& zrEntry, const std::string& zText,
                                        int zError, bool zExisted)
{
    const std::string lText = zText + "; " + DescribeKept(zExisted);
    if (IsDiskFull(zError))
    {
        mError = AddDiskFull(zrEntry.mName + FILE_NAME_SEPARATOR + lText);
        return false;
    }
    mrReport.AddFailed(zrEntry.mName, lText);
    CountHandled(zrEntry);
    return true;
}
