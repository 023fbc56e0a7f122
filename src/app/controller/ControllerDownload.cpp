#include "controller/Controller.h"

#include "dialogs/CopyFolderController.h"
#include "dialogs/MessageBox.h"
#include "dialogs/ProgressController.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "settings/Settings.h"
#include "toolkit/ModalSession.h"
#include "toolkit/OpenPanel.h"

#include <QDir>

namespace
{
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;
using cDeviceDirList = cClientProtocol::cDeviceDirList;

const char* const DOWNLOAD_FAILED_TEXT = "Download failed";
const char* const DOWNLOAD_CLOSED_TEXT = "Connection has been closed";
const char* const DOWNLOAD_NONE_SELECTED_TEXT = "No files selected";
const char* const DOWNLOAD_NONE_SELECTED_INFO = "Please select the files you wish to download";
const char* const DOWNLOAD_PANEL_TITLE = "Choose file download destination folder";
const char* const DOWNLOAD_TITLE_FORMAT = "Downloading to '%s'";
const char* const DOWNLOAD_SUMMARY_TITLE = "Reading Folder Contents";
const char* const DOWNLOAD_NAME_SEPARATOR = " - ";

const char* const NAME_EMPTY_TEXT = "the device gave no name, so nothing was saved";
const char* const NAME_DOTS_TEXT = "the name stands for a folder itself, so nothing was saved";
const char* const NAME_SLASH_TEXT =
    "the name holds \"/\" and would be saved outside the chosen folder, so nothing was saved";
const char* const NAME_NUL_TEXT = "the name holds a NUL byte, so nothing was saved";

// The size a listing gives, read as unsigned 32 bits.
uint32_t GetEntrySize(const cDeviceFileInfo& zrEntry)
{
    return static_cast<uint32_t>(zrEntry.mSize);
}

uint32_t SumEntrySizes(const cDeviceDirList& zrList)
{
    uint32_t lSum = 0;
    for (const cDeviceFileInfo& lEntry : zrList.mFile)
        lSum += GetEntrySize(lEntry);
    return lSum;
}

// The bytes the bar stands for: the whole job when it was sized, otherwise this folder level.
struct sProgressSpan
{
    uint32_t mDone;
    uint32_t mTotal;
};

float GetDownloadFraction(const sProgressSpan& zrSpan, uint32_t zEntrySize, float zProgress)
{
    if (zrSpan.mTotal == 0)
        return 0.0f;
    return (static_cast<float>(zrSpan.mDone) + static_cast<float>(zEntrySize) * zProgress) /
           static_cast<float>(zrSpan.mTotal);
}

uint64_t GetBytesDone(const sProgressSpan& zrSpan, uint32_t zEntrySize, float zProgress)
{
    return static_cast<uint64_t>(zrSpan.mDone) +
           static_cast<uint64_t>(static_cast<double>(zEntrySize) * zProgress);
}

} // namespace

std::string Controller::GetLocalNameRefusal(const std::string& zName)
{
    if (zName.empty())
        return NAME_EMPTY_TEXT;
    if (zName == "." || zName == "..")
        return NAME_DOTS_TEXT;
    if (zName.find('/') != std::string::npos)
        return NAME_SLASH_TEXT;
    if (zName.find('\0') != std::string::npos)
        return NAME_NUL_TEXT;
    return "";
}

Controller::cDeviceDirList Controller::GetSelectedDownloadList() const
{
    cDeviceDirList lList;
    lList.mDir = mCurrentDirList.mDir;
    for (const int lRow : GetSelectedRows())
    {
        const cDeviceFileInfo* lpEntry =
            mTableEntries[static_cast<size_t>(lRow)].mFileInfo.mpFileInfo;
        // Empty files, and folders listed with no bytes, are not worth a transfer.
        if (lpEntry != nullptr && lpEntry->mSize >= 1)
            lList.mFile.push_back(*lpEntry);
    }
    return lList;
}

void Controller::OnDownloadButton()
{
    if (!IsConnected())
        return;
    if (GetSelectedRows().empty())
    {
        MessageBox(DOWNLOAD_NONE_SELECTED_TEXT, DOWNLOAD_NONE_SELECTED_INFO, MESSAGE_OK);
        return;
    }
    const cDeviceDirList lList = GetSelectedDownloadList();
    if (lList.mFile.empty())
        return;

    cOpenPanel lPanel;
    lPanel.SetCanChooseFiles(false);
    lPanel.SetCanChooseDirectories(true);
    lPanel.SetCanCreateDirectories(true);
    lPanel.SetTitle(DOWNLOAD_PANEL_TITLE);
    std::string lStartFolder = cSettings::Get().mRecentDownloadPath;
    if (lStartFolder.empty())
        lStartFolder = QDir::homePath().toStdString();
    if (lPanel.RunModal(lStartFolder, this) != cOpenPanel::OPEN_PANEL_OK ||
        lPanel.GetFilenames().empty() || lPanel.GetFilenames().front().empty())
        return;

    const std::string lDestination = lPanel.GetFilenames().front();
    cSettings::Get().mRecentDownloadPath = lDestination;
    const std::string lError = DownloadFiles(lDestination, lList);
    if (!lError.empty())
        MessageBox(DOWNLOAD_FAILED_TEXT, lError, MESSAGE_OK);
}

std::string Controller::DownloadFiles(const std::string& zDestination,
                                      const cDeviceDirList& zrDeviceFileList)
{
    if (!IsConnected())
        return DOWNLOAD_CLOSED_TEXT;

    // One bar for the whole job needs the folder summaries, which older devices cannot give.
    uint32_t lTotal = 0;
    if (mpSocket->SupportsDirRecurse())
    {
        for (const cDeviceFileInfo& lEntry : zrDeviceFileList.mFile)
        {
            if (!lEntry.mIsDir)
            {
                lTotal += GetEntrySize(lEntry);
                continue;
            }
            int32_t lSize = 0;
            int32_t lNumFiles = 0;
            GetDirRecurseInfo(AppendPathComponent(zrDeviceFileList.mDir, lEntry.mName), lSize, lNumFiles);
            lTotal += static_cast<uint32_t>(lSize);
        }
    }
    // The connection may have gone while sizing, or the program begun to end.
    if (!IsConnected())
        return GetTransferFailure();

    std::unique_ptr<cModalSession> lpSession =
        InitProgressDialogue(StringFormat(DOWNLOAD_TITLE_FORMAT, zDestination.c_str()));
    uint32_t lNumBytesCopied = 0;
    bool lOverwriteAll = false;
    std::string lError;
    DownloadFilesRecurse(zDestination, zrDeviceFileList, lError, lpSession.get(), lTotal,
                         lNumBytesCopied, lOverwriteAll);
    // The walk listed subfolders: the shown folder is listed again, rights included.
    GetDirectoryContents(lpSession.get(), zrDeviceFileList.mDir);
    EndProgressDialogue(lpSession);
    UpdateControls();
    return lError;
}

bool Controller::DownloadFilesRecurse(const std::string& zDestination,
                                      const cDeviceDirList& zrDeviceFileList,
                                      std::string& zrErrorStr, cModalSession* zpSession,
                                      uint32_t zTotalFileSize, uint32_t& zrNumBytesCopied,
                                      bool& zrOverwriteAll)
{
    const uint32_t lLevelSum = SumEntrySizes(zrDeviceFileList);
    uint32_t lLevelDone = 0;
    for (const cDeviceFileInfo& lEntry : zrDeviceFileList.mFile)
    {
        const std::string lRefusal = GetLocalNameRefusal(lEntry.mName);
        if (!lRefusal.empty())
        {
            zrErrorStr = lEntry.mName + DOWNLOAD_NAME_SEPARATOR + lRefusal;
            return false;
        }
        const std::string lLocalPath = AppendPathComponent(zDestination, lEntry.mName);
        const bool lExists = LocalPathExists(lLocalPath);

        if (lEntry.mIsDir)
        {
            // A folder that cannot be made shows when its files cannot be opened.
            if (!lExists)
                CreateLocalFolder(lLocalPath);
            cDeviceDirList lSubList;
            lSubList.mDir = AppendPathComponent(zrDeviceFileList.mDir, lEntry.mName);
            if (!GetDirectoryContents(zpSession, lSubList.mDir, &lSubList))
            {
                // A folder that cannot be listed is passed over; a lost connection ends it all.
                if (IsConnected())
                    continue;
                zrErrorStr = GetTransferFailure();
                return false;
            }
            if (!DownloadFilesRecurse(lLocalPath, lSubList, zrErrorStr, zpSession, zTotalFileSize,
                                      zrNumBytesCopied, zrOverwriteAll))
                return false;
            continue;
        }

        if (lExists && !zrOverwriteAll)
        {
            const int32_t lAnswer = CopyFolderController::Ask(*this, false, lLocalPath);
            if (lAnswer == CopyFolderController::COPY_CANCEL)
                return false;
            if (lAnswer == CopyFolderController::COPY_NO)
                continue;
            if (lAnswer == CopyFolderController::COPY_YES_TO_ALL)
                zrOverwriteAll = true;
        }

        const std::string lStartError =
            mpSocket->DownloadFile(lLocalPath, zrDeviceFileList.mDir, lEntry.mName);
        if (!lStartError.empty())
        {
            zrErrorStr = lEntry.mName + DOWNLOAD_NAME_SEPARATOR + lStartError;
            return false;
        }

        const uint32_t lEntrySize = GetEntrySize(lEntry);
        int lCode = REPLY_WAITING;
        while (lCode == REPLY_WAITING)
        {
            const sProgressSpan lSpan = zTotalFileSize != 0
                                            ? sProgressSpan{zrNumBytesCopied, zTotalFileSize}
                                            : sProgressSpan{lLevelDone, lLevelSum};
            const float lProgress = mpSocket->GetProgress();
            progressDlg->SetProgress(lEntry.mName,
                                     GetDownloadFraction(lSpan, lEntrySize, lProgress));
            if (lSpan.mTotal != 0)
                progressDlg->SetTransferProgress(GetBytesDone(lSpan, lEntrySize, lProgress),
                                                 lSpan.mTotal);
            lCode = CheckForReply(zpSession);
        }
        if (lCode == REPLY_FAILED)
        {
            zrErrorStr = GetTransferFailure();
            // A transfer cut off by the device leaves no temporary file behind.
            if (mpSocket->mState != cClientProtocol::FTS_ERROR)
                mpSocket->EndSession();
            return false;
        }
        if (lCode == REPLY_CANCELLED)
        {
            // The protocol has no cancel: the connection is made again, to the same folder.
            const std::string lCurrentFolder = mCurrentDirList.mDir;
            DisconnectDevice();
            ConnectDevice(lCurrentFolder);
            return false;
        }
        zrNumBytesCopied += lEntrySize;
        lLevelDone += lEntrySize;
    }
    return true;
}

bool Controller::GetDirRecurseInfo(const std::string& zPath, int32_t& zrFileSize,
                                   int32_t& zrNumFiles)
{
    if (!IsConnected() || !mpSocket->GetDirRecurseInfo(zPath))
        return false;
    std::unique_ptr<cModalSession> lpSession = InitProgressDialogue(DOWNLOAD_SUMMARY_TITLE);
    int lCode = REPLY_WAITING;
    while (lCode == REPLY_WAITING)
        lCode = CheckForReply(lpSession.get());
    if (lCode == REPLY_CANCELLED)
        WaitForReply();
    zrFileSize = mpSocket->mDirRecurseSize;
    zrNumFiles = mpSocket->mDirRecurseNumFiles;
    EndProgressDialogue(lpSession);
    return true;
}
