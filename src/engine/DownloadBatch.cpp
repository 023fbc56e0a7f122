// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DownloadBatch.h"

#include "engine/DownloadFilter.h"
#include "local/LocalFiles.h"
#include "local/LocalFolder.h"
#include "local/LocalPaths.h"
#include "local/Translation.h"

#include <algorithm>
#include <cerrno>

// A folder of the destination the walk holds open while it handles what lies in it.
struct cDownloadBatch::sHeldFolder
{
    cLocalFolder mFolder;
    // As the plan names it.
    std::string mLocalPath;
    std::string mName;
    std::string mDevicePath;
    // The walk made it.
    bool mMade = false;
    // The temporary names it held when the walk took it (none in one it made): only these
    // can be what an earlier download left.
    std::unordered_set<std::string> mTempNames;
};

namespace
{
const char* const BATCH_SKIPPED_IDENTICAL_TEXT =
    QT_TRANSLATE_NOOP("Engine", "already here with the same size and date");
const char* const BATCH_LINK_TEXT = QT_TRANSLATE_NOOP(
    "Engine", "%s - a link stands in its place in the destination, so nothing was saved into it");
const char* const BATCH_MOVED_TEXT =
    QT_TRANSLATE_NOOP("Engine", "%s - the folder was moved or replaced during the download, so "
                                "nothing more was saved into it");
const char* const BATCH_FOLDER_NOT_MADE_TEXT =
    QT_TRANSLATE_NOOP("Engine", "nothing in it was downloaded");

bool IsInsideFolder(const std::string& zPath, const std::string& zFolder)
{
    return zPath.size() > zFolder.size() && zPath.compare(0, zFolder.size(), zFolder) == 0 &&
           zPath[zFolder.size()] == '/';
}

// The planned files inside a folder the walk refused, from entry zFirst on: none of them is
// fetched, and the report counts each.
uint64_t CountFilesInside(const std::vector<sDownloadEntry>& zrEntries, size_t zFirst,
                          const std::string& zFolder)
{
    uint64_t lFiles = 0;
    for (size_t lIndex = zFirst; lIndex < zrEntries.size(); ++lIndex)
    {
        const sDownloadEntry& lEntry = zrEntries[lIndex];
        if (!IsInsideFolder(lEntry.mLocalPath, zFolder))
            break;
        if (!lEntry.mIsDir)
            ++lFiles;
    }
    return lFiles;
}
} // namespace

namespace
{
using sHeldFolder = cDownloadBatch::sHeldFolder;

// The folder led only to levels past the nesting bound: a folder that lists itself.
bool LedPastTheBound(const sHeldFolder& zrFolder, const std::vector<std::string>& zrTooDeep)
{
    return std::any_of(zrTooDeep.begin(), zrTooDeep.end(),
                       [&zrFolder](const std::string& zLine)
                       { return IsInsideFolder(zLine, zrFolder.mDevicePath); });
}

// Lets go of the innermost folder; one the walk made only for levels it then refused goes
// again when it stayed empty.
void LeaveFolder(std::vector<sHeldFolder>& zrHeld, const std::vector<std::string>& zrTooDeep)
{
    const sHeldFolder lLeft = std::move(zrHeld.back());
    zrHeld.pop_back();
    if (lLeft.mMade && LedPastTheBound(lLeft, zrTooDeep))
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
} // namespace

cDownloadBatch::cDownloadBatch(cDeviceLink& zrLink, cBatchQuestions& zrQuestions,
                               cBatchProgress& zrProgress, cBatchReport& zrReport)
    : mrLink(zrLink), mrQuestions(zrQuestions), mrProgress(zrProgress), mrReport(zrReport),
      mPlan(zrLink, zrProgress)
{
}

void cDownloadBatch::Run(const std::string& zDestination,
                         const cClientProtocol::cDeviceDirList& zrSelection)
{
    mDestination = zDestination;
    // Sizing first: the bar, the file count and the time left cover the whole job.
    const bool lSized = mPlan.PlanSelection(zDestination, zrSelection);
    if (lSized && mpFilter != nullptr)
        mPlan.ApplyFilter(*mpFilter);
    for (const std::string& lLine : mPlan.GetTooDeep())
        mrReport.AddRefused(lLine);
    for (const std::string& lLine : mPlan.GetPassedOver())
        mrReport.AddRefused(lLine);
    mrReport.SetPlanned(mPlan.GetFilesPlanned());
    mCancelled = mPlan.WasCancelled();
    mError = mPlan.GetError();
    if (lSized && !mPlanOnly)
        DownloadPlanned();
    mrReport.SetStopped(mError);
    if (mCancelled)
        mrReport.SetCancelled(mrReport.GetFilesDone());
    for (const std::string& lName : mOverwrite.GetSkippedIdentical())
        mrReport.AddSkipped(lName, TranslateText("Engine", BATCH_SKIPPED_IDENTICAL_TEXT));
}

bool cDownloadBatch::DownloadPlanned()
{
    const std::vector<sDownloadEntry>& lrEntries = mPlan.GetEntries();
    std::vector<sHeldFolder> lHeld(1);
    lHeld[0].mLocalPath = mDestination;
    const int lOpenError = lHeld[0].mFolder.OpenPath(mDestination);
    if (lOpenError != 0)
    {
        mError = DescribeLocalFailure(mDestination, lOpenError);
        ReportNeverReached(0);
        return false;
    }
    lHeld[0].mTempNames = lHeld[0].mFolder.ListTempNames();
    // A folder refused here: nothing planned inside it is written.
    std::string lRefusedFolder;
    bool lGoOn = true;
    size_t lIndex = 0;
    for (; lGoOn && lIndex < lrEntries.size(); ++lIndex)
    {
        const sDownloadEntry& lEntry = lrEntries[lIndex];
        if (!lRefusedFolder.empty() && IsInsideFolder(lEntry.mLocalPath, lRefusedFolder))
        {
            if (!lEntry.mIsDir)
                CountHandled(lEntry);
            continue;
        }
        lRefusedFolder.clear();
        while (lHeld.size() > 1 && !IsInsideFolder(lEntry.mLocalPath, lHeld.back().mLocalPath))
            LeaveFolder(lHeld, mPlan.GetTooDeep());
        // Someone moved a folder of the walk, or swapped it for a link: what is left of it
        // would land wherever the folder is now.
        const size_t lMoved = FindMovedFolder(lHeld);
        if (lMoved > 0)
        {
            lRefusedFolder = lHeld[lMoved].mLocalPath;
            mrReport.AddRefusedFolder(TranslateNamed("Engine", BATCH_MOVED_TEXT, lRefusedFolder),
                                      CountFilesInside(lrEntries, lIndex, lRefusedFolder));
            lHeld.resize(lMoved);
            --lIndex; // the entry is handled again, as one inside the refused folder
            continue;
        }
        if (!lEntry.mIsDir)
            lGoOn = DownloadFile(lEntry, lHeld.back().mFolder, lHeld.back().mTempNames);
        else
            lGoOn = EnterFolder(lIndex, lHeld, lRefusedFolder);
    }
    while (lHeld.size() > 1)
        LeaveFolder(lHeld, mPlan.GetTooDeep());
    if (!lGoOn && !mCancelled)
        ReportNeverReached(lIndex);
    return lGoOn;
}

bool cDownloadBatch::EnterFolder(size_t zIndex, std::vector<sHeldFolder>& zrHeld,
                                 std::string& zrRefusedFolder)
{
    const std::vector<sDownloadEntry>& lrEntries = mPlan.GetEntries();
    const sDownloadEntry& lrEntry = lrEntries[zIndex];
    sHeldFolder lFolder;
    lFolder.mLocalPath = lrEntry.mLocalPath;
    lFolder.mName = lrEntry.mLocalPath.substr(JoinLocalPath(zrHeld.back().mLocalPath, "").size());
    lFolder.mDevicePath = lrEntry.mDeviceFolder;
    const cLocalFolder& lParent = zrHeld.back().mFolder;
    // A link would lead the folder's files wherever it points.
    if (lParent.Inspect(lFolder.mName) == cLocalFolder::ENTRY_LINK)
    {
        mrReport.AddRefusedFolder(TranslateNamed("Engine", BATCH_LINK_TEXT, lrEntry.mLocalPath),
                                  CountFilesInside(lrEntries, zIndex + 1, lrEntry.mLocalPath));
        zrRefusedFolder = lrEntry.mLocalPath;
        return true;
    }
    const int lError =
        lFolder.mName.size() > lParent.GetNameMax()
            ? ENAMETOOLONG
            : lParent.OpenSubfolder(lFolder.mName, true, lFolder.mFolder, &lFolder.mMade);
    if (lError == 0)
    {
        if (!lFolder.mMade)
            lFolder.mTempNames = lFolder.mFolder.ListTempNames();
        zrHeld.push_back(std::move(lFolder));
        return true;
    }
    const std::string lText = DescribeLocalFailure(lrEntry.mLocalPath, lError);
    if (IsDiskFull(lError))
    {
        mError = AddDiskFull(lText);
        return false;
    }
    mrReport.AddRefusedFolder(lText + "; " + TranslateText("Engine", BATCH_FOLDER_NOT_MADE_TEXT),
                              CountFilesInside(lrEntries, zIndex + 1, lrEntry.mLocalPath));
    zrRefusedFolder = lrEntry.mLocalPath;
    return true;
}

void cDownloadBatch::CountHandled(const sDownloadEntry& zrEntry)
{
    ++mFilesHandled;
    mBytesHandled += zrEntry.mSize;
}

void cDownloadBatch::ReportNeverReached(size_t zFirst)
{
    const std::vector<sDownloadEntry>& lrEntries = mPlan.GetEntries();
    for (auto lpEntry = lrEntries.begin() + static_cast<long>(zFirst); lpEntry != lrEntries.end();
         ++lpEntry)
        if (!lpEntry->mIsDir)
            mrReport.AddNotReached(AppendPathComponent(lpEntry->mDeviceFolder, lpEntry->mName));
}
