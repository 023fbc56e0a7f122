// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "controller/WindowBatch.h"

#include "dialogs/CopyFolderController.h"
#include "dialogs/MessageBox.h"
#include "dialogs/ProgressController.h"
#include "engine/BatchReport.h"
#include "engine/OverwriteAnswers.h"
#include "local/DeviceDate.h"
#include "local/LocalFiles.h"
#include "local/LocalFolder.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "net/Clock.h"
#include "settings/Settings.h"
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
    "Controller", "%s - the device did not list this folder, so nothing in it was downloaded");
const char* const DOWNLOAD_KEPT_TEXT =
    QT_TRANSLATE_NOOP("Controller", "the copy already here was kept");
const char* const DOWNLOAD_NOTHING_KEPT_TEXT =
    QT_TRANSLATE_NOOP("Controller", "nothing of it was kept");
const char* const DOWNLOAD_NAME_SEPARATOR = " - ";
const char* const DOWNLOAD_SKIPPED_IDENTICAL_TEXT =
    QT_TRANSLATE_NOOP("Controller", "already here with the same size and date");
const char* const DOWNLOAD_DATE_DOUBT_TEXT = QT_TRANSLATE_NOOP(
    "Controller", "The device lists no date to the second for it, so it cannot be shown to be "
                  "the same.");
const char* const DOWNLOAD_NOT_AS_LISTED_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "the device sent %llu bytes where it listed %llu");
const char* const DOWNLOAD_ARRIVED_EMPTY_FORMAT = QT_TRANSLATE_NOOP(
    "Controller", "%s - the device sent no data for this file, listed with %s; nothing was saved");

// A device tree is far shallower and smaller than this; a folder that lists itself is not.
const int32_t WALK_MAX_DEPTH = 64;
const size_t WALK_MAX_ENTRIES = 100000;
const char* const WALK_TOO_DEEP_TEXT =
    QT_TRANSLATE_NOOP("Controller", "%s - folder nesting too deep");
const char* const WALK_TOO_MANY_TEXT =
    QT_TRANSLATE_NOOP("Controller", "%s - the folder tree holds more than %s entries");
const char* const WALK_LINK_TEXT = QT_TRANSLATE_NOOP(
    "Controller",
    "%s - a link stands in its place in the destination, so nothing was saved into it");
const char* const WALK_MOVED_TEXT =
    QT_TRANSLATE_NOOP("Controller", "%s - the folder was moved or replaced during the download, so "
                                    "nothing more was saved into it");
const char* const WALK_FOLDER_IN_PLACE_TEXT = QT_TRANSLATE_NOOP(
    "Controller", "%s - a folder of that name is in the destination, so the file was not saved");
const char* const WALK_FOLDER_NOT_MADE_TEXT =
    QT_TRANSLATE_NOOP("Controller", "nothing in it was downloaded");
const char* const WALK_DISK_FULL_TEXT =
    QT_TRANSLATE_NOOP("Controller", "the disk is full, so the download stopped here");
const char* const WALK_STALE_TEMP_TEXT = QT_TRANSLATE_NOOP(
    "Controller", "%s - left behind by a download that never ended, and removed now");

// The size a listing gives; one that is no size counts as none.
uint64_t GetEntrySize(const cDeviceFileInfo& zrEntry)
{
    return zrEntry.mSize > 0 ? static_cast<uint64_t>(zrEntry.mSize) : 0;
}

// Whether an existing file is the one that would replace it, as far as can be told.
enum class eSameFile
{
    SAME,      // of the listed size, and modified at the listed date to the second
    DIFFERENT, // shown to differ
    UNKNOWN,   // nothing shows either: the listed date cannot be compared
};

// Whether the file of that name in the folder is the one listed: of its size, and modified at
// its date to the second. Two takes of one length differ only in their dates.
eSameFile CompareWithLocal(const cLocalFolder& zrFolder, const std::string& zName, uint64_t zSize,
                           const std::string& zDate)
{
    struct stat lInfo;
    if (zrFolder.Inspect(zName, &lInfo) != cLocalFolder::ENTRY_FILE ||
        static_cast<uint64_t>(lInfo.st_size) != zSize)
        return eSameFile::DIFFERENT;
    sDeviceDate lListed;
    if (!ParseDeviceDate(zDate, lListed) || !lListed.mToTheSecond)
        return eSameFile::UNKNOWN;
    return lInfo.st_mtim.tv_sec == lListed.mSeconds ? eSameFile::SAME : eSameFile::DIFFERENT;
}

// The device's date on the file just placed, as copies that keep times do; a date that cannot
// be read, or set, leaves the time of writing.
void KeepListedDate(const cLocalFolder& zrFolder, const std::string& zName,
                    const std::string& zDate)
{
    sDeviceDate lListed;
    if (ParseDeviceDate(zDate, lListed))
        zrFolder.SetModifiedTime(zName, lListed.mSeconds);
}

// What to do with the file already at the local path: one of COPY_YES, COPY_NO, COPY_CANCEL,
// or COPY_SKIP_IDENTICAL for a file shown to be the same. Skip Identical replaces what differs,
// and a file whose date cannot tell is asked about again, saying why.
int32_t DecideOverLocal(cBatchQuestions& zrOver, cOverwriteAnswers& zrAnswers,
                        sOverwritePrompt zPrompt, eSameFile zSame)
{
    const int32_t lAnswer = zrAnswers.Decide(zrOver, zPrompt);
    if (lAnswer != COPY_SKIP_IDENTICAL || zSame == eSameFile::SAME)
        return lAnswer;
    if (zSame == eSameFile::DIFFERENT)
        return COPY_YES;
    zPrompt.mDoubt = TranslateText("Controller", DOWNLOAD_DATE_DOUBT_TEXT);
    return zrAnswers.DecideDoubtful(zrOver, zPrompt);
}

// The question about the file at the local path, which the listed one would replace.
sOverwritePrompt MakeLocalPrompt(const std::string& zLocalPath, uint64_t zSize,
                                 const std::string& zDate)
{
    sOverwritePrompt lPrompt;
    lPrompt.mName = GetLastPathComponent(zLocalPath);
    lPrompt.mWhere = ShownFolder(GetParentFolder(zLocalPath), QDir::homePath().toStdString());
    lPrompt.mExisting = GetLocalFacts(zLocalPath);
    lPrompt.mIncoming = GetDeviceFacts(static_cast<int64_t>(zSize), zDate);
    return lPrompt;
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
    std::string mDestination;
    // The folder the file being fetched goes into, held open by the walk.
    const cLocalFolder* mpFolder = nullptr;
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
    const cRunningOperation lRunning(*this, OPERATION_DOWNLOAD);
    if (!IsConnected())
        return TranslateText("Controller", CONNECTION_CLOSED_TEXT);

    const double lStartedAt = GetCurrentTime();
    cBatchReport lReport(cBatchReport::eKind::DOWNLOAD, zDestination);
    std::unique_ptr<cModalSession> lpSession = InitProgressDialogue(
        TranslateFormat("Controller", DOWNLOAD_TITLE_FORMAT, zDestination.c_str()));
    sDownloadWalk lWalk(lReport);
    lWalk.mDestination = zDestination;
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
        lReport.SetCancelled(lReport.GetFilesDone());
    // The Cancel that ended the walk is not meant for the listing below.
    progressDlg->canceled = false;
    // The walk listed subfolders: the shown folder is listed again, rights included.
    GetDirectoryContents(lpSession.get(), zrDeviceFileList.mDir);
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
            zrWalk.mTooDeep.push_back(
                TranslateNamed("Controller", WALK_TOO_DEEP_TEXT, lDevicePath));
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
            zrWalk.mPassedOver.push_back(
                TranslateNamed("Controller", DOWNLOAD_NOT_LISTED_TEXT, zDevicePath));
        return true;
    }
    zrWalk.mEntriesListed += lSubList.mFile.size();
    if (zrWalk.mEntriesListed > WALK_MAX_ENTRIES)
    {
        zrWalk.mError = TranslateNamed("Controller", WALK_TOO_MANY_TEXT, zDevicePath,
                                       std::to_string(WALK_MAX_ENTRIES));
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

namespace
{
using sDownloadEntry = Controller::sDownloadEntry;
using sDownloadWalk = Controller::sDownloadWalk;

// A folder of the destination the walk holds open while it handles what lies in it.
struct sHeldFolder
{
    cLocalFolder mFolder;
    // As the plan names it.
    std::string mLocalPath;
    std::string mName;
    std::string mDevicePath;
    // The walk made it.
    bool mMade = false;
};

void CountHandled(const sDownloadEntry& zrEntry, sDownloadWalk& zrWalk)
{
    ++zrWalk.mFilesHandled;
    zrWalk.mBytesHandled += zrEntry.mSize;
}

// The planned files inside a folder the walk refused, from entry zFirst on: none of them is
// fetched, and the report counts each.
uint64_t CountFilesInside(const sDownloadWalk& zrWalk, size_t zFirst, const std::string& zFolder)
{
    uint64_t lFiles = 0;
    for (size_t lIndex = zFirst; lIndex < zrWalk.mEntries.size(); ++lIndex)
    {
        const sDownloadEntry& lEntry = zrWalk.mEntries[lIndex];
        if (!IsInsideFolder(lEntry.mLocalPath, zFolder))
            break;
        if (!lEntry.mIsDir)
            ++lFiles;
    }
    return lFiles;
}

// The folder led only to levels past the nesting bound: a folder that lists itself.
bool LedPastTheBound(const sHeldFolder& zrFolder, const sDownloadWalk& zrWalk)
{
    return std::any_of(zrWalk.mTooDeep.begin(), zrWalk.mTooDeep.end(),
                       [&zrFolder](const std::string& zLine)
                       { return IsInsideFolder(zLine, zrFolder.mDevicePath); });
}

// Lets go of the innermost folder; one the walk made only for levels it then refused goes
// again when it stayed empty.
void LeaveFolder(std::vector<sHeldFolder>& zrHeld, const sDownloadWalk& zrWalk)
{
    const sHeldFolder lLeft = std::move(zrHeld.back());
    zrHeld.pop_back();
    if (lLeft.mMade && LedPastTheBound(lLeft, zrWalk))
        zrHeld.back().mFolder.RemoveFolder(lLeft.mName);
}

// The first held folder that no longer stands where the walk made or found it; 0 for none.
size_t FindMovedFolder(const std::vector<sHeldFolder>& zrHeld)
{
    for (size_t lLevel = 1; lLevel < zrHeld.size(); ++lLevel)
        if (!zrHeld[lLevel].mFolder.StandsIn(zrHeld[lLevel - 1].mFolder, zrHeld[lLevel].mName))
            return lLevel;
    return 0;
}

// A local failure of one file: recorded, and the walk goes on, unless the disk is full.
bool RecordLocalFailure(const sDownloadEntry& zrEntry, sDownloadWalk& zrWalk,
                        const std::string& zText, int zError, bool zExisted)
{
    const std::string lText =
        zText + "; " +
        TranslateText("Controller", zExisted ? DOWNLOAD_KEPT_TEXT : DOWNLOAD_NOTHING_KEPT_TEXT);
    if (IsDiskFull(zError))
    {
        zrWalk.mError = zrEntry.mName + DOWNLOAD_NAME_SEPARATOR + lText + "; " +
                        TranslateText("Controller", WALK_DISK_FULL_TEXT);
        return false;
    }
    zrWalk.mrReport.AddFailed(zrEntry.mName, lText);
    CountHandled(zrEntry, zrWalk);
    return true;
}

// Makes or opens the planned folder (entry zIndex) inside the innermost held one, and holds it
// too. One that cannot be had is refused (zrRefusedFolder), its contents with it; false when
// the disk is full.
bool EnterFolder(size_t zIndex, std::vector<sHeldFolder>& zrHeld, sDownloadWalk& zrWalk,
                 std::string& zrRefusedFolder)
{
    const sDownloadEntry& lrEntry = zrWalk.mEntries[zIndex];
    sHeldFolder lFolder;
    lFolder.mLocalPath = lrEntry.mLocalPath;
    lFolder.mName = lrEntry.mLocalPath.substr(JoinLocalPath(zrHeld.back().mLocalPath, "").size());
    lFolder.mDevicePath = lrEntry.mDeviceFolder;
    const cLocalFolder& lParent = zrHeld.back().mFolder;
    // A link would lead the folder's files wherever it points.
    if (lParent.Inspect(lFolder.mName) == cLocalFolder::ENTRY_LINK)
    {
        zrWalk.mrReport.AddRefusedFolder(
            TranslateNamed("Controller", WALK_LINK_TEXT, lrEntry.mLocalPath),
            CountFilesInside(zrWalk, zIndex + 1, lrEntry.mLocalPath));
        zrRefusedFolder = lrEntry.mLocalPath;
        return true;
    }
    const int lError =
        lFolder.mName.size() > lParent.GetNameMax()
            ? ENAMETOOLONG
            : lParent.OpenSubfolder(lFolder.mName, true, lFolder.mFolder, &lFolder.mMade);
    if (lError == 0)
    {
        zrHeld.push_back(std::move(lFolder));
        return true;
    }
    const std::string lText = DescribeLocalFailure(lrEntry.mLocalPath, lError);
    if (IsDiskFull(lError))
    {
        zrWalk.mError = lText + "; " + TranslateText("Controller", WALK_DISK_FULL_TEXT);
        return false;
    }
    zrWalk.mrReport.AddRefusedFolder(lText + "; " +
                                         TranslateText("Controller", WALK_FOLDER_NOT_MADE_TEXT),
                                     CountFilesInside(zrWalk, zIndex + 1, lrEntry.mLocalPath));
    zrRefusedFolder = lrEntry.mLocalPath;
    return true;
}

// After a stop, every file the walk never came to is named in the report: the user must know
// what is not here before clearing the device.
void ReportNeverReached(const sDownloadWalk& zrWalk, size_t zFirst)
{
    for (auto lpEntry = zrWalk.mEntries.begin() + static_cast<long>(zFirst);
         lpEntry != zrWalk.mEntries.end(); ++lpEntry)
        if (!lpEntry->mIsDir)
            zrWalk.mrReport.AddNotReached(
                AppendPathComponent(lpEntry->mDeviceFolder, lpEntry->mName));
}
} // namespace

bool Controller::DownloadPlanned(sDownloadWalk& zrWalk)
{
    std::vector<sHeldFolder> lHeld(1);
    lHeld[0].mLocalPath = zrWalk.mDestination;
    const int lOpenError = lHeld[0].mFolder.OpenPath(zrWalk.mDestination);
    if (lOpenError != 0)
    {
        zrWalk.mError = DescribeLocalFailure(zrWalk.mDestination, lOpenError);
        ReportNeverReached(zrWalk, 0);
        return false;
    }
    // A folder refused here: nothing planned inside it is written.
    std::string lRefusedFolder;
    bool lGoOn = true;
    size_t lIndex = 0;
    for (; lGoOn && lIndex < zrWalk.mEntries.size(); ++lIndex)
    {
        const sDownloadEntry& lEntry = zrWalk.mEntries[lIndex];
        if (!lRefusedFolder.empty() && IsInsideFolder(lEntry.mLocalPath, lRefusedFolder))
        {
            if (!lEntry.mIsDir)
                CountHandled(lEntry, zrWalk);
            continue;
        }
        lRefusedFolder.clear();
        while (lHeld.size() > 1 && !IsInsideFolder(lEntry.mLocalPath, lHeld.back().mLocalPath))
            LeaveFolder(lHeld, zrWalk);
        // Someone moved a folder of the walk, or swapped it for a link: what is left of it
        // would land wherever the folder is now.
        const size_t lMoved = FindMovedFolder(lHeld);
        if (lMoved > 0)
        {
            lRefusedFolder = lHeld[lMoved].mLocalPath;
            zrWalk.mrReport.AddRefusedFolder(
                TranslateNamed("Controller", WALK_MOVED_TEXT, lRefusedFolder),
                CountFilesInside(zrWalk, lIndex, lRefusedFolder));
            lHeld.resize(lMoved);
            --lIndex; // the entry is handled again, as one inside the refused folder
            continue;
        }
        if (!lEntry.mIsDir)
        {
            zrWalk.mpFolder = &lHeld.back().mFolder;
            lGoOn = DownloadFile(lEntry, zrWalk);
            continue;
        }
        lGoOn = EnterFolder(lIndex, lHeld, zrWalk, lRefusedFolder);
    }
    zrWalk.mpFolder = nullptr;
    while (lHeld.size() > 1)
        LeaveFolder(lHeld, zrWalk);
    if (!lGoOn && !zrWalk.mCancelled)
        ReportNeverReached(zrWalk, lIndex);
    return lGoOn;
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
    const cLocalFolder& lFolder = *zrWalk.mpFolder;
    // Refused before anything is asked or fetched: it could never be saved.
    const cLocalFolder::eEntry lHere = lFolder.Inspect(zrEntry.mName);
    if (lHere == cLocalFolder::ENTRY_FOLDER || zrEntry.mName.size() > lFolder.GetNameMax())
    {
        zrWalk.mrReport.AddRefused(
            lHere == cLocalFolder::ENTRY_FOLDER
                ? TranslateNamed("Controller", WALK_FOLDER_IN_PLACE_TEXT, zrEntry.mLocalPath)
                : DescribeLocalFailure(zrEntry.mLocalPath, ENAMETOOLONG));
        CountHandled(zrEntry, zrWalk);
        return true;
    }
    for (const std::string& lStale : lFolder.RemoveStaleTempFiles(zrEntry.mName))
        zrWalk.mrReport.AddNote(
            TranslateNamed("Controller", WALK_STALE_TEMP_TEXT, lFolder.GetPathOf(lStale)));
    const bool lExisted = lHere != cLocalFolder::ENTRY_NONE;
    if (lExisted)
    {
        const eSameFile lSame =
            CompareWithLocal(lFolder, zrEntry.mName, zrEntry.mSize, zrEntry.mDate);
        cWindowQuestions lQuestions(*this);
        const int32_t lAnswer = DecideOverLocal(
            lQuestions, zrWalk.mOverwrite,
            MakeLocalPrompt(zrEntry.mLocalPath, zrEntry.mSize, zrEntry.mDate), lSame);
        if (lAnswer == COPY_CANCEL)
        {
            zrWalk.mCancelled = true;
            return false;
        }
        if (lAnswer == COPY_NO)
        {
            zrWalk.mrReport.AddSkipped(zrEntry.mLocalPath,
                                       TranslateText("Controller", DOWNLOAD_KEPT_TEXT));
            CountHandled(zrEntry, zrWalk);
            return true;
        }
        if (lAnswer == COPY_SKIP_IDENTICAL)
        {
            zrWalk.mOverwrite.AddSkippedIdentical(zrEntry.mLocalPath);
            CountHandled(zrEntry, zrWalk);
            return true;
        }
    }

    const std::string lStartError =
        mpSocket->DownloadFile(lFolder, zrEntry.mName, zrEntry.mDeviceFolder, zrEntry.mName);
    if (!lStartError.empty())
        return RecordLocalFailure(zrEntry, zrWalk, lStartError, mpSocket->mDownloadLocalErrno,
                                  lExisted);

    int lCode = REPLY_WAITING;
    while (lCode == REPLY_WAITING && !IsDiskFull(mpSocket->mDownloadLocalErrno))
    {
        ShowDownloadProgress(zrEntry, zrWalk);
        lCode = CheckForReply(zrWalk.mpSession);
    }
    if (lCode == REPLY_WAITING)
    {
        // A full disk ends the batch: the rest of the body, however long, would only be read
        // into nothing while the bar went on. The protocol cannot stop a body, so the
        // connection is made again, as for Cancel.
        const std::string lText = mpSocket->mDownloadLocalError;
        const int lError = mpSocket->mDownloadLocalErrno;
        ReconnectToFolder(mCurrentDirList.mDir);
        return RecordLocalFailure(zrEntry, zrWalk, lText, lError, lExisted);
    }
    // Placed while a quit question was up, the file is whole although the wait ended as
    // failed: it gets its date as any download does.
    if (lCode == REPLY_FAILED && mpSocket->mDownloadArrivedBytes > 0)
        KeepListedDate(lFolder, zrEntry.mName, zrEntry.mDate);
    if (lCode == REPLY_FAILED)
    {
        // Named with its folder, as the files never reached are: two folders may each hold
        // a take01.wav.
        zrWalk.mError =
            AppendPathComponent(zrEntry.mDeviceFolder, zrEntry.mName) + DOWNLOAD_NAME_SEPARATOR +
            GetTransferFailure() + "; " +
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
    // Listed with no bytes and sent none: the file is there, and empty.
    if (mpSocket->mDownloadArrivedEmpty && zrEntry.mSize == 0)
        mpSocket->SaveEmptyDownload(lFolder, zrEntry.mName);
    if (mpSocket->mDownloadLocalErrno != 0)
        return RecordLocalFailure(zrEntry, zrWalk, mpSocket->mDownloadLocalError,
                                  mpSocket->mDownloadLocalErrno, lExisted);
    CountHandled(zrEntry, zrWalk);
    // Length 0 is the device's "no such file": for a file listed with bytes it is a failure.
    if (mpSocket->mDownloadArrivedEmpty && zrEntry.mSize > 0)
    {
        zrWalk.mrReport.AddRefused(
            TranslateNamed("Controller", DOWNLOAD_ARRIVED_EMPTY_FORMAT,
                           AppendPathComponent(zrEntry.mDeviceFolder, zrEntry.mName),
                           FormatFileSize(static_cast<int64_t>(zrEntry.mSize))));
        return true;
    }
    KeepListedDate(lFolder, zrEntry.mName, zrEntry.mDate);
    mLocalCopies.Remember(mIPAddressStr, AppendPathComponent(zrEntry.mDeviceFolder, zrEntry.mName),
                          zrEntry.mLocalPath);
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
