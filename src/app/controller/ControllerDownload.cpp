// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "dialogs/CopyFolderController.h"
#include "dialogs/MessageBox.h"
#include "dialogs/OverwriteAnswers.h"
#include "dialogs/ProgressController.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "settings/Settings.h"
#include "toolkit/ModalSession.h"
#include "toolkit/OpenPanel.h"

#include <QDir>

#include <algorithm>

namespace
{
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;
using cDeviceDirList = cClientProtocol::cDeviceDirList;

const char* const DOWNLOAD_FAILED_TEXT = "Download failed";
const char* const DOWNLOAD_NONE_SELECTED_TEXT = "No files selected";
const char* const DOWNLOAD_NONE_SELECTED_INFO = "Please select the files you wish to download";
const char* const DOWNLOAD_PANEL_TITLE = "Choose file download destination folder";
const char* const DOWNLOAD_TITLE_FORMAT = "Downloading to '%s'";
const char* const DOWNLOAD_SUMMARY_TITLE = "Reading Folder Contents";
const char* const DOWNLOAD_NAME_SEPARATOR = " - ";
const char* const DOWNLOAD_SKIPPED_WHERE = "here";

// A device tree is far shallower and smaller than this; a folder that lists itself is not.
const int32_t WALK_MAX_DEPTH = 64;
const size_t WALK_MAX_ENTRIES = 100000;
const char* const WALK_TOO_DEEP_TEXT = " - folder nesting too deep";
const char* const WALK_TOO_MANY_TEXT = " - the folder tree holds more than %zu entries";
const char* const WALK_LINK_TEXT =
    " - a link stands in its place in the destination, so nothing was saved into it";

const char* const DOWNLOAD_ARRIVED_EMPTY_FORMAT =
    " - the device sent no data for this file, listed with %s; nothing was saved";

// The size a listing gives; one that is no size counts as none.
uint64_t GetEntrySize(const cDeviceFileInfo& zrEntry)
{
    return zrEntry.mSize > 0 ? static_cast<uint64_t>(zrEntry.mSize) : 0;
}

// A file of the listed size already stands at the local path.
bool IsSameSizeHere(const std::string& zLocalPath, const cDeviceFileInfo& zrEntry)
{
    return InspectOwnFile(zLocalPath) == OWN_FILE_REGULAR &&
           GetLocalFileSize(zLocalPath) == GetEntrySize(zrEntry);
}

uint64_t SumEntrySizes(const cDeviceDirList& zrList)
{
    uint64_t lSum = 0;
    for (const cDeviceFileInfo& lEntry : zrList.mFile)
        lSum += GetEntrySize(lEntry);
    return lSum;
}

// The bytes the bar stands for: the whole job when it was sized, otherwise this folder level.
struct sProgressSpan
{
    uint64_t mDone;
    uint64_t mTotal;
};

float GetDownloadFraction(const sProgressSpan& zrSpan, uint64_t zEntrySize, float zProgress)
{
    if (zrSpan.mTotal == 0)
        return 0.0f;
    return (static_cast<float>(zrSpan.mDone) + static_cast<float>(zEntrySize) * zProgress) /
           static_cast<float>(zrSpan.mTotal);
}

uint64_t GetBytesDone(const sProgressSpan& zrSpan, uint64_t zEntrySize, float zProgress)
{
    return static_cast<uint64_t>(zrSpan.mDone) +
           static_cast<uint64_t>(static_cast<double>(zEntrySize) * zProgress);
}

} // namespace

struct Controller::sDownloadWalk
{
    std::string mError;
    cModalSession* mpSession = nullptr;
    uint64_t mTotalFileSize = 0;
    uint64_t mNumBytesCopied = 0;
    cOverwriteAnswers mOverwrite;
    // The user stopped the walk: it ends silently, whatever was passed over before.
    bool mCancelled = false;
    size_t mEntriesListed = 0;
    // Entries passed over, each with its reason; the walk went on without them.
    std::vector<std::string> mPassedOver;
    // Folders past the nesting bound: a folder that lists itself shows here first, ahead of
    // the many names its repeated levels passed over.
    std::vector<std::string> mTooDeep;
};

namespace
{
// A file passed over is no part of the work the bar shows: a refused 3 GiB file would
// otherwise hold it near its start for the whole job.
void LeaveOutOfProgress(uint64_t zSize, Controller::sDownloadLevel& zrLevel,
                        Controller::sDownloadWalk& zrWalk)
{
    zrWalk.mTotalFileSize -= std::min(zrWalk.mTotalFileSize, zSize);
    zrLevel.mSum -= std::min(zrLevel.mSum, zSize);
}
} // namespace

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

std::string Controller::ChooseDownloadFolder()
{
    cOpenPanel lPanel;
    lPanel.SetCanChooseFiles(false);
    lPanel.SetCanChooseDirectories(true);
    lPanel.SetCanCreateDirectories(true);
    lPanel.SetTitle(DOWNLOAD_PANEL_TITLE);
    std::string lStartFolder = cSettings::Get().mRecentDownloadPath;
    if (lStartFolder.empty())
        lStartFolder = QDir::homePath().toStdString();
    if (lPanel.RunModal(lStartFolder, this) != cOpenPanel::OPEN_PANEL_OK ||
        lPanel.GetFilenames().empty())
        return "";
    return lPanel.GetFilenames().front();
}

void Controller::OnDownloadButton()
{
    DownloadSelectedRows(true);
}

void Controller::DownloadSelectedRows(bool zAskForFolder)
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

    std::string lDestination = cSettings::Get().mRecentDownloadPath;
    if (zAskForFolder || lDestination.empty() || !IsLocalFolder(lDestination))
        lDestination = ChooseDownloadFolder();
    if (lDestination.empty())
        return;
    cSettings::Get().mRecentDownloadPath = lDestination;
    const std::string lError = DownloadFiles(lDestination, lList);
    if (!lError.empty())
        MessageBox(DOWNLOAD_FAILED_TEXT, lError, MESSAGE_OK);
}

std::string Controller::DownloadFiles(const std::string& zDestination,
                                      const cDeviceDirList& zrDeviceFileList)
{
    if (!IsConnected())
        return CONNECTION_CLOSED_TEXT;

    // One bar for the whole job needs the folder summaries, which older devices cannot give.
    uint64_t lTotal = 0;
    if (mpSocket->SupportsDirRecurse())
    {
        for (const cDeviceFileInfo& lEntry : zrDeviceFileList.mFile)
        {
            if (!lEntry.mIsDir)
            {
                lTotal += GetEntrySize(lEntry);
                continue;
            }
            int64_t lSize = 0;
            int32_t lNumFiles = 0;
            GetDirRecurseInfo(AppendPathComponent(zrDeviceFileList.mDir, lEntry.mName), lSize,
                              lNumFiles);
            lTotal += lSize > 0 ? static_cast<uint64_t>(lSize) : 0;
        }
    }
    // The connection may have gone while sizing, or the program begun to end.
    if (!IsConnected())
    {
        ShowKnownFolderSizes();
        return GetTransferFailure();
    }

    std::unique_ptr<cModalSession> lpSession =
        InitProgressDialogue(StringFormat(DOWNLOAD_TITLE_FORMAT, zDestination.c_str()));
    sDownloadWalk lWalk;
    lWalk.mpSession = lpSession.get();
    lWalk.mTotalFileSize = lTotal;
    DownloadFilesRecurse(zDestination, zrDeviceFileList, lWalk, 0);
    // The Cancel that ended the walk is not meant for the listing below.
    progressDlg->canceled = false;
    // The walk listed subfolders: the shown folder is listed again, rights included.
    GetDirectoryContents(lpSession.get(), zrDeviceFileList.mDir);
    ShowKnownFolderSizes();
    EndProgressDialogue(lpSession);
    UpdateControls();
    if (lWalk.mCancelled)
        return "";
    if (lWalk.mError.empty() && !lWalk.mOverwrite.GetSkippedIdentical().empty())
        SetStatusText(MakeSkippedIdenticalText(lWalk.mOverwrite.GetSkippedIdentical().size(),
                                               DOWNLOAD_SKIPPED_WHERE));
    std::vector<std::string> lItems = lWalk.mTooDeep;
    lItems.insert(lItems.end(), lWalk.mPassedOver.begin(), lWalk.mPassedOver.end());
    return MakeItemReport(lWalk.mError, lItems);
}

bool Controller::DownloadFilesRecurse(const std::string& zDestination,
                                      const cDeviceDirList& zrDeviceFileList, sDownloadWalk& zrWalk,
                                      int32_t zDepth)
{
    sDownloadLevel lLevel{zrDeviceFileList, SumEntrySizes(zrDeviceFileList), 0};
    for (const cDeviceFileInfo& lEntry : zrDeviceFileList.mFile)
    {
        const std::string lDevicePath = AppendPathComponent(zrDeviceFileList.mDir, lEntry.mName);
        // Checked before anything is made locally: nothing is left that the device never filled.
        std::string lRefusal = GetLocalNameRefusal(lEntry.mName);
        if (!lRefusal.empty())
            lRefusal = lDevicePath + DOWNLOAD_NAME_SEPARATOR + lRefusal;
        else
            lRefusal = cClientProtocol::GetUnsendableRefusal(lDevicePath);
        if (lRefusal.empty() && !lEntry.mIsDir)
            lRefusal = cClientProtocol::GetDownloadSizeRefusal(lDevicePath, lEntry.mSize);
        if (!lRefusal.empty())
        {
            zrWalk.mPassedOver.push_back(lRefusal);
            if (!lEntry.mIsDir)
                LeaveOutOfProgress(GetEntrySize(lEntry), lLevel, zrWalk);
            continue;
        }
        const std::string lLocalPath = JoinLocalPath(zDestination, lEntry.mName);
        const bool lGoesOn = lEntry.mIsDir
                                 ? DownloadFolder(lLocalPath, lDevicePath, zrWalk, zDepth + 1)
                                 : DownloadFile(lLocalPath, lEntry, lLevel, zrWalk);
        if (!lGoesOn)
            return false;
    }
    return true;
}

bool Controller::DownloadFolder(const std::string& zLocalPath, const std::string& zDevicePath,
                                sDownloadWalk& zrWalk, int32_t zDepth)
{
    if (zDepth > WALK_MAX_DEPTH)
    {
        zrWalk.mTooDeep.push_back(zDevicePath + WALK_TOO_DEEP_TEXT);
        return true;
    }
    // A link would lead the folder's files wherever it points.
    if (IsLocalLink(zLocalPath))
    {
        zrWalk.mPassedOver.push_back(zLocalPath + WALK_LINK_TEXT);
        return true;
    }
    // A folder that cannot be made shows when its files cannot be opened.
    if (!LocalPathExists(zLocalPath))
        CreateLocalFolder(zLocalPath);
    cDeviceDirList lSubList;
    std::string lRefusal;
    const int lCode = ReadDirectory(zrWalk.mpSession, zDevicePath, &lSubList, lRefusal);
    if (lCode == REPLY_CANCELLED)
    {
        zrWalk.mCancelled = true;
        return false;
    }
    if (lCode == REPLY_REFUSED)
    {
        zrWalk.mPassedOver.push_back(lRefusal);
        return true;
    }
    if (lCode != REPLY_DONE)
    {
        // A folder that cannot be listed is passed over; a lost connection ends it all.
        if (IsConnected())
            return true;
        zrWalk.mError = GetTransferFailure();
        return false;
    }
    zrWalk.mEntriesListed += lSubList.mFile.size();
    if (zrWalk.mEntriesListed > WALK_MAX_ENTRIES)
    {
        zrWalk.mError = zDevicePath + StringFormat(WALK_TOO_MANY_TEXT, WALK_MAX_ENTRIES);
        return false;
    }
    return DownloadFilesRecurse(zLocalPath, lSubList, zrWalk, zDepth);
}

bool Controller::DownloadFile(const std::string& zLocalPath, const cDeviceFileInfo& zrEntry,
                              sDownloadLevel& zrLevel, sDownloadWalk& zrWalk)
{
    if (LocalPathExists(zLocalPath))
    {
        const int32_t lAnswer = zrWalk.mOverwrite.Decide(*this, false, zLocalPath);
        if (lAnswer == CopyFolderController::COPY_CANCEL)
        {
            zrWalk.mCancelled = true;
            return false;
        }
        if (lAnswer == CopyFolderController::COPY_NO)
            return true;
        if (lAnswer == CopyFolderController::COPY_SKIP_IDENTICAL &&
            IsSameSizeHere(zLocalPath, zrEntry))
        {
            zrWalk.mOverwrite.AddSkippedIdentical(zLocalPath);
            return true;
        }
    }

    const std::string lStartError =
        mpSocket->DownloadFile(zLocalPath, zrLevel.mrList.mDir, zrEntry.mName);
    if (!lStartError.empty())
    {
        zrWalk.mError = zrEntry.mName + DOWNLOAD_NAME_SEPARATOR + lStartError;
        return false;
    }

    const uint64_t lEntrySize = GetEntrySize(zrEntry);
    int lCode = REPLY_WAITING;
    while (lCode == REPLY_WAITING)
    {
        const sProgressSpan lSpan =
            zrWalk.mTotalFileSize != 0
                ? sProgressSpan{zrWalk.mNumBytesCopied, zrWalk.mTotalFileSize}
                : sProgressSpan{zrLevel.mDone, zrLevel.mSum};
        const float lProgress = mpSocket->GetProgress();
        progressDlg->SetProgress(zrEntry.mName, GetDownloadFraction(lSpan, lEntrySize, lProgress));
        if (lSpan.mTotal != 0)
            progressDlg->SetTransferProgress(GetBytesDone(lSpan, lEntrySize, lProgress),
                                             lSpan.mTotal);
        lCode = CheckForReply(zrWalk.mpSession);
    }
    if (lCode == REPLY_FAILED)
    {
        zrWalk.mError = GetTransferFailure();
        // A transfer cut off by the device leaves no temporary file behind.
        if (mpSocket->mState != cClientProtocol::FTS_ERROR)
            mpSocket->EndSession();
        return false;
    }
    if (lCode == REPLY_CANCELLED)
    {
        zrWalk.mCancelled = true;
        ReconnectToFolder(mCurrentDirList.mDir);
        return false;
    }
    // Length 0 is the device's "no such file": for a file listed with bytes it is a failure.
    if (mpSocket->mDownloadArrivedEmpty && lEntrySize > 0)
    {
        zrWalk.mPassedOver.push_back(
            AppendPathComponent(zrLevel.mrList.mDir, zrEntry.mName) +
            StringFormat(DOWNLOAD_ARRIVED_EMPTY_FORMAT, FormatFileSize(zrEntry.mSize).c_str()));
        LeaveOutOfProgress(lEntrySize, zrLevel, zrWalk);
        return true;
    }
    zrWalk.mNumBytesCopied += lEntrySize;
    zrLevel.mDone += lEntrySize;
    return true;
}

bool Controller::GetDirRecurseInfo(const std::string& zPath, int64_t& zrFileSize,
                                   int32_t& zrNumFiles)
{
    if (!IsConnected() || !mpSocket->GetDirRecurseInfo(zPath))
        return false;
    std::unique_ptr<cModalSession> lpSession = InitProgressDialogue(DOWNLOAD_SUMMARY_TITLE);
    int lCode = REPLY_WAITING;
    while (lCode == REPLY_WAITING)
        lCode = CheckForReply(lpSession.get());
    // A device still busy with the summary would refuse every later command.
    if (lCode == REPLY_CANCELLED && WaitForReply() == REPLY_WAITING)
        ReconnectToFolder(mCurrentDirList.mDir);
    zrFileSize = mpSocket->mDirRecurseSize;
    zrNumFiles = mpSocket->mDirRecurseNumFiles;
    if (lCode == REPLY_DONE)
        mKnownFolderSizes[zPath] = zrFileSize;
    EndProgressDialogue(lpSession);
    return true;
}

void Controller::ShowKnownFolderSizes()
{
    for (sTableRow& lRow : mTableEntries)
    {
        const cDeviceFileInfo* lpEntry = lRow.mFileInfo.mpFileInfo;
        if (lpEntry == nullptr || !lpEntry->mIsDir)
            continue;
        const auto lKnown =
            mKnownFolderSizes.find(AppendPathComponent(mCurrentDirList.mDir, lpEntry->mName));
        if (lKnown != mKnownFolderSizes.end() && lKnown->second >= 0)
            lRow.mFolderSize = lKnown->second;
    }
    mKnownFolderSizes.clear();
    if (!mTableEntries.empty())
        emit mpTableModel->dataChanged(
            mpTableModel->index(0, COLUMN_SIZE),
            mpTableModel->index(static_cast<int>(mTableEntries.size()) - 1, COLUMN_SIZE));
}
