// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DownloadPlan.h"

#include "engine/DeviceFolders.h"
#include "engine/DownloadFilter.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"

#include <algorithm>

namespace
{
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;
using cDeviceDirList = cClientProtocol::cDeviceDirList;

const char* const PLAN_SIZING_TEXT = QT_TRANSLATE_NOOP("Engine", "Reading Folder Contents");
const char* const PLAN_SIZING_COUNT_FORMAT = QT_TRANSLATE_NOOP("Engine", "%llu files, %s so far");
const char* const PLAN_NOT_LISTED_TEXT = QT_TRANSLATE_NOOP(
    "Engine", "%s - the device did not list this folder, so nothing in it was downloaded");
const char* const PLAN_NAME_SEPARATOR = " - ";

// The size a listing gives; one that is no size counts as none.
uint64_t GetEntrySize(const cDeviceFileInfo& zrEntry)
{
    // The guard comes before the cast because a size of -1 turned straight into uint64_t would be
    // 18446744073709551615 and swamp the byte totals.
    return zrEntry.mSize > 0 ? static_cast<uint64_t>(zrEntry.mSize) : 0;
}

// Why the entry cannot be downloaded, checked before anything is made locally, so that
// nothing is left that the device never filled; "" when it can.
std::string GetEntryRefusal(const cDeviceFileInfo& zrEntry, const std::string& zDevicePath)
{
    const std::string lRefusal = GetLocalNameRefusal(zrEntry.mName);
    if (!lRefusal.empty())
        return zDevicePath + PLAN_NAME_SEPARATOR + lRefusal;
    std::string lDeviceRefusal = cClientProtocol::GetUnsendableRefusal(zDevicePath);
    // Sizes are checked for files alone, and only when nothing was refused before, so an entry
    // carries one reason. The check gets the size as listed, not the value GetEntrySize has
    // already turned into 0.
    if (lDeviceRefusal.empty() && !zrEntry.mIsDir)
        lDeviceRefusal = cClientProtocol::GetDownloadSizeRefusal(zDevicePath, zrEntry.mSize);
    return lDeviceRefusal;
}
} // namespace

cDownloadPlan::cDownloadPlan(cDeviceLink& zrLink, cBatchProgress& zrProgress)
    : mrLink(zrLink), mrProgress(zrProgress)
{
}

bool cDownloadPlan::PlanSelection(const std::string& zDestination,
                                  const cDeviceDirList& zrSelection)
{
    mrProgress.ShowStep(TranslateText("Engine", PLAN_SIZING_TEXT), 0.0f);
    // The selection itself is depth 0, so a folder selected in it is planned at depth 1, the same
    // depth PlanFolder starts from.
    return PlanEntries(zDestination, zrSelection, 0);
}

bool cDownloadPlan::PlanFolder(const std::string& zLocalPath, const std::string& zDevicePath)
{
    mrProgress.ShowStep(TranslateText("Engine", PLAN_SIZING_TEXT), 0.0f);
    return PlanSubfolder(zLocalPath, zDevicePath, 1);
}

void cDownloadPlan::ApplyFilter(cDownloadFilter& zrFilter)
{
    // remove_if calls this once for each entry, which the subtractions below and any counting in
    // WantsFile depend on. It also keeps the order of what stays, so a folder still comes before
    // its contents. Folders are never offered to the filter and stay even when it turns down all
    // their files.
    const auto lPassedOver = [&](const sDownloadEntry& zEntry)
    {
        if (zEntry.mIsDir || zrFilter.WantsFile(zEntry))
            return false;
        --mFilesPlanned;
        // PlanEntries added this same stored size, so the total cannot drop below zero.
        mBytesPlanned -= zEntry.mSize;
        return true;
    };
    mEntries.erase(std::remove_if(mEntries.begin(), mEntries.end(), lPassedOver), mEntries.end());
}

// Compares the whole path exactly and looks at folder entries as well as files. It scans the full
// plan on each call, so calling it for many names costs entries times names.
bool cDownloadPlan::HoldsLocalPath(const std::string& zLocalPath) const
{
    return std::any_of(mEntries.begin(), mEntries.end(),
                       [&zLocalPath](const sDownloadEntry& zEntry)
                       { return zEntry.mLocalPath == zLocalPath; });
}

bool cDownloadPlan::PlanEntries(const std::string& zDestination, const cDeviceDirList& zrList,
                                int32_t zDepth)
{
    for (const cDeviceFileInfo& lEntry : zrList.mFile)
    {
        const std::string lDevicePath = AppendPathComponent(zrList.mDir, lEntry.mName);
        if (!lEntry.mIsDir)
        {
            // Counted before the refusal check, so a file passed over still shows in the listed
            // totals; the planned totals further down leave it out.
            ++mFilesListed;
            mBytesListed += GetEntrySize(lEntry);
        }
        // A refused folder is dropped here, before PlanSubfolder could list it, so its contents
        // reach neither the plan nor the listed totals.
        const std::string lRefusal = GetEntryRefusal(lEntry, lDevicePath);
        if (!lRefusal.empty())
        {
            mPassedOver.push_back(lRefusal);
            continue;
        }
        const std::string lLocalPath = JoinLocalPath(zDestination, lEntry.mName);
        if (!lEntry.mIsDir)
        {
            mEntries.push_back(
                {lLocalPath, zrList.mDir, lEntry.mName, GetEntrySize(lEntry), false, lEntry.mDate});
            ++mFilesPlanned;
            mBytesPlanned += GetEntrySize(lEntry);
            continue;
        }
        // This bound ends the walk through a folder that lists itself. A folder exactly at the
        // maximum depth is still planned; its subfolders are noted as too deep, and their siblings
        // go on.
        if (zDepth + 1 > DEVICE_WALK_MAX_DEPTH)
        {
            mTooDeep.push_back(GetTooDeepText(lDevicePath));
            continue;
        }
        // False passes up through each level of the recursion and stops the walk. A folder merely
        // passed over answers true, so the entries after it are still planned.
        if (!PlanSubfolder(lLocalPath, lDevicePath, zDepth + 1))
            return false;
    }
    return true;
}

bool cDownloadPlan::PlanSubfolder(const std::string& zLocalPath, const std::string& zDevicePath,
                                  int32_t zDepth)
{
    // Added before its contents, so whoever works through the plan meets the folder first. Nothing
    // else is added until PlanEntries runs below, which is why the pop_back calls here and in
    // PassOverUnlisted remove exactly this entry.
    mEntries.push_back({zLocalPath, zDevicePath, "", 0, true, ""});
    cDeviceDirList lSubList;
    std::string lRefusal;
    int lCode = ListDeviceFolder(mrLink, zDevicePath, lSubList, lRefusal);
    if (lCode == REPLY_CANCELLED)
    {
        mCancelled = true;
        return false;
    }
    // Nothing of a folder refused or listed only in part is fetched, nor is it made here.
    if (lCode == REPLY_DONE && lSubList.mIncomplete)
    {
        // Treated as a refusal from here on, so a partial listing takes the same way out as a
        // refused one.
        lCode = REPLY_REFUSED;
        lRefusal = cClientProtocol::GetListingTooLongText(zDevicePath);
    }
    if (lCode == REPLY_REFUSED)
    {
        mEntries.pop_back();
        mPassedOver.push_back(lRefusal);
        return true;
    }
    if (lCode != REPLY_DONE)
        return PassOverUnlisted(zDevicePath);
    // The count runs over the whole walk, not one folder, and takes in files and folders alike.
    // Reaching the maximum exactly is allowed; one more stops the walk before this folder's
    // entries are planned.
    mEntriesListed += lSubList.mFile.size();
    if (mEntriesListed > DEVICE_WALK_MAX_ENTRIES)
    {
        mError = GetTooManyText(zDevicePath);
        return false;
    }
    ShowSizing();
    // The running total is noted before the recursion and subtracted after it: 500 bytes before
    // and 1,700 after make this tree 1,200 bytes, subfolders included.
    const uint64_t lBytesBefore = mBytesListed;
    if (!PlanEntries(zLocalPath, lSubList, zDepth))
        return false;
    // The tree's size: every file listed in it, those passed over too.
    mFolderSizes[zDevicePath] = static_cast<int64_t>(mBytesListed - lBytesBefore);
    return true;
}

bool cDownloadPlan::PassOverUnlisted(const std::string& zDevicePath)
{
    // A lost connection ends it all, unless the client gave it up over a listing that had
    // no end: the walk connects again.
    const std::string lTooLong = mrLink.GetClient().mListingRefusal;
    if (!lTooLong.empty())
    {
        mEntries.pop_back();
        mPassedOver.push_back(lTooLong);
        if (!mrLink.IsConnected())
            mrLink.Reconnect();
    }
    // Reached both when the listing lost the connection and when the reconnect above did not bring
    // it back; either way the walk ends with an error.
    if (!mrLink.IsConnected())
    {
        mError = mrLink.GetTransferFailure();
        return false;
    }
    if (lTooLong.empty())
        mPassedOver.push_back(TranslateNamed("Engine", PLAN_NOT_LISTED_TEXT, zDevicePath));
    return true;
}

void cDownloadPlan::ShowSizing()
{
    // The fraction stays at 0 because the size of the whole job is unknown until the walk ends.
    mrProgress.ShowStep(TranslateText("Engine", PLAN_SIZING_TEXT), 0.0f);
    // PlanSubfolder calls this before planning the folder just listed, so the figures cover what
    // was planned up to then.
    mrProgress.ShowCountText(TranslateFormat(
        "Engine", PLAN_SIZING_COUNT_FORMAT, static_cast<unsigned long long>(mFilesPlanned),
        FormatFileSize(static_cast<int64_t>(mBytesPlanned)).c_str()));
}
