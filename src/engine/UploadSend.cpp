// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/UploadJob.h"

#include "audio/UploadFile.h"
#include "engine/DeviceFolders.h"
#include "engine/UploadNames.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/Translation.h"
#include "protocol/DirListIndex.h"

#include <algorithm>

namespace
{
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;
using cDeviceDirList = cClientProtocol::cDeviceDirList;

const char* const UPLOAD_NOT_STORED_TEXT =
    QT_TRANSLATE_NOOP("Engine", "not found on the device after the upload");
const char* const UPLOAD_NOT_LISTED_FORMAT =
    QT_TRANSLATE_NOOP("Engine", "the device could not be listed to check it (%s)");
const char* const UPLOAD_CHECK_CANCELLED_TEXT =
    QT_TRANSLATE_NOOP("Engine", "the check was cancelled");
const char* const UPLOAD_CONVERTED_FORMAT =
    QT_TRANSLATE_NOOP("Engine", "converted to 16-bit WAV, sent as %s");
const char* const UPLOAD_SKIPPED_IDENTICAL_TEXT = QT_TRANSLATE_NOOP(
    "Engine", "already on the device: same size, and the device's copy is not older");
const char* const UPLOAD_SKIPPED_CONVERTED_TEXT =
    QT_TRANSLATE_NOOP("Engine", "already on the device: same size once converted, and the "
                                "device's copy is not older");

// A file the device has been sent, to be found in its folder afterwards.
struct sSentFile
{
    std::string mRelativePath;
    std::string mDeviceFolder;
    std::string mName;
    uint64_t mSize;
};

// The second pass: one file on the wire at a time.
struct sSendState
{
    sSendState(cDeviceLink& zrLink, cBatchProgress& zrProgress, const std::string& zrDevicePath,
               sUploadJob& zrJob, cBatchReport& zrReport)
        : mrLink(zrLink), mrProgress(zrProgress), mrDevicePath(zrDevicePath), mrJob(zrJob),
          mrReport(zrReport)
    {
    }

    cDeviceLink& mrLink;
    cBatchProgress& mrProgress;
    const std::string& mrDevicePath;
    sUploadJob& mrJob;
    cBatchReport& mrReport;
    uint64_t mBytesSent = 0;
    // Files that had their turn, the running one included.
    uint64_t mFileNumber = 0;
    bool mCancelled = false;
    // The connection was made again once to find out what arrived.
    bool mReconnected = false;
    std::vector<sSentFile> mSentFiles;
};

void ShowSendProgress(sSendState& zrState, const std::string& zLabel, uint64_t zFileSize,
                      float zFileFraction)
{
    const uint64_t lTotal = zrState.mrJob.mTotalSize;
    const float lPosition =
        (static_cast<float>(zFileSize) * zFileFraction + static_cast<float>(zrState.mBytesSent)) /
        static_cast<float>(lTotal);
    zrState.mrProgress.ShowStep(zLabel, lPosition);
    const uint64_t lDone =
        zrState.mBytesSent + static_cast<uint64_t>(static_cast<double>(zFileSize) * zFileFraction);
    zrState.mrProgress.ShowCountText(MakeBatchCountText(
        zrState.mFileNumber, zrState.mrJob.mFiles.size(), std::min(lDone, lTotal), lTotal));
    zrState.mrProgress.ShowTransfer(std::min(lDone, lTotal), lTotal);
}

// The name the file keeps on the device when nothing but a conversion changes it.
std::string GetOwnDeviceName(const cUploadFile& zrFile, const std::string& zRelativePath)
{
    if (!zrFile.mIsTempFile)
        return zRelativePath;
    return JoinLocalPath(GetParentFolder(zRelativePath),
                         GetFileNameNoExtension(zRelativePath) + "." + UPLOAD_CONVERTED_EXTENSION);
}

// What the device will call the file, when that is not its own name. A converted file that
// gets another name besides (made ASCII, cut, or named apart) counts as renamed: the user
// looks for it under that name.
void ReportNewName(sSendState& zrState, const cUploadFile& zrFile, const std::string& zRelativePath,
                   const std::string& zDeviceName)
{
    const bool lRenamed = zDeviceName != GetOwnDeviceName(zrFile, zRelativePath);
    if (zrFile.mIsTempFile)
    {
        const std::string lHow =
            TranslateFormat("Engine", UPLOAD_CONVERTED_FORMAT, zDeviceName.c_str());
        if (lRenamed)
            zrState.mrReport.AddRenamedConverted(zRelativePath, lHow);
        else
            zrState.mrReport.AddConverted(zRelativePath, lHow);
    }
    else if (lRenamed)
        zrState.mrReport.AddRenamed(zRelativePath, zDeviceName);
}

// Starts one prepared file and waits for it; a file that is not sent answers done.
int SendFile(sSendState& zrState, const cUploadFile& zrFile, const std::string& zRelativePath)
{
    const sUploadJob& lrJob = zrState.mrJob;
    cClientProtocol& lrClient = zrState.mrLink.GetClient();
    const std::string lDeviceName = lrJob.mPlan.GetDeviceName(
        zrFile.mSourcePath, MakeDeviceName(zRelativePath, zrFile.mUploadName));
    if (lrJob.mPlan.IsIdenticalOnDevice(zrFile.mSourcePath, lDeviceName, zrFile.mFileSize))
    {
        zrState.mrReport.AddSkipped(zRelativePath,
                                    TranslateText("Engine", zrFile.mIsTempFile
                                                                ? UPLOAD_SKIPPED_CONVERTED_TEXT
                                                                : UPLOAD_SKIPPED_IDENTICAL_TEXT));
        return REPLY_DONE;
    }
    // Commands carry names unescaped: such a name never goes into one.
    const std::string lUnsendable = cClientProtocol::GetUnsendableRefusal(lDeviceName);
    if (!lUnsendable.empty())
    {
        zrState.mrReport.AddRefused(lUnsendable);
        return REPLY_DONE;
    }
    const std::string lRefusal =
        lrClient.UploadFile(zrFile.mSendPath, zrState.mrDevicePath, lDeviceName);
    if (!lRefusal.empty())
    {
        zrState.mrReport.AddRefused(zRelativePath + " - " + lRefusal);
        return REPLY_DONE;
    }
    int lReply = REPLY_WAITING;
    while (lReply == REPLY_WAITING)
    {
        ShowSendProgress(zrState, lDeviceName, zrFile.mFileSize, lrClient.GetProgress());
        lReply = zrState.mrLink.CheckForReply();
    }
    if (lReply == REPLY_DONE)
    {
        ReportNewName(zrState, zrFile, zRelativePath, lDeviceName);
        // The folder the device was told, exactly as the name sent spells it.
        std::string lSubFolder = lDeviceName;
        RemoveLastPathComponent(lSubFolder);
        zrState.mSentFiles.push_back({zRelativePath,
                                      JoinDevicePath(zrState.mrDevicePath, lSubFolder),
                                      GetLastPathComponent(lDeviceName), zrFile.mFileSize});
    }
    return lReply;
}

// The files after the one the batch ended at.
void ReportNotReached(sSendState& zrState, size_t zFirst)
{
    const std::vector<std::string>& lrFiles = zrState.mrJob.mFiles;
    for (size_t lIndex = zFirst; lIndex < lrFiles.size(); ++lIndex)
        if (!IsLocalFolder(lrFiles[lIndex]))
            zrState.mrReport.AddNotReached(
                GetRelativePath(lrFiles[lIndex], zrState.mrJob.mBaseLength));
}

// A file that cannot be prepared or is refused is reported and the next one follows; a failed
// transfer ends the batch (the connection is dropped: the device would wait for the rest of
// the body), as does Cancel.
void SendFiles(sSendState& zrState)
{
    const std::vector<std::string>& lrFiles = zrState.mrJob.mFiles;
    for (size_t lIndex = 0; lIndex < lrFiles.size(); ++lIndex)
    {
        const std::string& lPath = lrFiles[lIndex];
        if (IsLocalFolder(lPath))
            continue;
        const std::string lRelative = GetRelativePath(lPath, zrState.mrJob.mBaseLength);
        cUploadFile lFile(lPath);
        ++zrState.mFileNumber;
        int lReply = REPLY_DONE;
        if (!lFile.PrepareForUpload())
            zrState.mrReport.AddFailed(lRelative, lFile.mErrorText);
        else
            lReply = SendFile(zrState, lFile, lRelative);
        zrState.mBytesSent += lFile.mFileSize;
        lFile.RemoveTempFile();
        if (lReply == REPLY_FAILED)
        {
            const std::string lFailure = zrState.mrLink.GetTransferFailure();
            zrState.mrReport.SetStopped(lRelative + " - " + lFailure);
            zrState.mrLink.Disconnect(lFailure);
            ReportNotReached(zrState, lIndex + 1);
            return;
        }
        if (lReply == REPLY_CANCELLED)
        {
            zrState.mrLink.Reconnect();
            zrState.mCancelled = true;
            return;
        }
    }
}

bool HoldsFile(const cDirListIndex& zrListing, const sSentFile& zrFile)
{
    const std::vector<const cDeviceFileInfo*> lNamed = zrListing.FindAll(zrFile.mName);
    return std::any_of(lNamed.begin(), lNamed.end(),
                       [&zrFile](const cDeviceFileInfo* zpEntry)
                       { return !zpEntry->mIsDir && HasListedSize(*zpEntry, zrFile.mSize); });
}

// A lost connection is made again, once per batch, to find out what arrived. False when
// there is none.
bool ReconnectOnce(sSendState& zrState)
{
    if (zrState.mrLink.IsConnected())
        return true;
    if (zrState.mReconnected || zrState.mrLink.IsEnding())
        return false;
    zrState.mReconnected = true;
    return zrState.mrLink.ConnectAgain();
}

// Lists a folder the sent files went to; "" when it was listed, else why not. A listing
// that loses the connection is tried once more on a new one; when that fails too, the
// connection is left closed.
std::string ListSentFolder(sSendState& zrState, const std::string& zFolder,
                           cDeviceDirList& zrListing)
{
    cDeviceLink& lrLink = zrState.mrLink;
    const std::string lCancelled = TranslateText("Engine", UPLOAD_CHECK_CANCELLED_TEXT);
    for (;;)
    {
        // Cancel during the check holds for every folder after it.
        if (lrLink.IsCancelled())
            return lCancelled;
        if (!ReconnectOnce(zrState))
            return lrLink.GetTransferFailure();
        std::string lRefusal;
        const int lCode = ListDeviceFolder(lrLink, zFolder, zrListing, lRefusal);
        if (lCode == REPLY_DONE)
            return "";
        if (lCode == REPLY_REFUSED)
            return lRefusal;
        if (lCode == REPLY_CANCELLED)
            return lCancelled;
        const std::string lFailure = lrLink.GetTransferFailure();
        lrLink.Disconnect(lFailure);
        if (zrState.mReconnected)
            return lFailure;
    }
}

// The device answers no upload: a refused one (a read-only or closed folder) or one cut off
// by a lost connection would pass for sent. A file counts as uploaded only when its folder,
// listed again, shows it with its size; the device handles commands in order, so the listing
// comes after the uploads. A file whose folder cannot be listed is not confirmed.
void ConfirmSentFiles(sSendState& zrState)
{
    std::vector<std::string> lFolders;
    for (const sSentFile& lFile : zrState.mSentFiles)
        if (std::find(lFolders.begin(), lFolders.end(), lFile.mDeviceFolder) == lFolders.end())
            lFolders.push_back(lFile.mDeviceFolder);
    for (const std::string& lFolder : lFolders)
    {
        cDeviceDirList lListing;
        const std::string lNotListed = ListSentFolder(zrState, lFolder, lListing);
        const cDirListIndex lIndex(lListing);
        for (const sSentFile& lFile : zrState.mSentFiles)
        {
            if (lFile.mDeviceFolder != lFolder)
                continue;
            if (!lNotListed.empty())
                zrState.mrReport.AddUnconfirmed(
                    lFile.mRelativePath,
                    TranslateFormat("Engine", UPLOAD_NOT_LISTED_FORMAT, lNotListed.c_str()));
            else if (HoldsFile(lIndex, lFile))
                zrState.mrReport.AddDone(lFile.mSize);
            else
                zrState.mrReport.AddFailed(lFile.mRelativePath,
                                           TranslateText("Engine", UPLOAD_NOT_STORED_TEXT));
        }
    }
}
} // namespace

void SendAndConfirm(cDeviceLink& zrLink, cBatchProgress& zrProgress, const std::string& zDevicePath,
                    sUploadJob& zrJob, cBatchReport& zrReport)
{
    zrReport.SetPlanned(zrJob.mFiles.size());
    sSendState lState(zrLink, zrProgress, zDevicePath, zrJob, zrReport);
    SendFiles(lState);
    // A cancelled batch is not reported, so not checked either: the user asked to stop.
    if (lState.mCancelled)
        zrReport.SetCancelled(lState.mSentFiles.size());
    else
        ConfirmSentFiles(lState);
}
