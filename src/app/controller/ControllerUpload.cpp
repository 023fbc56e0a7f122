// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "audio/UploadFile.h"
#include "controller/BatchReport.h"
#include "controller/UploadPlan.h"
#include "dialogs/CopyFolderController.h"
#include "dialogs/MessageBox.h"
#include "dialogs/OverwriteAnswers.h"
#include "dialogs/ProgressController.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "local/Unicode.h"
#include "protocol/DirListIndex.h"
#include "settings/Settings.h"
#include "toolkit/Clock.h"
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
const char* const UPLOAD_READ_ONLY_TEXT =
    QT_TRANSLATE_NOOP("Controller", "This folder is read only.");
const char* const UPLOAD_NOT_STORED_TEXT =
    QT_TRANSLATE_NOOP("Controller", " - not found on the device after the upload");
const char* const UPLOAD_CONVERTED_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "converted to 16-bit WAV, sent as %s");
const char* const UPLOAD_SKIPPED_IDENTICAL_TEXT =
    QT_TRANSLATE_NOOP("Controller", "already on the device with the same size");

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
    sSendState(Controller& zrController, cModalSession* zpSession, const std::string& zrDevicePath,
               sUploadJob& zrJob, cBatchReport& zrReport)
        : mrController(zrController), mpSession(zpSession), mrDevicePath(zrDevicePath),
          mrJob(zrJob), mrReport(zrReport)
    {
    }

    Controller& mrController;
    cModalSession* mpSession;
    const std::string& mrDevicePath;
    sUploadJob& mrJob;
    cBatchReport& mrReport;
    uint64_t mBytesSent = 0;
    // Files that had their turn, the running one included.
    uint64_t mFileNumber = 0;
    bool mCancelled = false;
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

// The listed entry an item would replace: the one named as the item is looked up, or as the
// item will be called on the device (an audio file arrives as .wav, a long name cut, a name
// without extension with a final dot). Without the second name such an entry would be
// replaced without a question.
const cDeviceFileInfo* FindListedEntry(const cDirListIndex& zrListing, const std::string& zItem,
                                       const std::string& zRelativePath, bool zIsFolder)
{
    std::string lAscii;
    ToAsciiFileName(zRelativePath, lAscii);
    const std::string lLookup = lAscii.substr(0, UPLOAD_LOOKUP_LENGTH);
    const std::string lDeviceName =
        zIsFolder ? lAscii : MakeDeviceName(zRelativePath, GetExpectedUploadName(zItem));
    const cDeviceFileInfo* lpByLookup = zrListing.Find(lLookup);
    const cDeviceFileInfo* lpByDeviceName = zrListing.Find(lDeviceName);
    // The earlier in listing order, as a walk through the listing would meet them.
    if (lpByLookup == nullptr || (lpByDeviceName != nullptr && lpByDeviceName < lpByLookup))
        return lpByDeviceName;
    return lpByLookup;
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
    for (const std::string& lItem : zrItems)
    {
        const std::string lRelative = GetRelativePath(lItem, zrJob.mBaseLength);
        const bool lIsFolder = IsLocalFolder(lItem);
        const cDeviceFileInfo* lpEntry = FindListedEntry(lListing, lItem, lRelative, lIsFolder);
        if (lpEntry != nullptr)
        {
            // A file meeting a folder of its name, or the reverse, is passed over.
            if (lpEntry->mIsDir != lIsFolder)
                continue;
            const int32_t lAnswer = zrJob.mOverwrite.Decide(zrController, lIsFolder, lRelative);
            if (lAnswer == CopyFolderController::COPY_CANCEL)
                return false;
            if (lAnswer == CopyFolderController::COPY_NO)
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

// What the device will call the file, when that is not its own name.
void ReportNewName(sSendState& zrState, const cUploadFile& zrFile, const std::string& zRelativePath,
                   const std::string& zDeviceName)
{
    if (zrFile.mIsTempFile)
        zrState.mrReport.AddConverted(
            zRelativePath,
            TranslateFormat("Controller", UPLOAD_CONVERTED_FORMAT, zDeviceName.c_str()));
    else if (zDeviceName != zRelativePath)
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
        zrState.mrJob.mOverwrite.AddSkippedIdentical(zRelativePath);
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
        lReply = lrController.CheckForReply(zrState.mpSession);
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

// The second pass. Answers the failure text; empty when every file had its turn or the user
// cancelled.
std::string SendFiles(sSendState& zrState)
{
    Controller& lrController = zrState.mrController;
    for (const std::string& lPath : zrState.mrJob.mFiles)
    {
        if (IsLocalFolder(lPath))
            continue;
        const std::string lRelative = GetRelativePath(lPath, zrState.mrJob.mBaseLength);
        cUploadFile lFile(lPath);
        ++zrState.mFileNumber;
        int lReply = REPLY_DONE;
        if (!lFile.PrepareForUpload())
            MessageBox(
                TranslateText("Controller", QT_TRANSLATE_NOOP("Controller", "File convert failed")),
                lFile.mErrorText, MESSAGE_OK);
        else
            lReply = SendFile(zrState, lFile, lRelative);
        zrState.mBytesSent += lFile.mFileSize;
        lFile.RemoveTempFile();
        if (lReply == REPLY_FAILED)
            return lrController.GetTransferFailure();
        if (lReply == REPLY_CANCELLED)
        {
            lrController.ReconnectToFolder(lrController.mCurrentDirList.mDir);
            zrState.mCancelled = true;
            return "";
        }
    }
    return "";
}

bool HoldsFile(const cDirListIndex& zrListing, const sSentFile& zrFile)
{
    const std::vector<const cDeviceFileInfo*> lNamed = zrListing.FindAll(zrFile.mName);
    return std::any_of(lNamed.begin(), lNamed.end(),
                       [&zrFile](const cDeviceFileInfo* zpEntry)
                       {
                           return !zpEntry->mIsDir && zpEntry->mSize >= 0 &&
                                  static_cast<uint64_t>(zpEntry->mSize) == zrFile.mSize;
                       });
}

// The device answers no upload: a refused one (a read-only or closed folder) or one cut off
// by a lost connection would pass for sent. Its folder is listed again to find each file;
// the device handles commands in order, so the listing comes after the uploads.
std::string CheckSentFiles(sSendState& zrState)
{
    Controller& lrController = zrState.mrController;
    std::vector<std::string> lFolders;
    for (const sSentFile& lFile : zrState.mSentFiles)
        if (std::find(lFolders.begin(), lFolders.end(), lFile.mDeviceFolder) == lFolders.end())
            lFolders.push_back(lFile.mDeviceFolder);
    for (const std::string& lFolder : lFolders)
    {
        if (lrController.progressDlg->GetCancelled())
            break;
        cDeviceDirList lListing;
        if (!lrController.GetDirectoryContents(zrState.mpSession, lFolder, &lListing))
        {
            if (!lrController.IsConnected())
                return lrController.GetTransferFailure();
            continue;
        }
        const cDirListIndex lIndex(lListing);
        for (const sSentFile& lFile : zrState.mSentFiles)
        {
            if (lFile.mDeviceFolder != lFolder)
                continue;
            if (HoldsFile(lIndex, lFile))
                zrState.mrReport.AddDone(lFile.mSize);
            else
                zrState.mrReport.AddRefused(lFile.mRelativePath +
                                            TranslateText("Controller", UPLOAD_NOT_STORED_TEXT));
        }
    }
    return "";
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
    lPanel.SetCanChooseDirectories(false);
    lPanel.SetCanCreateDirectories(false);
    lPanel.SetTitle(TranslateFormat("Controller",
                                    QT_TRANSLATE_NOOP("Controller", "Upload files to '%s:/%s'"),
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
    const cUploadPlan::ePrepared lPlanned =
        lJob.mPlan.Prepare(*this, zrDevicePath, GetPlannedFiles(lJob), lPlanFailure);
    if (lPlanned != cUploadPlan::PLAN_READY)
        return lPlanFailure;

    const double lStartedAt = GetCurrentTime();
    cBatchReport lReport(cBatchReport::eKind::UPLOAD,
                         ShownName(mDeviceName) + ":/" + ShownName(zrDevicePath));
    lReport.SetPlanned(lJob.mFiles.size());
    std::unique_ptr<cModalSession> lpSession =
        InitProgressDialogue(tr("Uploading files").toStdString());
    sSendState lState(*this, lpSession.get(), zrDevicePath, lJob, lReport);
    std::string lFailure = SendFiles(lState);
    if (lFailure.empty() && !lState.mCancelled)
        lFailure = CheckSentFiles(lState);
    else
    {
        // Sent in full before the batch stopped; there was no listing left to find them in.
        for (const sSentFile& lFile : lState.mSentFiles)
            lReport.AddDone(lFile.mSize);
    }
    lReport.SetStopped(lFailure);
    if (lState.mCancelled)
        lReport.SetCancelled();
    const bool lInUse = IsWindowInUse();
    EndProgressDialogue(lpSession);
    for (const std::string& lName : lJob.mOverwrite.GetSkippedIdentical())
        lReport.AddSkipped(lName, TranslateText("Controller", UPLOAD_SKIPPED_IDENTICAL_TEXT));
    ReportBatch(lReport, lStartedAt, lInUse);
    return lState.mCancelled ? "" : lReport.GetFailureText();
}
