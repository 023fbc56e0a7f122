// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/FileTableModel.h"
#include "controller/TableRows.h"
#include "engine/DeviceLink.h"
#include "local/LocalCopies.h"
#include "net/DeviceConnection.h"
#include "protocol/NetworkNumbers.h"

#include <QList>
#include <QMainWindow>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Discover;
class BatchSummary;
class cBatchReport;
class cImportRecords;
class ProgressController;
class QMenu;
class cModalSession;
class cRowsDrag;
class QUrl;
class cStopSignals;
namespace Ui
{
class MainWindow;
}

// What the window waits for on the user's behalf; a quit asks before it stops one.
enum eOperation
{
    OPERATION_NONE,
    OPERATION_CONNECT,
    OPERATION_LISTING,
    OPERATION_DOWNLOAD,
    OPERATION_UPLOAD,
    OPERATION_DELETE,
    OPERATION_CREATE_FOLDER,
    OPERATION_RENAME,
    OPERATION_IMPORT,
};

// The main window: connects to a device, shows one of its folders, and waits for the device
// without ever blocking the window. Split by concern: ControllerLifecycle, ControllerConnection,
// ControllerBrowser, ControllerDownload, ControllerUpload, ControllerImport, ControllerEdit,
// ControllerDragDrop.
class Controller : public QMainWindow, public cConnectionHooks
{
    Q_OBJECT

  public:
    using cDeviceDirList = cClientProtocol::cDeviceDirList;

    explicit Controller(QWidget* zpParent = nullptr);
    ~Controller() override;

    // Lifecycle.
    void applicationDidFinishLaunching();
    // Saves the settings, then disconnects and waits; answers 1 (terminate now).
    int applicationShouldTerminate();
    void changeTransparency(float zOpacity);
    // A normal termination asked from outside (SIGTERM, SIGINT): every wait ends as failed,
    // dialogs close as cancelled, then the window closes, which saves and disconnects.
    void RequestQuit();
    // SIGINT and SIGTERM ask for RequestQuit from the event loop, until this window goes.
    bool QuitOnStopSignals();
    // Marks what runs for its scope, for the question a quit asks meanwhile. An operation run
    // inside another (the listing after a delete) leaves the outer one named.
    class cRunningOperation
    {
      public:
        cRunningOperation(Controller& zrController, eOperation zOperation);
        ~cRunningOperation();
        cRunningOperation(const cRunningOperation&) = delete;
        cRunningOperation& operator=(const cRunningOperation&) = delete;

      private:
        Controller& mrController;
        bool mIsOuter;
    };

    // Connection.
    bool IsConnected() const;
    std::string GetLastError() const;
    // Why a running transfer failed: the client's text, else the socket's; a device that just
    // closed the connection leaves both empty, and that must not read as success.
    std::string GetTransferFailure() const;
    int32_t SendBytes(const uint8_t* zpData, int32_t zLength);
    bool ConnectDevice(const std::string& zPath);
    bool ConnectDevice();
    // Closes the connection with the text in the status line ("" for the default text).
    bool DisconnectDevice(const std::string& zText);
    // Ends the client's operation as failed, then closes the connection.
    bool DisconnectDevice();
    void OnConnectButton();
    std::unique_ptr<cModalSession> InitProgressDialogue(const std::string& zTitle);
    void EndProgressDialogue(std::unique_ptr<cModalSession>& zrpSession);
    int CheckForReply(cModalSession* zpSession);
    int WaitForReply();
    // The protocol cannot stop a command: the connection is dropped and made again, showing
    // zFolder. A reconnect whose own listing is cut off the same way only disconnects.
    void ReconnectToFolder(const std::string& zFolder);

    // Browser.
    // True when the folder was listed.
    bool SetCurrentDirectory(std::string zPath);
    bool GetDirectoryContents(cModalSession* zpSession, const std::string& zPath);
    bool GetDirectoryContents(cModalSession* zpSession, const std::string& zPath,
                              cDeviceDirList* zpDirList);
    // The listing's outcome: REPLY_DONE, REPLY_FAILED, REPLY_CANCELLED (the list is left
    // empty, or the connection was made again when the reply never came), or REPLY_REFUSED
    // with the client's reason in zrRefusal.
    int ReadDirectory(cModalSession* zpSession, const std::string& zPath, cDeviceDirList* zpDirList,
                      std::string& zrRefusal);
    void UpdateControls();
    void SetStatusText(const std::string& zText);
    void SetDirectoryText(const std::string& zPath);
    void OnBackButton();
    void OnTableViewDoubleClick(int zRow);
    void OpenSelectedFolder();
    // Enter: the one selected row as a double-click takes it (a folder opens, a file comes down).
    void ActivateSelectedRow();
    // Lists the current folder again; the rows selected before stay selected by name.
    void OnRefreshButton();
    // Folders before files under every sort, or among them by the column; the rows follow now.
    void SetFoldersFirst(bool zOn);
    // Selects the rows of those names (exactly as listed) alone, the first of them current and
    // in sight.
    void SelectRowsByName(const std::vector<std::string>& zrNames);

    // Download (ControllerDownload.cpp).
    void OnDownloadButton();
    // The selected rows into a folder the user chooses, or, unless zAskForFolder, into the last
    // download folder while it is still there.
    void DownloadSelectedRows(bool zAskForFolder);
    // "" when the user chose none.
    std::string ChooseDownloadFolder();
    std::string DownloadFiles(const std::string& zDestination,
                              const cDeviceDirList& zrDeviceFileList);
    // Tree sizes the sizing step found, by device folder path, while the shown folder lists
    // those folders as it did (ForgetChangedFolderSizes).
    std::map<std::string, int64_t> mKnownFolderSizes;
    // The shown folder's rows take the tree sizes known for them.
    void ShowKnownFolderSizes();
    // The selected rows worth downloading, as a list of the current folder.
    cDeviceDirList GetSelectedDownloadList() const;

    // Upload (ControllerUpload.cpp).
    void OnUploadButton();
    std::string UploadFiles(const std::vector<std::string>& zrFiles,
                            const std::string& zrDevicePath);

    // The end of a batch (ControllerReport.cpp): the status line, the summary window when
    // something was passed over, and a desktop notification when the user is elsewhere and
    // the batch took a while. A cancelled batch gets the status line alone; nothing is told
    // when the program is ending.
    void ReportBatch(const cBatchReport& zrReport, double zStartedAt, bool zWasInUse);
    // The same with a status text of the job's own (the import's counts), and lines of a step
    // after it (the removal's) in the summary, which then shows.
    void ReportBatch(const cBatchReport& zrReport, double zStartedAt, bool zWasInUse,
                     const std::string& zStatus, const std::vector<std::string>& zrMoreLines);
    // The user works in this window or one of its dialogs.
    bool IsWindowInUse() const;

    // Import (ControllerImport.cpp).
    // Imports the selected folders, or the whole device when none is selected, into the
    // library; with zFetchDeleted again what the user deleted there.
    void OnImportButton(bool zFetchDeleted);
    // The report's failure text; "" when it went through or was cancelled.
    std::string ImportRecordings(bool zFetchDeleted);
    // The folder the user chose, else the default one.
    std::string GetLibraryFolder() const;
    void ChooseLibraryFolder();
    // The records, opened at the first connection; the status line tells when they cannot be.
    void OpenImportRecords();
    // The shown rows say whether the records hold them.
    void MarkImportedRows();

    // Delete and create folder (ControllerEdit.cpp).
    void OnDeleteButton();
    void OnCreateFolderButton();
    // Gives the one selected entry the name the user types, cut and made ASCII as a new
    // folder's name is.
    void OnRenameButton();

    // Drag and drop (ControllerDragDrop.cpp).
    // Lets the table take dropped files and give its rows to other programs.
    void RegisterForDraggedTypes();
    bool validateDrop(const QMimeData* zpData);
    bool acceptDrop(const QMimeData* zpData);
    // The rows' offers to save them where they are dropped, and their local copies when every
    // row has one (owned by the drag); null when nothing is worth dragging.
    QMimeData* writeRowsWithIndexes(const std::vector<int>& zrRows);
    // The drag zpDrag was dropped where zWhere names (a local path or a URL), as a target of
    // KDE's archive-extract drag tells over the session bus; it has its reply at once, and the
    // download, or the refusal, follows from the event loop.
    void AcceptDndExtract(const cRowsDrag* zpDrag, const std::string& zWhere);
    // The reply to a drop target that asks for the dragged rows, given what it wrote in place
    // of the offered name zName (a file URL, or "" before the drop). The target gets it at
    // once; the download into the named folder, or the refusal, follows from the event loop.
    char AcceptDirectSave(const std::string& zAnswer, const std::string& zName);
    // Downloads the selection into the folder; the local paths of the entries that arrived.
    std::vector<std::string>
    namesOfPromisedFilesDroppedAtDestination(const std::string& zDestination);

    // The connection's hooks: the progress dialog's cancel and lines, the status line, the rows.
    bool IsCancelled() const override;
    void ShowConnectWait(const std::string& zLine, const std::string& zCount) override;
    void ShowSilence(int zSeconds) override;
    void ShowStatus(const std::string& zText) override;
    void OnClosing(const std::string& zText) override;
    void OnClosed(bool zAsked) override;

  protected:
    void closeEvent(QCloseEvent* zpEvent) override;
    void changeEvent(QEvent* zpEvent) override;

  private:
    // A quit the user asked for while an operation runs: true once they chose to stop it (or
    // the program is ending anyway).
    bool ConfirmQuit();
    // The settings file kept its old values: said on standard error, and in a box unless a
    // signal ends the program.
    void TellSettingsNotSaved(const std::string& zFailure);
    void ConnectControls();
    void NameToolBarParts();
    void ConnectActions();
    void AddKeyboardShortcuts();
    void AddRowsMenu();
    // The table first, then the buttons in their row; the opacity slider is no stop of Tab.
    void SetTabOrder();
    // The opacity slider only while the window system shows what it does.
    void ShowOpacityWhereItShows();
    void ShowAbout();
    // "Disconnected from 'NAME': reason", for a connection lost while idle.
    std::string MakeDisconnectedText() const;
    // Rows for the current listing, sorted by the header's order, or by type when zByType
    // (which the header then shows).
    void RebuildTableRows(bool zByType);
    // The rows in the header's order, folders first when the view says so.
    void SortShownRows();
    void ClearTableRows();
    void sortDescriptorsDidChange();
    std::vector<int> GetSelectedRows() const;
    std::vector<std::string> GetSelectedNames() const;
    // A new listing of the shown folder keeps the tree sizes of the folders it lists as before;
    // any other listing has none of them.
    void ForgetChangedFolderSizes(const cDeviceDirList& zrBefore);
    // The entry a row shows; null outside the rows.
    const cClientProtocol::cDeviceFileInfo* GetRowEntry(int zRow) const;
    void UpdateWindowTitle();
    // File URLs of the local copies of every entry, or none when one of them has none.
    QList<QUrl> GetLocalCopyUrls(const cDeviceDirList& zrList) const;
    // The drag's target had its time: when it took nothing, the status line says what to do.
    void EndRowsDrag();

    std::unique_ptr<Ui::MainWindow> mpUi;

  public:
    ProgressController* progressDlg = nullptr;
    // The last batch's list of what was passed over, renamed or converted; not modal.
    BatchSummary* mpBatchSummary = nullptr;
    // The connection to the device; its client once the window has started.
    cDeviceConnection mConnection{*this};
    cSocketClientProtocol* mpSocket = nullptr;
    std::vector<sTableRow> mTableEntries;
    std::unique_ptr<Discover> discover;
    cDeviceDirList mCurrentDirList;
    // The connection's own, under the names the window has always used.
    std::string& mIPAddressStr = mConnection.mAddress;
    int32_t& mPortNumber = mConnection.mPort;
    std::string& mDeviceName = mConnection.mDeviceName;
    sWaitBounds& mWaitBounds = mConnection.mWaitBounds;

  private:
    cFileTableModel* mpTableModel = nullptr;
    // The rows' context menu: the window's own actions for what is selected.
    QMenu* mpRowsMenu = nullptr;
    std::unique_ptr<cStopSignals> mpStopSignals;
    bool mTerminated = false;
    eOperation mRunningOperation = OPERATION_NONE;
    // The quit came from a signal: nobody may be there to answer a box.
    bool mQuitBySignal = false;
    bool mReconnecting = false;
    // A listing for SetCurrentDirectory is under way: its rows are sorted by type.
    bool mSortListingByType = false;
    // The user sorted by a header: listings keep that order from then on.
    bool mSortPickedByUser = false;
    // The rows selected when the rows of this folder went: a new listing of it selects them.
    std::string mKeptFolder;
    std::vector<std::string> mKeptSelection;
    // The last drag of the rows, until its target had its time (a child of this window).
    cRowsDrag* mpRowsDrag = nullptr;
    // Files downloaded in this run, for drags of their rows.
    cLocalCopies mLocalCopies;
    // What was imported from which device; why it could not be opened ("" when open).
    std::unique_ptr<cImportRecords> mpImportRecords;
    std::string mRecordsFailure;
};
