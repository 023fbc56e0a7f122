// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "controller/WindowBatch.h"
#include "dialogs/CreateFolderController.h"
#include "dialogs/MessageBox.h"
#include "dialogs/ProgressController.h"
#include "engine/DeviceDelete.h"
#include "engine/DeviceEdits.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "net/Quitting.h"
#include "toolkit/ModalSession.h"
#include "ui_MainWindow.h"

#include <functional>

namespace
{
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;

const char* const EDIT_EXISTS_TITLE = QT_TRANSLATE_NOOP("Controller", "File already exists");
const char* const EDIT_RENAME_FAILED_TITLE = QT_TRANSLATE_NOOP("Controller", "Rename Failed");

std::string MakeDeleteQuestion(int zCount, bool zOneFolder, const std::string& zDevice,
                               const std::string& zFolder)
{
    if (zCount == 1 && zOneFolder)
        return TranslateFormat(
            "Controller",
            QT_TRANSLATE_NOOP("Controller",
                              "Are you sure you want to delete this folder from '%s:/%s'?  "
                              "This operation cannot be undone."),
            zDevice.c_str(), zFolder.c_str());
    if (zCount == 1)
        return TranslateFormat(
            "Controller",
            QT_TRANSLATE_NOOP("Controller",
                              "Are you sure you want to delete this file from '%s:/%s'?  "
                              "This operation cannot be undone."),
            zDevice.c_str(), zFolder.c_str());
    return TranslateFormat(
        "Controller",
        QT_TRANSLATE_NOOP("Controller", "Are you sure you want to delete %d files from '%s:/%s'?  "
                                        "This operation cannot be undone."),
        zCount, zDevice.c_str(), zFolder.c_str());
}

// The name typed in the folder-name dialog, "" when cancelled; a rename starts from the
// entry's name.
std::string AskNewFolderName(QWidget& zrParent, const std::string* zpOldName = nullptr,
                             bool zIsFolder = true)
{
    if (IsQuitting())
        return "";
    CreateFolderController lDialog(&zrParent);
    if (zpOldName != nullptr)
        lDialog.AskForNewName(*zpOldName, zIsFolder);
    lDialog.exec();
    const std::string lName = lDialog.GetFolderName();
    // The dialog's loop is over; its window goes and the main window takes the keyboard back.
    lDialog.hide();
    zrParent.activateWindow();
    return lName;
}

// Runs the engine's commands on the shown folder zFolder under the progress dialog, titled
// with an English text translated here.
void RunUnderProgress(Controller& zrController, eOperation zOperation, const char* zpTitle,
                      const std::string& zFolder,
                      const std::function<void(cDeviceLink&, cBatchProgress&)>& zRun)
{
    const Controller::cRunningOperation lRunning(zrController, zOperation);
    std::unique_ptr<cModalSession> lpSession =
        zrController.InitProgressDialogue(TranslateText("Controller", zpTitle));
    cWindowLink lLink(zrController, lpSession.get(), zFolder);
    cWindowProgress lProgress(*zrController.progressDlg);
    zRun(lLink, lProgress);
    zrController.EndProgressDialogue(lpSession);
}
} // namespace

void Controller::OnDeleteButton()
{
    if (!IsConnected())
        return;
    const std::vector<int> lRows = GetSelectedRows();
    const int lCount = static_cast<int>(lRows.size());
    if (lCount <= 0)
    {
        MessageBox(tr("No files selected").toStdString(),
                   tr("Please select the files you wish to delete").toStdString(), MESSAGE_OK);
        return;
    }
    const std::string lFolder = mCurrentDirList.mDir;
    // Names are taken now: a connection lost during a wait drops the rows.
    std::vector<std::string> lNames;
    for (const int lRow : lRows)
    {
        const cDeviceFileInfo* lpEntry =
            mTableEntries[static_cast<size_t>(lRow)].mFileInfo.mpFileInfo;
        if (lpEntry != nullptr)
            lNames.push_back(lpEntry->mName);
    }
    const cDeviceFileInfo* lpFirst =
        mTableEntries[static_cast<size_t>(lRows.front())].mFileInfo.mpFileInfo;
    std::string lQuestion = MakeDeleteQuestion(lCount, lpFirst != nullptr && lpFirst->mIsDir,
                                               ShownName(mDeviceName), ShownName(lFolder));
    // "this file" is the one named above the question.
    if (lCount == 1 && lpFirst != nullptr)
        lQuestion = "'" + ShownName(lpFirst->mName) + "'\n\n" + lQuestion;
    if (AskToConfirm(tr("Delete files").toStdString(), lQuestion, tr("&Delete").toStdString()) == 0)
        return;
    // Socket reports go on while the box is up: the connection may have gone meanwhile.
    if (!IsConnected())
        return;
    cDeviceDelete lDelete(lFolder, lNames);
    RunUnderProgress(
        *this, OPERATION_DELETE, QT_TRANSLATE_NOOP("Controller", "Deleting files"), lFolder,
        [&](cDeviceLink& zrLink, cBatchProgress& zrProgress) { lDelete.Send(zrLink, zrProgress); });
    // Only refusals: the other entries went, and the folder shows what is left.
    if (lDelete.GetFailure().empty())
    {
        mpUi->tableView->clearSelection();
        if (SetCurrentDirectory(lFolder) && !lNames.empty())
        {
            lDelete.Judge(mCurrentDirList);
            SetStatusText(lDelete.GetStatusText());
        }
    }
    const std::string lReport = lDelete.GetFailureText();
    if (!lReport.empty())
        MessageBox(tr("Delete failed").toStdString(), lReport, MESSAGE_OK);
}

void Controller::OnCreateFolderButton()
{
    if (!IsConnected())
        return;
    std::string lError;
    const std::string lTyped = AskNewFolderName(*this);
    // Socket reports go on while the dialog is up: the connection may have gone meanwhile.
    if (lTyped.empty() || !IsConnected())
        return;
    const std::string lFolder = mCurrentDirList.mDir;
    cNewDeviceFolder lNew(lFolder, lTyped);
    // The command went to the device.
    bool lMade = false;
    // Nothing of the typed name survived the ASCII form: nothing to make, nothing to say.
    if (!lNew.GetName().empty())
    {
        if (lNew.Check(mCurrentDirList))
            RunUnderProgress(
                *this, OPERATION_CREATE_FOLDER, QT_TRANSLATE_NOOP("Controller", "Creating Folder"),
                lFolder, [&](cDeviceLink& zrLink, cBatchProgress&) { lMade = lNew.Send(zrLink); });
        if (lNew.GetOutcome() == eEditOutcome::TAKEN)
            MessageBox(tr(EDIT_EXISTS_TITLE).toStdString(), lNew.GetText(), MESSAGE_OK);
        else if (!lMade)
            lError = lNew.GetText();
    }
    if (lError.empty())
    {
        mpUi->tableView->clearSelection();
        if (SetCurrentDirectory(lFolder) && lMade)
        {
            lNew.Judge(mCurrentDirList);
            SetStatusText(lNew.GetText());
        }
    }
    else
        MessageBox(tr("Create Folder Failed").toStdString(), lError, MESSAGE_OK);
}

void Controller::OnRenameButton()
{
    if (!IsConnected())
        return;
    const std::vector<int> lRows = GetSelectedRows();
    const cDeviceFileInfo* lpEntry =
        lRows.size() == 1 ? mTableEntries[static_cast<size_t>(lRows.front())].mFileInfo.mpFileInfo
                          : nullptr;
    if (lpEntry == nullptr)
    {
        MessageBox(tr("Select one item to rename").toStdString(),
                   tr("Please select the one file or folder you wish to rename").toStdString(),
                   MESSAGE_OK);
        return;
    }
    // The dialog lets socket reports in: the entry may go with the connection meanwhile.
    const std::string lOldName = lpEntry->mName;
    const bool lIsFolder = lpEntry->mIsDir;
    const std::string lTyped = AskNewFolderName(*this, &lOldName, lIsFolder);
    if (lTyped.empty() || lTyped == lOldName || !IsConnected())
        return;
    const std::string lFolder = mCurrentDirList.mDir;
    cDeviceRename lRename(lFolder, lOldName, lTyped);
    bool lSent = lRename.Check(mCurrentDirList, lIsFolder);
    if (lRename.GetOutcome() == eEditOutcome::TAKEN)
    {
        MessageBox(tr(EDIT_EXISTS_TITLE).toStdString(), lRename.GetText(), MESSAGE_OK);
        return;
    }
    if (lSent && lRename.ChangesName())
        RunUnderProgress(
            *this, OPERATION_RENAME, QT_TRANSLATE_NOOP("Controller", "Renaming"), lFolder,
            [&](cDeviceLink& zrLink, cBatchProgress&) { lSent = lRename.Send(zrLink); });
    if (lSent)
    {
        SetCurrentDirectory(lFolder);
        // The device answers nothing: the listing shows whether it did it.
        if (IsConnected())
            lRename.Judge(mCurrentDirList);
        if (lRename.GetOutcome() == eEditOutcome::DONE)
        {
            SelectRowsByName({lRename.GetName()});
            if (lRename.ChangesName())
                SetStatusText(lRename.GetText());
        }
    }
    if (!lSent || lRename.GetOutcome() == eEditOutcome::NOT_DONE)
        MessageBox(tr(EDIT_RENAME_FAILED_TITLE).toStdString(), lRename.GetText(), MESSAGE_OK);
}
