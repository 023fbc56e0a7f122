// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "controller/WindowBatch.h"

#include "dialogs/MessageBox.h"
#include "dialogs/ProgressController.h"
#include "engine/ImportBatch.h"
#include "engine/ImportRemoval.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/Translation.h"
#include "net/Clock.h"
#include "net/LibraryFolder.h"
#include "records/ImportRecords.h"
#include "settings/Settings.h"
#include "toolkit/ModalSession.h"
#include "toolkit/OpenPanel.h"
#include "ui_MainWindow.h"

namespace
{
const char* const IMPORT_TITLE_FORMAT = QT_TRANSLATE_NOOP("Controller", "Importing to '%s'");
const char* const IMPORT_FAILED_TEXT = QT_TRANSLATE_NOOP("Controller", "Import failed");
const char* const LIBRARY_PANEL_TITLE =
    QT_TRANSLATE_NOOP("Controller", "Choose the library folder for imported recordings");
const char* const IMPORT_STATUS_SEPARATOR = "; ";
const char* const RECORDS_UNOPENED_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "The import records cannot be opened: %s");
} // namespace

std::string Controller::GetLibraryFolder() const
{
    // The leading "::" picks the free function; without it the name would find this member, which
    // takes no argument.
    return ::GetLibraryFolder(cSettings::Get().mLibraryPath);
}

void Controller::ChooseLibraryFolder()
{
    cOpenPanel lPanel;
    lPanel.SetCanChooseFiles(false);
    lPanel.SetCanChooseDirectories(true);
    lPanel.SetCanCreateDirectories(true);
    lPanel.SetTitle(TranslateText("Controller", LIBRARY_PANEL_TITLE));
    // The default folder may not be made yet: the panel starts where it will be.
    std::string lStartFolder = GetLibraryFolder();
    if (!IsLocalFolder(lStartFolder))
        lStartFolder = GetParentFolder(lStartFolder);
    if (lPanel.RunModal(lStartFolder, this) != cOpenPanel::OPEN_PANEL_OK ||
        lPanel.GetFilenames().empty())
        return;
    // Reached only with a folder chosen, so a cancelled panel leaves the old setting.
    // GetLibraryFolder() reads the setting at each call, so the next import uses the new folder.
    cSettings::Get().mLibraryPath = lPanel.GetFilenames().front();
}

void Controller::OpenImportRecords()
{
    // One database for every device, kept open from the first connection on: an import that
    // connects again meanwhile goes on with the same records.
    if (mpImportRecords != nullptr && mpImportRecords->IsOpen())
        return;
    // After a failed open the object stays here unopened, so the next call gets past the check
    // above, replaces it and tries again.
    mpImportRecords = std::make_unique<cImportRecords>();
    const std::string lFailure = mpImportRecords->Open(cImportRecords::GetDefaultPath());
    // Success clears the text of an earlier failure; ImportRecordings() goes on only while this is
    // empty.
    mRecordsFailure =
        lFailure.empty() ? ""
                         : TranslateFormat("Controller", RECORDS_UNOPENED_FORMAT, lFailure.c_str());
}

void Controller::MarkImportedRows()
{
    if (mpImportRecords == nullptr || !mpImportRecords->IsOpen() || mpSocket == nullptr)
        return;
    // A lookup that fails (another window's import holds the records) leaves that row and
    // the rest unmarked at once: the import tells why, not each row after a wait.
    bool lReadable = true;
    for (sTableRow& lrRow : mTableEntries)
    {
        const cClientProtocol::cDeviceFileInfo* lpEntry = lrRow.mFileInfo.mpFileInfo;
        // Cleared before the skip below, so folders and the rows after a failed lookup don't keep
        // an old mark.
        lrRow.mImported = false;
        if (!lReadable || lpEntry == nullptr || lpEntry->mIsDir)
            continue;
        const sRecordKey lKey = MakeRecordKey(mpSocket->mServerID, mCurrentDirList.mDir,
                                              lpEntry->mName, lpEntry->mSize, lpEntry->mDate);
        // The call returns an error text, empty on success, and puts its answer in mImported. If
        // the third of five rows fails, rows four and five are only cleared, not looked up.
        lReadable = mpImportRecords->IsImported(lKey, lrRow.mImported).empty();
    }
}

void Controller::OnImportButton(bool zFetchDeleted)
{
    if (!IsConnected())
        return;
    // An empty text stands for a cancelled import as well as one without failures, so neither
    // brings up the box.
    const std::string lError = ImportRecordings(zFetchDeleted);
    if (!lError.empty())
        MessageBox(TranslateText("Controller", IMPORT_FAILED_TEXT), lError, MESSAGE_OK);
}

std::string Controller::ImportRecordings(bool zFetchDeleted)
{
    // Lives until the function returns, so the early returns below also end the operation.
    const cRunningOperation lRunning(*this, OPERATION_IMPORT);
    if (!IsConnected())
        return TranslateText("Controller", CONNECTION_CLOSED_TEXT);
    OpenImportRecords();
    // Past this check the records are open, which the dereferences of mpImportRecords below rely
    // on.
    if (!mRecordsFailure.empty())
        return mRecordsFailure;

    const double lStartedAt = GetCurrentTime();
    sImportOptions lOptions;
    lOptions.mLibrary = GetLibraryFolder();
    lOptions.mDeviceAddress = mIPAddressStr;
    lOptions.mFetchDeleted = zFetchDeleted;
    // Folders selected are imported alone; otherwise the whole device.
    cDeviceDirList lSelection;
    lSelection.mDir = mCurrentDirList.mDir;
    // Selected files are passed over: two files and one folder import just that folder, while two
    // files alone leave the list empty and so import the whole device.
    for (const int lRow : GetSelectedRows())
    {
        const cClientProtocol::cDeviceFileInfo* lpEntry = GetRowEntry(lRow);
        if (lpEntry != nullptr && lpEntry->mIsDir)
            lSelection.mFile.push_back(*lpEntry);
    }
    // A copy, because connecting again during the import can fill mCurrentDirList anew.
    const std::string lShownFolder = mCurrentDirList.mDir;
    std::unique_ptr<cModalSession> lpSession = InitProgressDialogue(
        TranslateFormat("Controller", IMPORT_TITLE_FORMAT, lOptions.mLibrary.c_str()));
    cWindowLink lLink(*this, lpSession.get(), lShownFolder);
    cWindowQuestions lQuestions(*this);
    cWindowProgress lProgress(*progressDlg);
    // The batch and the removal further down work through the same link, questions, progress and
    // records.
    cImportBatch lBatch(lLink, lQuestions, lProgress, *mpImportRecords, lOptions);
    if (lSelection.mFile.empty())
        lBatch.RunWholeDevice();
    else
        lBatch.Run(lSelection);
    // Done after a cancelled batch too, so files already fetched are known as local copies; a
    // later drag of those rows can then offer them as file URLs.
    for (const sImportFile& lFile : lBatch.GetFetched())
        mLocalCopies.Remember(mIPAddressStr, lFile.mDevicePath, lFile.mLocalPath);
    // The removal checks each file again and asks first; it refuses after any failure.
    std::string lStatus = lBatch.GetStatusText();
    std::vector<std::string> lRemovalLines;
    if (cSettings::Get().mRemoveImported && !lBatch.WasCancelled())
    {
        cImportRemoval lRemoval(lLink, lQuestions, lProgress, *mpImportRecords);
        lRemoval.Run(lBatch, false);
        // A refusal takes the place of the removal's own status after the "; ", and no item lines
        // are reported.
        const bool lRefused = !lRemoval.GetRefusal().empty();
        lStatus +=
            IMPORT_STATUS_SEPARATOR + (lRefused ? lRemoval.GetRefusal() : lRemoval.GetStatusText());
        if (!lRefused)
            lRemovalLines = lRemoval.GetItemLines();
    }
    // Comes before the folder is read again, so that a cancel meant for the import doesn't carry
    // over to that listing.
    lLink.ClearCancel();
    // The shown folder's rows show what is imported now.
    GetDirectoryContents(lpSession.get(), lShownFolder);
    // Read while the progress dialog is still up, since ending it may change the answer;
    // ReportBatch() gets the earlier state.
    const bool lInUse = IsWindowInUse();
    EndProgressDialogue(lpSession);
    UpdateControls();
    ReportBatch(lBatch.GetReport(), lStartedAt, lInUse, lStatus, lRemovalLines);
    // Only the batch's failures are returned; a refused removal shows in the status alone.
    return lBatch.GetReport().WasCancelled() ? "" : lBatch.GetReport().GetFailureText();
}
