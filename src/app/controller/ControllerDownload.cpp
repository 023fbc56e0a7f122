// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "controller/BatchReport.h"
#include "dialogs/CopyFolderController.h"
#include "dialogs/MessageBox.h"
#include "dialogs/OverwriteAnswers.h"
#include "dialogs/ProgressController.h"
#include "local/DeviceDate.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "settings/Settings.h"
#include "toolkit/Clock.h"
#include "toolkit/ModalSession.h"
#include "toolkit/OpenPanel.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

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
const char* const DOWNLOAD_SIZING_TEXT = QT_TRANSLATE_NOOP("Controller", "Reading Folder Contents");
const char* const DOWNLOAD_SIZING_COUNT_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "%llu files, %s so far");
const char* const DOWNLOAD_NOT_LISTED_TEXT = QT_TRANSLATE_NOOP(
    "Controller", " - the device did not list this folder, so nothing in it was downloaded");
const char* const DOWNLOAD_KEPT_TEXT =
    QT_TRANSLATE_NOOP("Controller", "the copy already here was kept");
const char* const DOWNLOAD_NOTHING_KEPT_TEXT =
    QT_TRANSLATE_NOOP("Controller", "nothing of it was kept");
const char* const DOWNLOAD_NAME_SEPARATOR = " - ";
const char* const DOWNLOAD_SKIPPED_IDENTICAL_TEXT =
    QT_TRANSLATE_NOOP("Controller", "already here with the same size and date");
const char* const DOWNLOAD_KEPT_UNPROVEN_TEXT =
    QT_TRANSLATE_NOOP("Controller", "kept as asked: the device lists no date to the second for it, "
                                    "so it could not be shown to be the same");
const char* const DOWNLOAD_NOT_AS_LISTED_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "the device sent %llu bytes where it listed %llu");
const char* const DOWNLOAD_ARRIVED_EMPTY_FORMAT = QT_TRANSLATE_NOOP(
    "Controller", " - the device sent no data for this file, listed with %s; nothing was saved");

// A device tree is far shallower and smaller than this; a folder that lists itself is not.
const int32_t WALK_MAX_DEPTH = 64;
const size_t WALK_MAX_ENTRIES = 100000;
const char* const WALK_TOO_DEEP_TEXT =
    QT_TRANSLATE_NOOP("Controller", " - folder nesting too deep");
const char* const WALK_TOO_MANY_TEXT =
    QT_TRANSLATE_NOOP("Controller", " - the folder tree holds more than %zu entries");
const char* const WALK_LINK_TEXT = QT_TRANSLATE_NOOP(
    "Controller", " - a link stands in its place in the destination, so nothing was saved into it");

// The size a listing gives; one that is no size counts as none.
uint64_t GetEntrySize(const cDeviceFileInfo& zrEntry)
{
    return zrEntry.mSize > 0 ? static_cast<uint64_t>(zrEntry.mSize) : 0;
}

// Whether the file at the local path is the one listed: of its size, and modified at its date
// to the second. Two takes of one length differ only in their dates.
eSameFile CompareWithLocal(const std::string& zLocalPath, uint64_t zSize, const std::string& zDate)
{
    if (InspectOwnFile(zLocalPath) != OWN_FILE_REGULAR || GetLocalFileSize(zLocalPath) != zSize)
        return eSameFile::DIFFERENT;
    sDeviceDate lListed;
    int64_t lHere = 0;
    if (!ParseDeviceDate(zDate, lListed) || !lListed.mToTheSecond ||
        !GetLocalModifiedTime(zLocalPath, lHere))
        return eSameFile::UNKNOWN;
    return lHere == lListed.mSeconds ? eSameFile::SAME : eSameFile::DIFFERENT;
}

// The device's date on the file just placed, as copies that keep times do; a date that cannot
// be read, or set, leaves the time of writing.
void KeepListedDate(const std::string& zLocalPath, const std::string& zDate)
{
    sDeviceDate lListed;
    if (ParseDeviceDate(zDate, lListed))
        SetLocalModifiedTime(zLocalPath, lListed.mSeconds);
}

bool IsInsideFolder(const std::string& zPath, const std::string& zFolder)
{
    return zPath.size() > zFolder.size() && zPath.compare(0, zFolder.size(), zFolder) == 0 &&
           zPath[zFolder.size()] == '/';
}

float GetFraction(uint64_t zDone, uint64_t zTotal)
{
    if (zTotal == 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(zDone) / static_cast<double>(zTotal));
}

} // namespace

// One entry of the job as the sizing step found it, in the order it is handled.
struct Controller::sDownloadEntry
{
    std::string mLocalPath;
    std::string mDeviceFolder;
    std::string mName;
    uint64_t mSize;
    bool mIsDir;
    // The listing's date text, as the device gave it.
    std::string mDate;
};

struct Controller::sDownloadWalk
{
    explicit sDownloadWalk(cBatchReport& zrReport) : mrReport(zrReport) {}

    cBatchReport& mrReport;
    std::string mError;
    cModalSession* mpSession = nullptr;
    cOverwriteAnswers mOverwrite;
    // The user stopped the walk: it ends silently, whatever was passed over before.
    bool mCancelled = false;
    std::vector<sDownloadEntry> mEntries;
    size_t mEntriesListed = 0;
    uint64_t mFilesPlanned = 0;
    uint64_t mBytesPlanned = 0;
    // Every file listed, those passed over too: the folders' tree sizes.
    uint64_t mBytesListed = 0;
    // Files had their turn (copied or passed over), and their bytes.
    uint64_t mFilesHandled = 0;
    uint64_t mBytesHandled = 0;
    // Entries passed over while sizing, each with its reason; the walk went on without them.
    std::vector<std::string> mPassedOver;
    // Folders past the nesting bound: a folder that lists itself shows here first, ahead of
    // the many names its repeated levels passed over.
    std::vector<std::string> mTooDeep;
};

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
    if (zAskForFolder || lDestination.empty() || !IsLocalFolder(lDestination))
        lDestination = ChooseDownloadFolder();
    if (lDestination.empty())
        return;
    cSettings::Get().mRecentDownloadPath = lDestination;
    const std::string lError = DownloadFiles(lDestination, lList);
    if (!lError.empty())
        MessageBox(TranslateText("Controller", DOWNLOAD_FAILED_TEXT), lError, MESSAGE_OK);
}

std::string Controller::DownloadFiles(const std::string& zDestination,
                                      const cDeviceDirList& zrDeviceFileList)
{
    if (!IsConnected())
        return TranslateText("Controller", CONNECTION_CLOSED_TEXT);

    const double lStartedAt = GetCurrentTime();
    cBatchReport lReport(cBatchReport::eKind::DOWNLOAD, zDestination);
    std::unique_ptr<cModalSession> lpSession = InitProgressDialogue(
        TranslateFormat("Controller", DOWNLOAD_TITLE_FORMAT, zDestination.c_str()));
    sDownloadWalk lWalk(lReport);
    lWalk.mpSession = lpSession.get();
    // Sizing first: the bar, the file count and the time left cover the whole job.
    progressDlg->SetProgress(TranslateText("Controller", DOWNLOAD_SIZING_TEXT), 0.0f);
    const bool lSized = PlanDownload(zDestination, zrDeviceFileList, lWalk, 0);
    for (const std::string& lLine : lWalk.mTooDeep)
        lReport.AddRefused(lLine);
    for (const std::string& lLine : lWalk.mPassedOver)
        lReport.AddRefused(lLine);
    lReport.SetPlanned(lWalk.mFilesPlanned);
    if (lSized)
        DownloadPlanned(lWalk);
    lReport.SetStopped(lWalk.mError);
    if (lWalk.mCancelled)
        lReport.SetCancelled();
    // The Cancel that ended the walk is not meant for the listing below.
    progressDlg->canceled = false;
    // The walk listed subfolders: the shown folder is listed again, rights included.
    GetDirectoryContents(lpSession.get(), zrDeviceFileList.mDir);
    ShowKnownFolderSizes();
    for (const std::string& lName : lWalk.mOverwrite.GetSkippedIdentical())
        lReport.AddSkipped(lName, TranslateText("Controller", DOWNLOAD_SKIPPED_IDENTICAL_TEXT));
    const bool lInUse = IsWindowInUse();
    EndProgressDialogue(lpSession);
    UpdateControls();
    ReportBatch(lReport, lStartedAt, lInUse);
    return lReport.WasCancelled() ? "" : lReport.GetFailureText();
}

bool Controller::PlanDownload(const std::string& zDestination,
                              const cDeviceDirList& zrDeviceFileList, sDownloadWalk& zrWalk,
                              int32_t zDepth)
{
    for (const cDeviceFileInfo& lEntry : zrDeviceFileList.mFile)
    {
        const std::string lDevicePath = AppendPathComponent(zrDeviceFileList.mDir, lEntry.mName);
        if (!lEntry.mIsDir)
            zrWalk.mBytesListed += GetEntrySize(lEntry);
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
            continue;
        }
        const std::string lLocalPath = JoinLocalPath(zDestination, lEntry.mName);
        if (!lEntry.mIsDir)
        {
            zrWalk.mEntries.push_back({lLocalPath, zrDeviceFileList.mDir, lEntry.mName,
                                       GetEntrySize(lEntry), false, lEntry.mDate});
            ++zrWalk.mFilesPlanned;
            zrWalk.mBytesPlanned += GetEntrySize(lEntry);
            continue;
        }
        if (zDepth + 1 > WALK_MAX_DEPTH)
        {
            zrWalk.mTooDeep.push_back(lDevicePath +
                                      TranslateText("Controller", WALK_TOO_DEEP_TEXT));
            continue;
        }
        if (!PlanFolder(lLocalPath, lDevicePath, zrWalk, zDepth + 1))
            return false;
    }
    return true;
}

bool Controller::PlanFolder(const std::string& zLocalPath, const std::string& zDevicePath,
                            sDownloadWalk& zrWalk, int32_t zDepth)
{
    zrWalk.mEntries.push_back({zLocalPath, zDevicePath, "", 0, true, ""});
    cDeviceDirList lSubList;
    std::string lRefusal;
    int lCode = ReadDirectory(zrWalk.mpSession, zDevicePath, &lSubList, lRefusal);
    if (lCode == REPLY_CANCELLED)
    {
        zrWalk.mCancelled = true;
        return false;
    }
    // Nothing of a folder refused or listed only in part is fetched, nor is it made here.
    if (lCode == REPLY_DONE && lSubList.mIncomplete)
    {
        lCode = REPLY_REFUSED;
        lRefusal = cClientProtocol::GetListingTooLongText(zDevicePath);
    }
    if (lCode == REPLY_REFUSED)
    {
        zrWalk.mEntries.pop_back();
        zrWalk.mPassedOver.push_back(lRefusal);
        return true;
    }
    if (lCode != REPLY_DONE)
    {
        // A folder that cannot be listed is passed over; a lost connection ends it all, unless
        // the client gave it up over a listing that had no end: the walk connects again.
        const std::string lTooLong = mpSocket->mListingRefusal;
        if (!lTooLong.empty())
        {
            zrWalk.mEntries.pop_back();
            zrWalk.mPassedOver.push_back(lTooLong);
            if (!IsConnected())
            {
                // Connecting shows its own dialog in this one's place, and closes it.
                const QString lTitle = progressDlg->windowTitle();
                ReconnectToFolder(mCurrentDirList.mDir);
                progressDlg->setWindowTitle(lTitle);
                progressDlg->show();
            }
        }
        if (!IsConnected())
        {
            zrWalk.mError = GetTransferFailure();
            return false;
        }
        if (lTooLong.empty())
            zrWalk.mPassedOver.push_back(zDevicePath +
                                         TranslateText("Controller", DOWNLOAD_NOT_LISTED_TEXT));
        return true;
    }
    zrWalk.mEntriesListed += lSubList.mFile.size();
    if (zrWalk.mEntriesListed > WALK_MAX_ENTRIES)
    {
        zrWalk.mError =
            zDevicePath + TranslateFormat("Controller", WALK_TOO_MANY_TEXT, WALK_MAX_ENTRIES);
        return false;
    }
    progressDlg->SetProgress(TranslateText("Controller", DOWNLOAD_SIZING_TEXT), 0.0f);
    const uint64_t lBytesBefore = zrWalk.mBytesListed;
    progressDlg->SetCountText(
        TranslateFormat("Controller", DOWNLOAD_SIZING_COUNT_FORMAT,
                        static_cast<unsigned long long>(zrWalk.mFilesPlanned),
                        FormatFileSize(static_cast<int64_t>(zrWalk.mBytesPlanned)).c_str()));
    if (!PlanDownload(zLocalPath, lSubList, zrWalk, zDepth))
        return false;
    // The tree's size, for the folder's row.
    mKnownFolderSizes[zDevicePath] = static_cast<int64_t>(zrWalk.mBytesListed - lBytesBefore);
    return true;
}

bool Controller::DownloadPlanned(sDownloadWalk& zrWalk)
{
    // A folder refused here: nothing planned inside it is written.
    std::string lRefusedFolder;
    for (const sDownloadEntry& lEntry : zrWalk.mEntries)
    {
        if (!lRefusedFolder.empty() && IsInsideFolder(lEntry.mLocalPath, lRefusedFolder))
        {
            if (!lEntry.mIsDir)
            {
                ++zrWalk.mFilesHandled;
                zrWalk.mBytesHandled += lEntry.mSize;
            }
            continue;
        }
        lRefusedFolder.clear();
        if (!lEntry.mIsDir)
        {
            if (!DownloadFile(lEntry, zrWalk))
                return false;
            continue;
        }
        // A link would lead the folder's files wherever it points.
        if (IsLocalLink(lEntry.mLocalPath))
        {
            zrWalk.mrReport.AddRefused(lEntry.mLocalPath +
                                       TranslateText("Controller", WALK_LINK_TEXT));
            lRefusedFolder = lEntry.mLocalPath;
            continue;
        }
        // A folder that cannot be made shows when its files cannot be opened.
        if (!LocalPathExists(lEntry.mLocalPath))
            CreateLocalFolder(lEntry.mLocalPath);
    }
    return true;
}

void Controller::ShowDownloadProgress(const sDownloadEntry& zrEntry, const sDownloadWalk& zrWalk)
{
    const uint64_t lDone =
        zrWalk.mBytesHandled +
        static_cast<uint64_t>(static_cast<double>(zrEntry.mSize) * mpSocket->GetProgress());
    progressDlg->SetProgress(zrEntry.mName, GetFraction(lDone, zrWalk.mBytesPlanned));
    progressDlg->SetCountText(MakeBatchCountText(zrWalk.mFilesHandled + 1, zrWalk.mFilesPlanned,
                                                 lDone, zrWalk.mBytesPlanned));
    progressDlg->SetTransferProgress(std::min(lDone, zrWalk.mBytesPlanned), zrWalk.mBytesPlanned);
}

bool Controller::DownloadFile(const sDownloadEntry& zrEntry, sDownloadWalk& zrWalk)
{
    const bool lExisted = LocalPathExists(zrEntry.mLocalPath);
    if (lExisted)
    {
        const eSameFile lSame = CompareWithLocal(zrEntry.mLocalPath, zrEntry.mSize, zrEntry.mDate);
        const int32_t lAnswer = zrWalk.mOverwrite.DecideFile(*this, zrEntry.mLocalPath, lSame);
        if (lAnswer == CopyFolderController::COPY_CANCEL)
        {
            zrWalk.mCancelled = true;
            return false;
        }
        if (lAnswer == CopyFolderController::COPY_NO)
        {
            zrWalk.mrReport.AddSkipped(zrEntry.mLocalPath,
                                       TranslateText("Controller", DOWNLOAD_KEPT_TEXT));
            ++zrWalk.mFilesHandled;
            zrWalk.mBytesHandled += zrEntry.mSize;
            return true;
        }
        if (lAnswer == CopyFolderController::COPY_SKIP_IDENTICAL)
        {
            // Kept at the user's word, as a No is, when nothing showed it to be the same.
            if (lSame == eSameFile::SAME)
                zrWalk.mOverwrite.AddSkippedIdentical(zrEntry.mLocalPath);
            else
                zrWalk.mrReport.AddSkipped(
                    zrEntry.mLocalPath, TranslateText("Controller", DOWNLOAD_KEPT_UNPROVEN_TEXT));
            ++zrWalk.mFilesHandled;
            zrWalk.mBytesHandled += zrEntry.mSize;
            return true;
        }
    }

    const std::string lStartError =
        mpSocket->DownloadFile(zrEntry.mLocalPath, zrEntry.mDeviceFolder, zrEntry.mName);
    if (!lStartError.empty())
    {
        zrWalk.mError = zrEntry.mName + DOWNLOAD_NAME_SEPARATOR + lStartError;
        if (lExisted)
            zrWalk.mError += "; " + TranslateText("Controller", DOWNLOAD_KEPT_TEXT);
        return false;
    }

    int lCode = REPLY_WAITING;
    while (lCode == REPLY_WAITING)
    {
        ShowDownloadProgress(zrEntry, zrWalk);
        lCode = CheckForReply(zrWalk.mpSession);
    }
    if (lCode == REPLY_FAILED)
    {
        zrWalk.mError =
            zrEntry.mName + DOWNLOAD_NAME_SEPARATOR + GetTransferFailure() + "; " +
            TranslateText("Controller", lExisted ? DOWNLOAD_KEPT_TEXT : DOWNLOAD_NOTHING_KEPT_TEXT);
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
    ++zrWalk.mFilesHandled;
    zrWalk.mBytesHandled += zrEntry.mSize;
    // Length 0 is the device's "no such file": for a file listed with bytes it is a failure.
    if (mpSocket->mDownloadArrivedEmpty && zrEntry.mSize > 0)
    {
        zrWalk.mrReport.AddRefused(
            AppendPathComponent(zrEntry.mDeviceFolder, zrEntry.mName) +
            TranslateFormat("Controller", DOWNLOAD_ARRIVED_EMPTY_FORMAT,
                            FormatFileSize(static_cast<int64_t>(zrEntry.mSize)).c_str()));
        return true;
    }
    KeepListedDate(zrEntry.mLocalPath, zrEntry.mDate);
    // What arrived is counted; a device may have changed the file since it listed it.
    const uint64_t lArrived = mpSocket->mDownloadArrivedBytes;
    zrWalk.mrReport.AddDone(lArrived);
    if (lArrived != zrEntry.mSize)
        zrWalk.mrReport.AddNotAsListed(
            AppendPathComponent(zrEntry.mDeviceFolder, zrEntry.mName),
            TranslateFormat("Controller", DOWNLOAD_NOT_AS_LISTED_FORMAT,
                            static_cast<unsigned long long>(lArrived),
                            static_cast<unsigned long long>(zrEntry.mSize)));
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
    if (!mTableEntries.empty())
        emit mpTableModel->dataChanged(
            mpTableModel->index(0, COLUMN_SIZE),
            mpTableModel->index(static_cast<int>(mTableEntries.size()) - 1, COLUMN_SIZE));
}
