// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "controller/WindowBatch.h"

#include "audio/UploadFile.h"
#include "controller/UploadPlan.h"
#include "dialogs/CopyFolderController.h"
#include "dialogs/MessageBox.h"
#include "dialogs/ProgressController.h"
#include "engine/BatchReport.h"
#include "engine/OverwriteAnswers.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "local/Unicode.h"
#include "net/Clock.h"
#include "net/Quitting.h"
#include "protocol/DirListIndex.h"
#include "settings/Settings.h"
#include "toolkit/ModalSession.h"
#include "toolkit/OpenPanel.h"

#include <QDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>

namespace
{
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;
using cDeviceDirList = cClientProtocol::cDeviceDirList;

const size_t UPLOAD_LOOKUP_LENGTH = 24;
// Where the base length starts; local paths this long cannot be opened anyway.
const size_t UPLOAD_FIRST_BASE_LENGTH = 1024;
const char* const UPLOAD_PROGRESS_TITLE = QT_TRANSLATE_NOOP("Controller", "Uploading files");
const char* const UPLOAD_READ_ONLY_TEXT =
    QT_TRANSLATE_NOOP("Controller", "This folder is read only.");
const char* const UPLOAD_NOT_STORED_TEXT =
    QT_TRANSLATE_NOOP("Controller", "not found on the device after the upload");
const char* const UPLOAD_NOT_LISTED_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "the device could not be listed to check it (%s)");
const char* const UPLOAD_CHECK_CANCELLED_TEXT =
    QT_TRANSLATE_NOOP("Controller", "the check was cancelled");
const char* const UPLOAD_CONVERTED_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "converted to 16-bit WAV, sent as %s");
const char* const UPLOAD_SKIPPED_IDENTICAL_TEXT = QT_TRANSLATE_NOOP(
    "Controller", "already on the device: same size, and the device's copy is not older");
const char* const UPLOAD_SKIPPED_CONVERTED_TEXT =
    QT_TRANSLATE_NOOP("Controller", "already on the device: same size once converted, and the "
                                    "device's copy is not older");

// What the first pass decided to send.
struct sUploadJob
{
    size_t mBaseLength = 0;
    std::vector<std::string> mFiles;
    uint64_t mTotalSize = 0;
    cOverwriteAnswers mOverwrite;
    // The collected files that Skip Identical holds for.
    std::set<std::string> mCheckIdentical;
    cUploadPlan mPlan;
};

// A file the device has been sent, to be found in its folder afterwards.
struct sSentFile
{
    std::string mRelativePath;
    std::string mDeviceFolder;
    std::string mName;
    uint64_t mSize;
};

// The second pass: one file on the wire at a time, under the progress dialog.
struct sSendState
{
    sSendState(Controller& zrController, std::unique_ptr<cModalSession>& zrpSession,
               const std::string& zrDevicePath, sUploadJob& zrJob, cBatchReport& zrReport)
        : mrController(zrController), mrpSession(zrpSession), mrDevicePath(zrDevicePath),
          mrJob(zrJob), mrReport(zrReport)
    {
    }

    Controller& mrController;
    // The progress dialog's session; a reconnect ends it and begins another.
    std::unique_ptr<cModalSession>& mrpSession;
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

std::string GetHomeFolder()
{
    return QDir::homePath().toStdString();
}

// Leading characters cut off every item to get its path relative to the upload.
size_t GetBaseLength(const std::vector<std::string>& zrItems)
{
    size_t lBase = UPLOAD_FIRST_BASE_LENGTH;
    for (const std::string& lItem : zrItems)
    {
        // Local paths part at "/" only: a folder whose name ends in "\" keeps its name.
        const std::string lParent = GetParentFolder(lItem);
        const size_t lLength = lParent == "/" ? 1 : lParent.size() + 1;
        lBase = std::min(lBase, lLength);
    }
    return lBase;
}

std::string GetRelativePath(const std::string& zPath, size_t zBaseLength)
{
    return zPath.substr(std::min(zBaseLength, zPath.size()));
}

// The file's path below the target folder as the device gets it: folders made ASCII, then
// the pipeline's name for the file.
std::string MakeDeviceName(const std::string& zRelativePath, const std::string& zUploadName)
{
    std::string lFolder;
    ToAsciiFileName(GetParentFolder(zRelativePath), lFolder);
    return AppendPathComponent(lFolder, zUploadName);
}

// The name the pipeline will give the file, worked out without converting it.
std::string GetExpectedUploadName(const std::string& zPath)
{
    cUploadFile lFile(zPath);
    lFile.SetUploadNameForSource();
    return lFile.mUploadName;
}

std::string JoinDevicePath(const std::string& zFolder, const std::string& zSubFolder)
{
    return zSubFolder.empty() ? zFolder : AppendPathComponent(zFolder, zSubFolder);
}

// What the item will be called on the device: an audio file arrives as .wav, a long name
// cut, a name without extension with a final dot.
std::string GetItemDeviceName(const std::string& zItem, const std::string& zRelativePath,
                              bool zIsFolder)
{
    std::string lAscii;
    ToAsciiFileName(zRelativePath, lAscii);
    return zIsFolder ? lAscii : MakeDeviceName(zRelativePath, GetExpectedUploadName(zItem));
}

// The listed entry an item would replace: the one named as the item is looked up, or as the
// item will be called on the device. Without the second name such an entry would be replaced
// without a question.
const cDeviceFileInfo* FindListedEntry(const cDirListIndex& zrListing,
                                       const std::string& zRelativePath,
                                       const std::string& zDeviceName)
{
    std::string lAscii;
    ToAsciiFileName(zRelativePath, lAscii);
    const std::string lLookup = lAscii.substr(0, UPLOAD_LOOKUP_LENGTH);
    const cDeviceFileInfo* lpByLookup = zrListing.Find(lLookup);
    const cDeviceFileInfo* lpByDeviceName = zrListing.Find(zDeviceName);
    // The earlier in listing order, as a walk through the listing would meet them.
    if (lpByLookup == nullptr || (lpByDeviceName != nullptr && lpByDeviceName < lpByLookup))
        return lpByDeviceName;
    return lpByLookup;
}

// The overwrite question for an item: a file the device holds under the name the upload
// gives it, not under the item's own, is named as the device names it.
sOverwritePrompt MakePrompt(const std::string& zItem, const std::string& zRelativePath,
                            const std::string& zDeviceName, const cDeviceFileInfo& zrEntry,
                            const std::string& zWhere)
{
    sOverwritePrompt lPrompt;
    lPrompt.mFolder = zrEntry.mIsDir;
    lPrompt.mName = zRelativePath;
    lPrompt.mWhere = zWhere;
    lPrompt.mToDevice = true;
    lPrompt.mExisting = GetDeviceFacts(zrEntry.mSize, zrEntry.mDate);
    lPrompt.mIncoming = GetLocalFacts(zItem);
    if (!zrEntry.mIsDir && !EqualsNoCase(zrEntry.mName, zRelativePath) &&
        EqualsNoCase(zrEntry.mName, zDeviceName))
    {
        lPrompt.mReplacedName = zrEntry.mName;
        lPrompt.mConverted = cUploadFile::WillConvert(zItem);
    }
    return lPrompt;
}

void AddFile(const std::string& zPath, sUploadJob& zrJob)
{
    if (zrJob.mOverwrite.IsSkippingIdentical())
        zrJob.mCheckIdentical.insert(zPath);
    zrJob.mFiles.push_back(zPath);
    zrJob.mTotalSize += GetLocalFileSize(zPath);
}

// Depth-first, in the folder reader's order; empty folders add nothing.
void WalkFolder(const std::string& zFolder, sUploadJob& zrJob)
{
    cDirectory lDirectory(zFolder);
    if (!lDirectory.First())
        return;
    do
    {
        const std::string lPath = JoinLocalPath(zFolder, lDirectory.GetName());
        if (lDirectory.IsFolder())
            WalkFolder(lPath, zrJob);
        else
            AddFile(lPath, zrJob);
    } while (lDirectory.Next());
}

// The first pass: every question before any byte is sent. False when the user cancelled.
bool AskAndCollect(Controller& zrController, const std::vector<std::string>& zrItems,
                   sUploadJob& zrJob)
{
    const cDirListIndex lListing(zrController.mCurrentDirList);
    const std::string lWhere =
        GetShownDeviceFolder(zrController.mDeviceName, zrController.mCurrentDirList.mDir);
    for (const std::string& lItem : zrItems)
    {
        const std::string lRelative = GetRelativePath(lItem, zrJob.mBaseLength);
        const bool lIsFolder = IsLocalFolder(lItem);
        const std::string lDeviceName = GetItemDeviceName(lItem, lRelative, lIsFolder);
        const cDeviceFileInfo* lpEntry = FindListedEntry(lListing, lRelative, lDeviceName);
        if (lpEntry != nullptr)
        {
            // A file meeting a folder of its name, or the reverse, is passed over.
            if (lpEntry->mIsDir != lIsFolder)
                continue;
            cWindowQuestions lQuestions(zrController);
            const int32_t lAnswer = zrJob.mOverwrite.Decide(
                lQuestions, MakePrompt(lItem, lRelative, lDeviceName, *lpEntry, lWhere));
            if (lAnswer == COPY_CANCEL)
                return false;
            if (lAnswer == COPY_NO)
                continue;
        }
        if (lIsFolder)
            WalkFolder(lItem, zrJob);
        else
            AddFile(lItem, zrJob);
    }
    return true;
}

// Every collected file as the device will name it, for the plan to look over.
std::vector<sPlannedFile> GetPlannedFiles(const sUploadJob& zrJob)
{
    std::vector<sPlannedFile> lFiles;
    lFiles.reserve(zrJob.mFiles.size());
    for (const std::string& lPath : zrJob.mFiles)
    {
        sPlannedFile lFile;
        lFile.mLocalPath = lPath;
        lFile.mRelativePath = GetRelativePath(lPath, zrJob.mBaseLength);
        ToAsciiFileName(GetParentFolder(lFile.mRelativePath), lFile.mDeviceFolder);
        lFile.mDeviceFileName = GetExpectedUploadName(lPath);
        lFile.mCheckIdentical = zrJob.mCheckIdentical.count(lPath) != 0;
        lFiles.push_back(std::move(lFile));
    }
    return lFiles;
}

void ShowSendProgress(sSendState& zrState, const std::string& zLabel, uint64_t zFileSize,
                      float zFileFraction)
{
    const uint64_t lTotal = zrState.mrJob.mTotalSize;
    const float lPosition =
        (static_cast<float>(zFileSize) * zFileFraction + static_cast<float>(zrState.mBytesSent)) /
        static_cast<float>(lTotal);
    ProgressController& lrDialog = *zrState.mrController.progressDlg;
    lrDialog.SetProgress(zLabel, lPosition);
    const uint64_t lDone =
        zrState.mBytesSent + static_cast<uint64_t>(static_cast<double>(zFileSize) * zFileFraction);
    lrDialog.SetCountText(MakeBatchCountText(zrState.mFileNumber, zrState.mrJob.mFiles.size(),
                                             std::min(lDone, lTotal), lTotal));
    lrDialog.SetTransferProgress(std::min(lDone, lTotal), lTotal);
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
            TranslateFormat("Controller", UPLOAD_CONVERTED_FORMAT, zDeviceName.c_str());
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
    Controller& lrController = zrState.mrController;
    const sUploadJob& lrJob = zrState.mrJob;
    const std::string lDeviceName = lrJob.mPlan.GetDeviceName(
        zrFile.mSourcePath, MakeDeviceName(zRelativePath, zrFile.mUploadName));
    if (lrJob.mPlan.IsIdenticalOnDevice(zrFile.mSourcePath, lDeviceName, zrFile.mFileSize))
    {
        zrState.mrReport.AddSkipped(
            zRelativePath,
            TranslateText("Controller", zrFile.mIsTempFile ? UPLOAD_SKIPPED_CONVERTED_TEXT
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
        lrController.mpSocket->UploadFile(zrFile.mSendPath, zrState.mrDevicePath, lDeviceName);
    if (!lRefusal.empty())
    {
        zrState.mrReport.AddRefused(zRelativePath + " - " + lRefusal);
        return REPLY_DONE;
    }
    int lReply = REPLY_WAITING;
    while (lReply == REPLY_WAITING)
    {
        ShowSendProgress(zrState, lDeviceName, zrFile.mFileSize,
                         lrController.mpSocket->GetProgress());
        lReply = lrController.CheckForReply(zrState.mrpSession.get());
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

// A transfer that failed has lost the connection, or must drop it (the device would wait for
// the rest of the body): it goes, with the reason in the status line.
void DropFailedConnection(Controller& zrController, const std::string& zFailure)
{
    zrController.mpSocket->EndSession();
    if (zrController.IsConnected())
        zrController.DisconnectDevice(zFailure);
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

// The second pass. A file that cannot be prepared or is refused is reported and the next one
// follows; a failed transfer ends the batch (the connection is gone), as does Cancel.
void SendFiles(sSendState& zrState)
{
    Controller& lrController = zrState.mrController;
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
            const std::string lFailure = lrController.GetTransferFailure();
            zrState.mrReport.SetStopped(lRelative + " - " + lFailure);
            DropFailedConnection(lrController, lFailure);
            ReportNotReached(zrState, lIndex + 1);
            return;
        }
        if (lReply == REPLY_CANCELLED)
        {
            lrController.ReconnectToFolder(lrController.mCurrentDirList.mDir);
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
    Controller& lrController = zrState.mrController;
    if (lrController.IsConnected())
        return true;
    if (zrState.mReconnected || IsQuitting())
        return false;
    zrState.mReconnected = true;
    lrController.EndProgressDialogue(zrState.mrpSession);
    lrController.ConnectDevice(lrController.mCurrentDirList.mDir);
    zrState.mrpSession =
        lrController.InitProgressDialogue(TranslateText("Controller", UPLOAD_PROGRESS_TITLE));
    return lrController.IsConnected();
}

// Lists a folder the sent files went to; "" when it was listed, else why not. A listing
// that loses the connection is tried once more on a new one; when that fails too, the
// window is left disconnected.
std::string ListSentFolder(sSendState& zrState, const std::string& zFolder,
                           cDeviceDirList& zrListing)
{
    Controller& lrController = zrState.mrController;
    const std::string lCancelled = TranslateText("Controller", UPLOAD_CHECK_CANCELLED_TEXT);
    for (;;)
    {
        // Cancel during the check holds for every folder after it.
        if (lrController.progressDlg->GetCancelled())
            return lCancelled;
        if (!ReconnectOnce(zrState))
            return lrController.GetTransferFailure();
        std::string lRefusal;
        const int lCode =
            lrController.ReadDirectory(zrState.mrpSession.get(), zFolder, &zrListing, lRefusal);
        if (lCode == REPLY_DONE)
            return "";
        if (lCode == REPLY_REFUSED)
            return lRefusal;
        if (lCode == REPLY_CANCELLED)
            return lCancelled;
        const std::string lFailure = lrController.GetTransferFailure();
        DropFailedConnection(lrController, lFailure);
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
                    TranslateFormat("Controller", UPLOAD_NOT_LISTED_FORMAT, lNotListed.c_str()));
            else if (HoldsFile(lIndex, lFile))
                zrState.mrReport.AddDone(lFile.mSize);
            else
                zrState.mrReport.AddFailed(lFile.mRelativePath,
                                           TranslateText("Controller", UPLOAD_NOT_STORED_TEXT));
        }
    }
}

// Files the user chose to keep on the device are not part of the batch.
void LeaveOutKeptFiles(sUploadJob& zrJob)
{
    std::vector<std::string> lFiles;
    for (const std::string& lPath : zrJob.mFiles)
    {
        if (!zrJob.mPlan.IsKept(lPath))
            lFiles.push_back(lPath);
        else
            zrJob.mTotalSize -= std::min(zrJob.mTotalSize, GetLocalFileSize(lPath));
    }
    zrJob.mFiles = std::move(lFiles);
}

// The listed folder says it takes no upload; the device would drop every file unseen.
bool IsListedReadOnly(const Controller& zrController, const std::string& zrDevicePath)
{
    return zrDevicePath == zrController.mCurrentDirList.mDir &&
           (zrController.mpSocket->mDirRights & cClientProtocol::RIGHTS_READ_ONLY) != 0;
}
} // namespace

void Controller::OnUploadButton()
{
    if (!IsConnected())
        return;
    const std::string lFolder = mCurrentDirList.mDir;
    cOpenPanel lPanel;
    lPanel.SetAllowsMultipleSelection(true);
    lPanel.SetCanChooseFiles(true);
    lPanel.SetCanChooseDirectories(true);
    lPanel.SetCanCreateDirectories(false);
    lPanel.SetTitle(TranslateFormat(
        "Controller", QT_TRANSLATE_NOOP("Controller", "Upload files or folders to '%s:/%s'"),
        ShownName(mDeviceName).c_str(), ShownName(lFolder).c_str()));
    cSettings& lrSettings = cSettings::Get();
    const std::string lStart =
        lrSettings.mRecentUploadPath.empty() ? GetHomeFolder() : lrSettings.mRecentUploadPath;
    if (lPanel.RunModal(lStart, this) != cOpenPanel::OPEN_PANEL_OK)
        return;
    const std::vector<std::string> lItems = lPanel.GetFilenames();
    if (lItems.empty())
        return;
    lrSettings.mRecentUploadPath = GetParentFolder(lItems.front());
    const std::string lError = UploadFiles(lItems, lFolder);
    if (!lError.empty())
        MessageBox(tr("Upload failed").toStdString(), lError, MESSAGE_OK);
    SetCurrentDirectory(lFolder);
}

std::string Controller::UploadFiles(const std::vector<std::string>& zrFiles,
                                    const std::string& zrDevicePath)
{
    const cRunningOperation lRunning(*this, OPERATION_UPLOAD);
    if (!IsConnected())
        return TranslateText("Controller", CONNECTION_CLOSED_TEXT);
    if (IsListedReadOnly(*this, zrDevicePath))
        return TranslateText("Controller", UPLOAD_READ_ONLY_TEXT);
    sUploadJob lJob;
    lJob.mBaseLength = GetBaseLength(zrFiles);
    if (!AskAndCollect(*this, zrFiles, lJob))
        return "";
    if (zrFiles.empty() || lJob.mTotalSize == 0)
        return "";
    std::string lPlanFailure;
    const cUploadPlan::ePrepared lPlanned = lJob.mPlan.Prepare(
        *this, zrDevicePath, GetPlannedFiles(lJob), lJob.mOverwrite, lPlanFailure);
    if (lPlanned != cUploadPlan::PLAN_READY)
        return lPlanFailure;
    LeaveOutKeptFiles(lJob);
    if (lJob.mTotalSize == 0)
        return "";

    const double lStartedAt = GetCurrentTime();
    cBatchReport lReport(cBatchReport::eKind::UPLOAD,
                         GetShownDeviceFolder(mDeviceName, zrDevicePath));
    lReport.SetPlanned(lJob.mFiles.size());
    std::unique_ptr<cModalSession> lpSession =
        InitProgressDialogue(TranslateText("Controller", UPLOAD_PROGRESS_TITLE));
    sSendState lState(*this, lpSession, zrDevicePath, lJob, lReport);
    SendFiles(lState);
    // A cancelled batch is not reported, so not checked either: the user asked to stop.
    if (lState.mCancelled)
        lReport.SetCancelled(lState.mSentFiles.size());
    else
        ConfirmSentFiles(lState);
    const bool lInUse = IsWindowInUse();
    EndProgressDialogue(lpSession);
    ReportBatch(lReport, lStartedAt, lInUse);
    return lState.mCancelled ? "" : lReport.GetFailureText();
}
