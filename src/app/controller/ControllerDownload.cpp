// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "controller/WindowBatch.h"

#include "dialogs/MessageBox.h"
#include "dialogs/ProgressController.h"
#include "engine/BatchReport.h"
#include "engine/DownloadBatch.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/Translation.h"
#include "net/Clock.h"
#include "settings/Settings.h"
#include "toolkit/ModalSession.h"
#include "toolkit/OpenPanel.h"

#include <QDir>
#include <QStandardPaths>

namespace
{
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;
using cDeviceDirList = cClientProtocol::cDeviceDirList;

const char* const DOWNLOAD_FAILED_TEXT = QT_TRANSLATE_NOOP("Controller", "Download failed");
const char* const DOWNLOAD_NONE_SELECTED_TEXT =
    QT_TRANSLATE_NOOP("Controller", "No files selected");
const char* const DOWNLOAD_NONE_SELECTED_INFO =
    QT_TRANSLATE_NOOP("Controller", "Please select the files you wish to download");
const char* const DOWNLOAD_PANEL_TITLE =
    QT_TRANSLATE_NOOP("Controller", "Choose file download destination folder");
const char* const DOWNLOAD_TITLE_FORMAT = QT_TRANSLATE_NOOP("Controller", "Downloading to '%s'");
} // namespace

// Copies the selected entries by value, in table order because GetSelectedRows sorts the row
// numbers. The rows only point into mCurrentDirList, which is cleared and filled again when
// DownloadFiles lists the folder, so the batch must not work from those pointers.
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

// Returns an empty string when the panel is dismissed or gives no name; the caller takes that as a
// wish to stop.
std::string Controller::ChooseDownloadFolder()
{
    cOpenPanel lPanel;
    lPanel.SetCanChooseFiles(false);
    lPanel.SetCanChooseDirectories(true);
    lPanel.SetCanCreateDirectories(true);
    lPanel.SetTitle(TranslateText("Controller", DOWNLOAD_PANEL_TITLE));
    std::string lStartFolder = cSettings::Get().mRecentDownloadPath;
    // Before the first download, the desktop's own download folder; home where there is none.
    if (lStartFolder.empty())
    {
        lStartFolder =
            QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString();
        if (lStartFolder.empty() || !IsLocalFolder(lStartFolder))
            lStartFolder = QDir::homePath().toStdString();
    }
    if (lPanel.RunModal(lStartFolder, this) != cOpenPanel::OPEN_PANEL_OK ||
        lPanel.GetFilenames().empty())
        return "";
    return lPanel.GetFilenames().front();
}

void Controller::OnDownloadButton()
{
    DownloadSelectedRows(true);
}

// With zAskForFolder false, as after a double click on a file, the panel is skipped as long as the
// last destination still exists.
void Controller::DownloadSelectedRows(bool zAskForFolder)
{
    if (!IsConnected())
        return;
    if (GetSelectedRows().empty())
    {
        MessageBox(TranslateText("Controller", DOWNLOAD_NONE_SELECTED_TEXT),
                   TranslateText("Controller", DOWNLOAD_NONE_SELECTED_INFO), MESSAGE_OK);
        return;
    }
    const cDeviceDirList lList = GetSelectedDownloadList();
    if (lList.mFile.empty())
        return;

    std::string lDestination = cSettings::Get().mRecentDownloadPath;
    // The remembered folder may have been deleted or unmounted since, so it is checked again
    // before each use.
    if (zAskForFolder || lDestination.empty() || !IsLocalFolder(lDestination))
        lDestination = ChooseDownloadFolder();
    if (lDestination.empty())
        return;
    // Stored before the transfer starts, so a download that fails or is cancelled still sets the
    // next default folder.
    cSettings::Get().mRecentDownloadPath = lDestination;
    const std::string lError = DownloadFiles(lDestination, lList);
    if (!lError.empty())
        MessageBox(TranslateText("Controller", DOWNLOAD_FAILED_TEXT), lError, MESSAGE_OK);
}

// Runs the batch under the progress dialog, records what it learned, lists the folder again and
// only then closes the dialog and reports. Returns an empty string on success and on cancel,
// otherwise the text for the caller to show.
std::string Controller::DownloadFiles(const std::string& zDestination,
                                      const cDeviceDirList& zrDeviceFileList)
{
    // While an operation is marked as running, OnClosed does not treat a lost connection as an
    // idle one and leaves the telling to the operation.
    const cRunningOperation lRunning(*this, OPERATION_DOWNLOAD);
    if (!IsConnected())
        return TranslateText("Controller", CONNECTION_CLOSED_TEXT);

    const double lStartedAt = GetCurrentTime();
    cBatchReport lReport(cBatchReport::eKind::DOWNLOAD, zDestination);
    std::unique_ptr<cModalSession> lpSession = InitProgressDialogue(
        TranslateFormat("Controller", DOWNLOAD_TITLE_FORMAT, zDestination.c_str()));
    cWindowLink lLink(*this, lpSession.get(), mCurrentDirList.mDir);
    cWindowQuestions lQuestions(*this);
    cWindowProgress lProgress(*progressDlg);
    cDownloadBatch lBatch(lLink, lQuestions, lProgress, lReport);
    lBatch.Run(zDestination, zrDeviceFileList);
    // The folders' rows show their tree sizes once the shown folder is listed again.
    for (const auto& lSize : lBatch.GetFolderSizes())
        mKnownFolderSizes[lSize.first] = lSize.second;
    // Files fetched before a cancel or a failure are remembered too, since this runs whatever the
    // outcome of the batch.
    for (const cDownloadBatch::sFetched& lFile : lBatch.GetFetched())
        mLocalCopies.Remember(mIPAddressStr, lFile.mDevicePath, lFile.mLocalPath);
    // The Cancel that ended the walk is not meant for the listing below.
    lLink.ClearCancel();
    // The walk listed subfolders: the shown folder is listed again, rights included.
    GetDirectoryContents(lpSession.get(), zrDeviceFileList.mDir);
    // Asked before the dialog ends, because EndProgressDialogue activates the main window and
    // could change the answer.
    const bool lInUse = IsWindowInUse();
    EndProgressDialogue(lpSession);
    UpdateControls();
    ReportBatch(lReport, lStartedAt, lInUse);
    // A cancel gives no text, so the user gets no failure box for something they chose.
    return lReport.WasCancelled() ? "" : lReport.GetFailureText();
}

// Needs rows already built from the current listing, and looks each folder up by its device path,
// made from mDir and the entry's name.
void Controller::ShowKnownFolderSizes()
{
    for (sTableRow& lRow : mTableEntries)
    {
        const cDeviceFileInfo* lpEntry = lRow.mFileInfo.mpFileInfo;
        if (lpEntry == nullptr || !lpEntry->mIsDir)
            continue;
        const auto lKnown =
            mKnownFolderSizes.find(AppendPathComponent(mCurrentDirList.mDir, lpEntry->mName));
        // A size of 0 is shown, while a negative one leaves the row as it was built.
        if (lKnown != mKnownFolderSizes.end() && lKnown->second >= 0)
            lRow.mFolderSize = lKnown->second;
    }
    // Only the size column is announced as changed: with 5 rows, rows 0 to 4. An empty table would
    // give -1 as the last row, hence the check.
    if (!mTableEntries.empty())
        emit mpTableModel->dataChanged(
            mpTableModel->index(0, COLUMN_SIZE),
            mpTableModel->index(static_cast<int>(mTableEntries.size()) - 1, COLUMN_SIZE));
}
