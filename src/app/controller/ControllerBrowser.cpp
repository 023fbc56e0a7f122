// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "controller/WindowBatch.h"
#include "dialogs/MessageBox.h"
#include "dialogs/ProgressController.h"
#include "engine/DeviceFolders.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "local/Unicode.h"
#include "settings/Settings.h"
#include "toolkit/ModalSession.h"
#include "toolkit/UnusableReason.h"
#include "ui_MainWindow.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QSignalBlocker>

#include <algorithm>
#include <unordered_map>

namespace
{
const char* const APP_TITLE = QT_TRANSLATE_NOOP("Controller", "Quillbox");
const char* const BROWSER_READING_TITLE =
    QT_TRANSLATE_NOOP("Controller", "Reading Folder Contents");
const char* const BROWSER_CANNOT_OPEN_TEXT =
    QT_TRANSLATE_NOOP("Controller", "Folder cannot be opened");
const size_t BROWSER_FOLDER_SHOWN_CHARACTERS = 120;
const char* const BROWSER_INCOMPLETE_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "Only part of '%s' is shown: the device left out %llu entries");
const char* const BROWSER_INCOMPLETE_UNCOUNTED_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "Only part of '%s' is shown: the device left out entries");
const char* const BROWSER_EMPTY_FOLDER_TEXT =
    QT_TRANSLATE_NOOP("Controller", "This folder is empty");

bool IsListedAlike(const cClientProtocol::cDeviceFileInfo& zrA,
                   const cClientProtocol::cDeviceFileInfo& zrB)
{
    return zrA.mName == zrB.mName && zrA.mIsDir == zrB.mIsDir && zrA.mDate == zrB.mDate &&
           zrA.mSize == zrB.mSize && zrA.mRights == zrB.mRights;
}

std::string MakeIncompleteListingText(const cClientProtocol::cDeviceDirList& zrList)
{
    const std::string lFolder = ShownName(zrList.mDir.empty() ? "/" : zrList.mDir);
    if (zrList.mLeftOut == 0)
        return TranslateFormat("Controller", BROWSER_INCOMPLETE_UNCOUNTED_FORMAT, lFolder.c_str());
    return TranslateFormat("Controller", BROWSER_INCOMPLETE_FORMAT, lFolder.c_str(),
                           static_cast<unsigned long long>(zrList.mLeftOut));
}
} // namespace

bool Controller::SetCurrentDirectory(std::string zPath)
{
    ClearTableRows();
    if (!IsConnected())
        return false;
    std::unique_ptr<cModalSession> lpSession =
        InitProgressDialogue(tr(BROWSER_READING_TITLE).toStdString());
    std::string lRefusal;
    // The new rows are sorted as they are made, once: by type until the user picks an order.
    const bool lWasSortingByType = mSortListingByType;
    mSortListingByType = !mSortPickedByUser;
    const int lCode = ReadDirectory(lpSession.get(), zPath, nullptr, lRefusal);
    mSortListingByType = lWasSortingByType;
    if (lCode == REPLY_DONE)
    {
        SetDirectoryText(mCurrentDirList.mDir);
        if (mCurrentDirList.mIncomplete)
            SetStatusText(MakeIncompleteListingText(mCurrentDirList));
    }
    EndProgressDialogue(lpSession);
    UpdateControls();
    // The shown folder stays as it was; the user learns why the other one did not open.
    if (lCode == REPLY_REFUSED)
        MessageBox(tr(BROWSER_CANNOT_OPEN_TEXT).toStdString(), lRefusal, MESSAGE_OK);
    return lCode == REPLY_DONE;
}

bool Controller::GetDirectoryContents(cModalSession* zpSession, const std::string& zPath)
{
    return GetDirectoryContents(zpSession, zPath, nullptr);
}

bool Controller::GetDirectoryContents(cModalSession* zpSession, const std::string& zPath,
                                      cDeviceDirList* zpDirList)
{
    std::string lRefusal;
    return ReadDirectory(zpSession, zPath, zpDirList, lRefusal) == REPLY_DONE;
}

int Controller::ReadDirectory(cModalSession* zpSession, const std::string& zPath,
                              cDeviceDirList* zpDirList, std::string& zrRefusal)
{
    const cRunningOperation lRunning(*this, OPERATION_LISTING);
    if (!IsConnected())
        return REPLY_FAILED;
    cDeviceDirList* lpTarget = zpDirList != nullptr ? zpDirList : &mCurrentDirList;
    // The rows point into the current listing: they go before it is filled again.
    const bool lRefillsCurrent = lpTarget == &mCurrentDirList;
    const std::string lShownFolder = mCurrentDirList.mDir;
    // A folder the client refuses leaves the shown one as it was.
    cDeviceDirList lShownList;
    if (lRefillsCurrent)
    {
        ClearTableRows();
        lShownList = std::move(mCurrentDirList);
        mCurrentDirList = cDeviceDirList();
    }
    cWindowLink lLink(*this, zpSession, lShownFolder);
    bool lReconnected = false;
    const int lCode = ListDeviceFolder(lLink, zPath, *lpTarget, zrRefusal, &lReconnected);
    if (lRefillsCurrent && lCode == REPLY_REFUSED)
        mCurrentDirList = std::move(lShownList);
    // Connected again after a cancel, the shown folder was listed anew.
    const bool lListed = lCode == REPLY_DONE || lCode == REPLY_REFUSED ||
                         (lCode == REPLY_CANCELLED && lReconnected && IsConnected());
    if (lRefillsCurrent && lCode != REPLY_REFUSED)
        ForgetChangedFolderSizes(lShownList);
    if (lRefillsCurrent && IsConnected())
    {
        RebuildTableRows(lCode == REPLY_DONE && mSortListingByType);
        // Only a folder the device listed is said to be empty; a table not yet filled is not.
        mpUi->tableView->SetPlaceholderText(
            lListed && mTableEntries.empty() ? tr(BROWSER_EMPTY_FOLDER_TEXT) : QString());
    }
    return lCode;
}

void Controller::ForgetChangedFolderSizes(const cDeviceDirList& zrBefore)
{
    if (mKnownFolderSizes.empty())
        return;
    if (mCurrentDirList.mDir != zrBefore.mDir)
    {
        mKnownFolderSizes.clear();
        return;
    }
    std::unordered_map<std::string, const cClientProtocol::cDeviceFileInfo*> lFoldersNow;
    for (const auto& lEntry : mCurrentDirList.mFile)
        if (lEntry.mIsDir)
            lFoldersNow.emplace(lEntry.mName, &lEntry);
    // A folder listed otherwise than before (its date, say) may hold other things by now.
    for (const auto& lBefore : zrBefore.mFile)
    {
        if (!lBefore.mIsDir)
            continue;
        const auto lNow = lFoldersNow.find(lBefore.mName);
        if (lNow == lFoldersNow.end() || !IsListedAlike(lBefore, *lNow->second))
            mKnownFolderSizes.erase(AppendPathComponent(zrBefore.mDir, lBefore.mName));
    }
}

void Controller::ClearTableRows()
{
    // Rows that stand for the listing: a new listing of the same folder selects them again.
    if (mTableEntries.size() == mCurrentDirList.mFile.size())
    {
        mKeptFolder = mCurrentDirList.mDir;
        mKeptSelection = GetSelectedNames();
    }
    mpUi->tableView->SetPlaceholderText(QString());
    mpUi->tableView->clearSelection();
    mTableEntries.clear();
    mpTableModel->Reload();
}

void Controller::RebuildTableRows(bool zByType)
{
    mTableEntries.clear();
    mTableEntries.reserve(mCurrentDirList.mFile.size());
    for (const auto& lEntry : mCurrentDirList.mFile)
        mTableEntries.push_back(MakeTableRow(lEntry));
    MarkImportedRows();
    QHeaderView* lpHeader = mpUi->tableView->horizontalHeader();
    if (zByType)
    {
        // The header shows the order without sorting again.
        const QSignalBlocker lBlocker(lpHeader);
        lpHeader->setSortIndicator(COLUMN_TYPE, Qt::AscendingOrder);
    }
    // Otherwise a folder listed again keeps the order the user sees.
    SortShownRows();
    ShowKnownFolderSizes();
    if (mCurrentDirList.mDir == mKeptFolder)
        SelectRowsByName(mKeptSelection);
}

void Controller::SetFoldersFirst(bool zOn)
{
    cSettings::Get().mFoldersFirst = zOn;
    mpTableModel->SetFoldersFirst(zOn);
    const std::vector<std::string> lNames = GetSelectedNames();
    SortShownRows();
    SelectRowsByName(lNames);
}

void Controller::SortShownRows()
{
    const QHeaderView* lpHeader = mpUi->tableView->horizontalHeader();
    SortTableRows(mTableEntries, lpHeader->sortIndicatorSection(),
                  lpHeader->sortIndicatorOrder() == Qt::AscendingOrder,
                  mpTableModel->GetFoldersFirst());
    mpTableModel->Reload();
}

void Controller::sortDescriptorsDidChange()
{
    // Only a header (or an order restored for the user) sorts the model itself.
    mSortPickedByUser = true;
    mpUi->tableView->clearSelection();
    UpdateControls();
}

void Controller::SelectRowsByName(const std::vector<std::string>& zrNames)
{
    QItemSelection lSelection;
    int lFirst = -1;
    for (size_t lRow = 0; lRow < mTableEntries.size(); ++lRow)
    {
        if (std::find(zrNames.begin(), zrNames.end(), mTableEntries[lRow].mName) == zrNames.end())
            continue;
        const QModelIndex lIndex = mpTableModel->index(static_cast<int>(lRow), COLUMN_NAME);
        lSelection.select(lIndex, lIndex);
        if (lFirst < 0)
            lFirst = static_cast<int>(lRow);
    }
    QItemSelectionModel* lpSelection = mpUi->tableView->selectionModel();
    lpSelection->select(lSelection,
                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (lFirst < 0)
        return;
    // Keys go on from the first of them, and it is in sight.
    const QModelIndex lCurrent = mpTableModel->index(lFirst, COLUMN_NAME);
    lpSelection->setCurrentIndex(lCurrent, QItemSelectionModel::NoUpdate);
    mpUi->tableView->scrollTo(lCurrent);
}

std::vector<int> Controller::GetSelectedRows() const
{
    std::vector<int> lRows;
    for (const QModelIndex& lIndex : mpUi->tableView->selectionModel()->selectedRows())
        if (lIndex.row() < static_cast<int>(mTableEntries.size()))
            lRows.push_back(lIndex.row());
    std::sort(lRows.begin(), lRows.end());
    return lRows;
}

std::vector<std::string> Controller::GetSelectedNames() const
{
    std::vector<std::string> lNames;
    for (const int lRow : GetSelectedRows())
        lNames.push_back(mTableEntries[static_cast<size_t>(lRow)].mName);
    return lNames;
}

void Controller::UpdateControls()
{
    // The buttons follow their actions; the menus, keys and the rows' menu are the actions.
    const bool lConnected = IsConnected() && mpSocket != nullptr;
    mpUi->mpConnectButton->setChecked(lConnected);
    mpUi->mpDirectoryText->setEnabled(lConnected);
    const bool lWasConnected = mpUi->tableView->isEnabled();
    mpUi->tableView->setEnabled(lConnected);
    // Once connected, the keys go to the rows.
    if (lConnected && !lWasConnected)
        mpUi->tableView->setFocus();
    // The next connection may reach another device; a reconnect reaches the same one.
    if (!lConnected && lWasConnected && !mReconnecting)
        mKnownFolderSizes.clear();
    mpUi->mpConnectButton->setText(lConnected ? tr("Dis&connect") : tr("&Connect"));
    mpUi->mpConnectAction->setText(lConnected ? tr("Dis&connect") : tr("&Connect..."));
    const int32_t lDirRights = lConnected ? mpSocket->mDirRights : 0;
    const std::vector<int> lSelected = lConnected ? GetSelectedRows() : std::vector<int>();
    const auto lEntryOf = [this](int zRow)
    { return mTableEntries[static_cast<size_t>(zRow)].mFileInfo.mpFileInfo; };
    const auto lDeletable = [&](int zRow)
    {
        const auto* lpEntry = lEntryOf(zRow);
        return lpEntry != nullptr && (lpEntry->mRights & cClientProtocol::RIGHTS_DELETE) != 0;
    };
    const auto lUndeletable = std::find_if_not(lSelected.begin(), lSelected.end(), lDeletable);
    const bool lAllDeletable = lUndeletable == lSelected.end();
    const bool lCanCreate = (lDirRights & cClientProtocol::RIGHTS_CREATE) != 0;
    const bool lCanUpload = lConnected && (lDirRights & cClientProtocol::RIGHTS_READ_ONLY) == 0;
    // A rename takes the entry away from its name and gives the folder a new one: the device
    // allows it as it allows a delete, then a new folder or an upload there.
    const cClientProtocol::cDeviceFileInfo* lpOnly =
        lSelected.size() == 1 ? lEntryOf(lSelected.front()) : nullptr;
    const bool lCanRename =
        lpOnly != nullptr && lAllDeletable && (lpOnly->mIsDir ? lCanCreate : lCanUpload);
    mpUi->mpNewFolderAction->setEnabled(lCanCreate);
    mpUi->mpUploadAction->setEnabled(lCanUpload);
    mpUi->mpDeleteAction->setEnabled(!lSelected.empty() && lAllDeletable);
    mpUi->mpDownloadAction->setEnabled(!lSelected.empty());
    mpUi->mpBackAction->setEnabled(lConnected && !mCurrentDirList.mDir.empty());
    mpUi->mpRenameAction->setEnabled(lCanRename);
    // The rows' menu offers Open for a folder only.
    mpUi->mpOpenAction->setVisible(lpOnly != nullptr && lpOnly->mIsDir);
    mpUi->mpOpenAction->setEnabled(mpUi->mpOpenAction->isVisible());
    mpUi->mpRefreshAction->setEnabled(lConnected);
    mpUi->mpImportAction->setEnabled(lConnected);
    mpUi->mpImportAgainAction->setEnabled(lConnected);
    mpUi->mpSelectAllAction->setEnabled(lConnected && !mTableEntries.empty());
    // A greyed command says why; the rights of the folder, or of an entry, are the device's.
    const QString lConnectFirst = lConnected ? QString() : tr("Connect to a device first");
    SetUnusableReason(*mpUi->mpUploadAction, *mpUi->mpUploadButton,
                      lCanUpload || !lConnected ? lConnectFirst
                                                : tr("This folder is read only on the device"));
    SetUnusableReason(*mpUi->mpNewFolderAction, *mpUi->mpCreateFolderButton,
                      lCanCreate || !lConnected
                          ? lConnectFirst
                          : tr("The device allows no new folder in this folder"));
    SetUnusableReason(*mpUi->mpDeleteAction, *mpUi->mpDeleteButton,
                      lUndeletable == lSelected.end()
                          ? lConnectFirst
                          : tr("The device does not allow '%1' to be deleted")
                                .arg(QString::fromStdString(ShownName(
                                    mTableEntries[static_cast<size_t>(*lUndeletable)].mName))));
    if (!lConnected)
        SetDirectoryText("");
    UpdateWindowTitle();
}

void Controller::UpdateWindowTitle()
{
    const bool lWelcomed = IsConnected() && mpSocket != nullptr &&
                           mpSocket->mState != cClientProtocol::FTS_WAIT_WELCOME;
    const std::string& lDevice = mDeviceName.empty() ? mIPAddressStr : mDeviceName;
    if (lWelcomed && !lDevice.empty())
        setWindowTitle(QString::fromStdString(ShownName(ToVisibleName(lDevice))) +
                       QString::fromUtf8(" \u2014 ") + tr(APP_TITLE));
    else
        setWindowTitle(tr(APP_TITLE));
}

void Controller::SetStatusText(const std::string& zText)
{
    // One line: names in it as they are, but nothing in them hidden or reordered.
    mpUi->mpStatusText->setText(QString::fromStdString(ToVisibleName(zText)));
}

void Controller::SetDirectoryText(const std::string& zPath)
{
    // A deep folder keeps its start and its end in view; the whole path is the tooltip.
    const std::string lPath = ToVisibleName("/" + zPath);
    mpUi->mpDirectoryText->setText(
        QString::fromStdString(ElideMiddle(lPath, BROWSER_FOLDER_SHOWN_CHARACTERS)));
    mpUi->mpDirectoryText->setToolTip(QString::fromStdString(lPath));
}

void Controller::OnBackButton()
{
    if (!IsConnected() || mCurrentDirList.mDir.empty())
        return;
    std::string lPath = mCurrentDirList.mDir;
    if (lPath.back() == '/' || lPath.back() == '\\')
        lPath.pop_back();
    const std::string lChild = lPath;
    RemoveLastPathComponent(lPath);
    // The folder the user came from is where the eye looks first.
    const std::string lCameFrom = lChild.substr(lPath.empty() ? 0 : lPath.size() + 1);
    if (SetCurrentDirectory(lPath))
        SelectRowsByName({lCameFrom});
}

const cClientProtocol::cDeviceFileInfo* Controller::GetRowEntry(int zRow) const
{
    if (zRow < 0 || zRow >= static_cast<int>(mTableEntries.size()))
        return nullptr;
    return mTableEntries[static_cast<size_t>(zRow)].mFileInfo.mpFileInfo;
}

void Controller::OnTableViewDoubleClick(int zRow)
{
    const auto* lpEntry = GetRowEntry(zRow);
    if (lpEntry == nullptr)
        return;
    if (lpEntry->mIsDir)
    {
        SetCurrentDirectory(AppendPathComponent(mCurrentDirList.mDir, lpEntry->mName));
        return;
    }
    // A file goes where the last download went, the row alone whatever else was selected.
    SelectRowsByName({lpEntry->mName});
    DownloadSelectedRows(false);
}

void Controller::OnRefreshButton()
{
    if (IsConnected())
        SetCurrentDirectory(mCurrentDirList.mDir);
}

void Controller::ActivateSelectedRow()
{
    const std::vector<int> lSelected = GetSelectedRows();
    if (lSelected.size() == 1)
        OnTableViewDoubleClick(lSelected.front());
}

void Controller::OpenSelectedFolder()
{
    const std::vector<int> lSelected = GetSelectedRows();
    if (lSelected.size() != 1)
        return;
    const auto* lpEntry = GetRowEntry(lSelected.front());
    if (lpEntry != nullptr && lpEntry->mIsDir)
        SetCurrentDirectory(AppendPathComponent(mCurrentDirList.mDir, lpEntry->mName));
}
