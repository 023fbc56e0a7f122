// SPDX-License-Identifier: GPL-3.0-or-later
// ls and du: listings and tree sizes, nothing changed.
#include "cli/CliCommands.h"
#include "cli/CliDevicePath.h"
#include "cli/CliExit.h"
#include "cli/CliProgress.h"
#include "cli/CliSession.h"
#include "engine/DeviceFolderSize.h"
#include "engine/DeviceFolders.h"
#include "engine/DownloadPlan.h"
#include "local/LocalPaths.h"

namespace
{
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;
using cDeviceDirList = cClientProtocol::cDeviceDirList;

// The path of a device path below the folder listed.
std::string RelativeTo(const std::string& zFolder, const std::string& zPath)
{
    // With no folder to cut away, the path is already the answer.
    if (zFolder.empty())
        return zPath;
    // The extra one drops the slash after the folder: "/a/b" has four characters, so
    // "/a/b/c/d.txt" is cut at five and gives "c/d.txt". The path must be longer than the folder,
    // since substr throws when the start lies past the end.
    return zPath.substr(zFolder.size() + 1);
}

sCliEntry MakeEntry(const std::string& zPath, const cDeviceFileInfo& zrInfo)
{
    return {zPath, zrInfo.mIsDir, zrInfo.mSize, zrInfo.mDate};
}

// One folder's entries; false when it could not be listed (the reason told).
bool ListOne(const sCliContext& zrContext, cDeviceLink& zrLink, const std::string& zFolder)
{
    cDeviceDirList lList;
    std::string lRefusal;
    // A refusal brings its reason in lRefusal, while other failures leave theirs with the link. A
    // cancelled listing prints nothing and just returns false.
    const int lCode = ListDeviceFolder(zrLink, zFolder, lList, lRefusal);
    if (lCode != REPLY_DONE)
    {
        if (lCode != REPLY_CANCELLED)
            zrContext.mrOutput.Error(lCode == REPLY_REFUSED ? lRefusal
                                                            : zrLink.GetTransferFailure());
        return false;
    }
    // Printed before mIncomplete is looked at, so a listing cut short still shows the entries that
    // came, followed by the error.
    for (const cDeviceFileInfo& lrEntry : lList.mFile)
        zrContext.mrOutput.Entry(MakeEntry(lrEntry.mName, lrEntry), zrContext.mrOptions.mLong);
    if (lList.mIncomplete)
    {
        zrContext.mrOutput.Error(cClientProtocol::GetListingTooLongText(zFolder));
        return false;
    }
    return true;
}

// Everything below the folder, by the walk a download sizes its job with; false when
// something was passed over or the walk stopped (each told).
bool ListTree(const sCliContext& zrContext, cDeviceLink& zrLink, const std::string& zFolder)
{
    // The plan needs a progress object to report to. Made with false, this one never draws, so a
    // recursive listing shows no progress even with --progress.
    cCliProgress lProgress(zrContext.mrOutput, false);
    cDownloadPlan lPlan(zrLink, lProgress);
    // The result is kept for the end instead of returned at once, so that entries found before a
    // stop are still printed.
    const bool lWalked = lPlan.PlanFolder("", zFolder);
    const std::map<std::string, int64_t>& lrSizes = lPlan.GetFolderSizes();
    for (const sDownloadEntry& lrEntry : lPlan.GetEntries())
    {
        // A folder's entry holds its own path in mDeviceFolder. A file's entry holds the folder it
        // lies in, so the name has to be joined on.
        const std::string lPath = lrEntry.mIsDir
                                      ? lrEntry.mDeviceFolder
                                      : AppendPathComponent(lrEntry.mDeviceFolder, lrEntry.mName);
        // The folder asked for is not an entry of its own listing, and RelativeTo would throw on
        // it.
        if (lPath == zFolder)
            continue;
        // Folder sizes are kept apart from the entries, keyed by full device path, so the lookup
        // must come before the path is made relative. A folder without a size is printed as 0.
        const auto lSize = lrSizes.find(lPath);
        zrContext.mrOutput.Entry({RelativeTo(zFolder, lPath), lrEntry.mIsDir,
                                  lrEntry.mIsDir ? (lSize == lrSizes.end() ? 0 : lSize->second)
                                                 : static_cast<int64_t>(lrEntry.mSize),
                                  lrEntry.mDate},
                                 zrContext.mrOptions.mLong);
    }
    for (const std::string& lLine : lPlan.GetTooDeep())
        zrContext.mrOutput.Error(lLine);
    for (const std::string& lLine : lPlan.GetPassedOver())
        zrContext.mrOutput.Error(lLine);
    if (!lPlan.GetError().empty())
        zrContext.mrOutput.Error(lPlan.GetError());
    // A walk that reached its end still counts as failed when it left anything out, which RunList
    // turns into the exit code.
    return lWalked && lPlan.GetTooDeep().empty() && lPlan.GetPassedOver().empty();
}
} // namespace

// Opens the session, looks the path up, then picks one of three ways to print it. Every way out
// after the session is made takes its exit code from the session. The second flag is false as long
// as the entry has not been found.
int RunList(const sCliContext& zrContext)
{
    cCliSession lSession(zrContext.mrOptions);
    const std::string lFailure = lSession.Open();
    if (!lFailure.empty())
    {
        zrContext.mrOutput.Error(lFailure);
        return lSession.GetExitCode(true, false);
    }
    cDeviceLink& lrLink = lSession.GetLink();
    // Without an argument the root is listed.
    const std::string lPath = ToDevicePath(
        zrContext.mrOptions.mArguments.empty() ? "/" : zrContext.mrOptions.mArguments[0]);
    cDeviceFileInfo lEntry;
    std::string lWhy;
    // The lookup comes first because the entry decides between printing one file and listing a
    // folder.
    const int lFound = FindDeviceEntry(lrLink, lPath, lEntry, lWhy);
    if (lFound != REPLY_DONE)
    {
        if (lFound != REPLY_CANCELLED)
            zrContext.mrOutput.Error(lWhy);
        return lSession.GetExitCode(true, false);
    }
    bool lListed = true;
    // A file is printed as a single line under its own name, and the recursive option makes no
    // difference to it.
    if (!lEntry.mIsDir)
        zrContext.mrOutput.Entry(MakeEntry(lEntry.mName, lEntry), zrContext.mrOptions.mLong);
    else if (zrContext.mrOptions.mRecursive)
        lListed = ListTree(zrContext, lrLink, lPath);
    else
        lListed = ListOne(zrContext, lrLink, lPath);
    return lSession.GetExitCode(!lListed, true);
}

// Needs at least one argument: unlike RunList, it has no default path.
int RunTreeSize(const sCliContext& zrContext)
{
    cCliSession lSession(zrContext.mrOptions);
    const std::string lFailure = lSession.Open();
    if (!lFailure.empty())
    {
        zrContext.mrOutput.Error(lFailure);
        return lSession.GetExitCode(true, false);
    }
    const std::string lPath = ToDevicePath(zrContext.mrOptions.mArguments[0]);
    cCliProgress lProgress(zrContext.mrOutput, IsProgressShown(zrContext.mrOptions.mProgress,
                                                               zrContext.mrOptions.mQuiet));
    sFolderSize lSize;
    std::string lWhy;
    const int lCode = GetDeviceFolderSize(lSession.GetLink(), lProgress, lPath, lSize, lWhy);
    if (lCode != REPLY_DONE)
    {
        if (lCode != REPLY_CANCELLED)
            zrContext.mrOutput.Error(lWhy);
        return lSession.GetExitCode(true, false);
    }
    // The total is printed even when parts were passed over. Those follow as errors and make the
    // command count as failed, so a script can tell a partial size from a full one.
    zrContext.mrOutput.TreeSize(ShownDevicePath(lPath), static_cast<int64_t>(lSize.mBytes),
                                static_cast<int64_t>(lSize.mFiles));
    for (const std::string& lLine : lSize.mPassedOver)
        zrContext.mrOutput.Error(lLine);
    return lSession.GetExitCode(!lSize.mPassedOver.empty(), true);
}
