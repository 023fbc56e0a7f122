// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "audio/UploadFile.h"
#include "dialogs/CreateFolderController.h"
#include "dialogs/MessageBox.h"
#include "dialogs/ProgressController.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "net/Quitting.h"
#include "protocol/DirListIndex.h"
#include "toolkit/ModalSession.h"
#include "ui_MainWindow.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace
{
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;
using cDeviceDirList = cClientProtocol::cDeviceDirList;

const char* const EDIT_DOT_NAME_TEXT =
    QT_TRANSLATE_NOOP("Controller", "%s - is not a valid folder name");
const char* const EDIT_SLASH_TEXT =
    QT_TRANSLATE_NOOP("Controller", "%s - a folder name cannot hold '/'");
const char* const EDIT_EXISTS_TITLE = QT_TRANSLATE_NOOP("Controller", "File already exists");
const char* const EDIT_EXISTS_TEXT = QT_TRANSLATE_NOOP(
    "Controller", "A file or folder called '%s' already exists.  Please try another name.");
const char* const EDIT_RENAME_FAILED_TITLE = QT_TRANSLATE_NOOP("Controller", "Rename Failed");
const char* const EDIT_DELETED_ONE_FORMAT = QT_TRANSLATE_NOOP("Controller", "Deleted '%s'");
const char* const EDIT_NOT_DELETED_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "'%s' was not deleted: the device still lists it");
const char* const EDIT_DELETED_ALL_FORMAT = QT_TRANSLATE_NOOP("Controller", "Deleted %d items");
const char* const EDIT_DELETED_SOME_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "Deleted %d of %d items; the device still lists the others");
const char* const EDIT_CREATED_FORMAT = QT_TRANSLATE_NOOP("Controller", "Created folder '%s'");
const char* const EDIT_NOT_CREATED_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "The device did not create the folder '%s'");
const char* const EDIT_RENAMED_FORMAT = QT_TRANSLATE_NOOP("Controller", "Renamed '%s' to '%s'");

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

// What one run of deletes left to say: the failure that stopped it, and the entries the
// client would not send.
struct sDeleteOutcome
{
    std::string mFailure;
    std::vector<std::string> mRefused;
};

// Sends one del command per path and waits for each; a path left out (a row without an
// entry) still counts, and a refused one is passed over.
sDeleteOutcome DeleteEntries(Controller& zrController,
                             const std::vector<std::optional<std::string>>& zrPaths)
{
    const Controller::cRunningOperation lRunning(zrController, OPERATION_DELETE);
    std::unique_ptr<cModalSession> lpSession = zrController.InitProgressDialogue(
        TranslateText("Controller", QT_TRANSLATE_NOOP("Controller", "Deleting files")));
    sDeleteOutcome lOutcome;
    const int lCount = static_cast<int>(zrPaths.size());
    for (int lIndex = 0; lIndex < lCount; ++lIndex)
    {
        if (!zrPaths[static_cast<size_t>(lIndex)])
            continue;
        const std::string lRefusal =
            zrController.mpSocket->Delete(*zrPaths[static_cast<size_t>(lIndex)]);
        if (!lRefusal.empty())
        {
            lOutcome.mRefused.push_back(lRefusal);
            continue;
        }
        int lReply = REPLY_WAITING;
        do
        {
            const float lFraction =
                (zrController.mpSocket->GetProgress() + static_cast<float>(lIndex)) /
                static_cast<float>(lCount);
            const std::string lStep = TranslateFormat(
                "Controller", QT_TRANSLATE_NOOP("Controller", "File %d of %d"), lIndex + 1, lCount);
            zrController.progressDlg->SetProgress(lStep, lFraction);
            lReply = zrController.CheckForReply(lpSession.get());
        } while (lReply == REPLY_WAITING);
        if (lReply == REPLY_FAILED)
        {
            lOutcome.mFailure = zrController.GetTransferFailure();
            break;
        }
    }
    zrController.EndProgressDialogue(lpSession);
    return lOutcome;
}

// Empty when the name may be sent as a new folder; otherwise why it may not. Commands carry
// names unescaped, and a folder name must stay one folder inside the current one.
std::string CheckNewFolderName(const std::string& zName)
{
    if (zName == "." || zName == "..")
        return TranslateFormat("Controller", EDIT_DOT_NAME_TEXT, zName.c_str());
    if (zName.find('/') != std::string::npos)
        return TranslateFormat("Controller", EDIT_SLASH_TEXT, zName.c_str());
    return cClientProtocol::GetUnsendableRefusal(zName);
}

bool HasEntryNamed(const cDeviceDirList& zrList, const std::string& zName)
{
    return cDirListIndex(zrList).Find(zName) != nullptr;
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

// Sends one command that the device does not answer and waits until it has gone: "" then,
// else why it did not. The title is an English text, translated here.
std::string SendEditCommand(Controller& zrController, eOperation zOperation, const char* zpTitle,
                            const std::function<std::string()>& zSend)
{
    const Controller::cRunningOperation lRunning(zrController, zOperation);
    std::unique_ptr<cModalSession> lpSession =
        zrController.InitProgressDialogue(TranslateText("Controller", zpTitle));
    std::string lError = zSend();
    int lReply = lError.empty() ? REPLY_WAITING : REPLY_REFUSED;
    while (lReply == REPLY_WAITING)
        lReply = zrController.CheckForReply(lpSession.get());
    if (lReply == REPLY_FAILED)
        lError = zrController.GetTransferFailure();
    zrController.EndProgressDialogue(lpSession);
    return lError;
}

std::string MakeDeviceFolder(Controller& zrController, const std::string& zPath)
{
    return SendEditCommand(zrController, OPERATION_CREATE_FOLDER,
                           QT_TRANSLATE_NOOP("Controller", "Creating Folder"),
                           [&] { return zrController.mpSocket->MakeDirectory(zPath); });
}

// The entry of exactly that name (a listing may hold names that differ only in case).
const cDeviceFileInfo* FindExactly(const cDeviceDirList& zrList, const std::string& zName)
{
    const auto lFound =
        std::find_if(zrList.mFile.begin(), zrList.mFile.end(),
                     [&zName](const cDeviceFileInfo& zrEntry) { return zrEntry.mName == zName; });
    return lFound != zrList.mFile.end() ? &*lFound : nullptr;
}

// The device answers no edit command: what the folder lists afterwards is what it did.
std::string MakeDeletedText(const cDeviceDirList& zrList, const std::vector<std::string>& zrNames)
{
    const int lCount = static_cast<int>(zrNames.size());
    const int lGone = static_cast<int>(std::count_if(
        zrNames.begin(), zrNames.end(),
        [&zrList](const std::string& zName) { return FindExactly(zrList, zName) == nullptr; }));
    if (lCount == 1)
        return TranslateFormat("Controller",
                               lGone == 1 ? EDIT_DELETED_ONE_FORMAT : EDIT_NOT_DELETED_FORMAT,
                               ShownName(zrNames.front()).c_str());
    if (lGone == lCount)
        return TranslateFormat("Controller", EDIT_DELETED_ALL_FORMAT, lCount);
    return TranslateFormat("Controller", EDIT_DELETED_SOME_FORMAT, lGone, lCount);
}

// Another entry already has the name in some letter case; the entry itself may change case.
bool IsNameTakenBesides(const cDeviceDirList& zrList, const std::string& zName,
                        const cDeviceFileInfo& zrEntry)
{
    for (const cDeviceFileInfo* lpFound : cDirListIndex(zrList).FindAll(zName))
        if (lpFound != &zrEntry)
            return true;
    return false;
}

// The new name as it would be sent (every typed character leaves at least one): a folder's
// as a new folder's, a file's as an upload's, so the extension stays whole. The refusal to
// say when it cannot be sent, "" for none.
std::string MakeNewName(const std::string& zTyped, bool zIsFolder, std::string& zrName)
{
    // A name holding "/" is refused as typed, never taken apart as a path.
    const bool lHasExtension = !zIsFolder && zTyped.find('/') == std::string::npos &&
                               GetFileNameNoExtension(zTyped) != zTyped;
    zrName = lHasExtension
                 ? MakeDeviceFileName(GetFileNameNoExtension(zTyped), GetFileExtension(zTyped))
                 : MakeDeviceBaseName(zTyped);
    return CheckNewFolderName(zrName);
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
    // Paths are taken now: a connection lost during a wait drops the rows.
    std::vector<std::optional<std::string>> lPaths;
    std::vector<std::string> lNames;
    for (const int lRow : lRows)
    {
        const cDeviceFileInfo* lpEntry =
            mTableEntries[static_cast<size_t>(lRow)].mFileInfo.mpFileInfo;
        lPaths.push_back(lpEntry != nullptr
                             ? std::optional(AppendPathComponent(lFolder, lpEntry->mName))
                             : std::nullopt);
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
    const sDeleteOutcome lOutcome = DeleteEntries(*this, lPaths);
    // Only refusals: the other entries went, and the folder shows what is left.
    if (lOutcome.mFailure.empty())
    {
        mpUi->tableView->clearSelection();
        if (SetCurrentDirectory(lFolder) && !lNames.empty())
            SetStatusText(MakeDeletedText(mCurrentDirList, lNames));
    }
    const std::string lReport = MakeItemReport(lOutcome.mFailure, lOutcome.mRefused);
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
    const std::string lName = MakeDeviceBaseName(lTyped);
    const std::string lFolder = mCurrentDirList.mDir;
    const std::string lPath = AppendPathComponent(lFolder, lName);
    // The command went to the device.
    bool lMade = false;
    // Nothing of the typed name survived the ASCII form: nothing to make, nothing to say.
    if (!lName.empty())
    {
        lError = CheckNewFolderName(lName);
        if (lError.empty() && HasEntryNamed(mCurrentDirList, lName))
            MessageBox(tr(EDIT_EXISTS_TITLE).toStdString(),
                       TranslateFormat("Controller", EDIT_EXISTS_TEXT, lPath.c_str()), MESSAGE_OK);
        else if (lError.empty())
        {
            lError = MakeDeviceFolder(*this, lPath);
            lMade = lError.empty();
        }
    }
    if (lError.empty())
    {
        mpUi->tableView->clearSelection();
        if (SetCurrentDirectory(lFolder) && lMade)
            SetStatusText(TranslateFormat("Controller",
                                          FindExactly(mCurrentDirList, lName) != nullptr
                                              ? EDIT_CREATED_FORMAT
                                              : EDIT_NOT_CREATED_FORMAT,
                                          ShownName(lName).c_str()));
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
    lpEntry = FindExactly(mCurrentDirList, lOldName);
    const std::string lFolder = mCurrentDirList.mDir;
    std::string lName;
    std::string lError = MakeNewName(lTyped, lIsFolder, lName);
    const std::string lPath = AppendPathComponent(lFolder, lName);
    if (lError.empty() && lName != lOldName && lpEntry != nullptr &&
        IsNameTakenBesides(mCurrentDirList, lName, *lpEntry))
    {
        MessageBox(tr(EDIT_EXISTS_TITLE).toStdString(),
                   TranslateFormat("Controller", EDIT_EXISTS_TEXT, lPath.c_str()), MESSAGE_OK);
        return;
    }
    if (lError.empty() && lName != lOldName)
        lError = SendEditCommand(
            *this, OPERATION_RENAME, QT_TRANSLATE_NOOP("Controller", "Renaming"),
            [&] { return mpSocket->Rename(AppendPathComponent(lFolder, lOldName), lPath); });
    if (lError.empty())
    {
        SetCurrentDirectory(lFolder);
        // The device answers nothing: the listing shows whether it did it.
        if (FindExactly(mCurrentDirList, lName) == nullptr && IsConnected())
            lError = TranslateFormat(
                "Controller",
                QT_TRANSLATE_NOOP("Controller", "The device did not rename '%s' to '%s'."),
                ShownName(lOldName).c_str(), ShownName(lName).c_str());
        else if (IsConnected())
        {
            SelectRowsByName({lName});
            if (lName != lOldName)
                SetStatusText(TranslateFormat("Controller", EDIT_RENAMED_FORMAT,
                                              ShownName(lOldName).c_str(),
                                              ShownName(lName).c_str()));
        }
    }
    if (!lError.empty())
        MessageBox(tr(EDIT_RENAME_FAILED_TITLE).toStdString(), lError, MESSAGE_OK);
}
