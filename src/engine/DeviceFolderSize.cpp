// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DeviceFolderSize.h"

#include "engine/DownloadPlan.h"

namespace
{
// The device's count, when it gives one: REPLY_DONE, REPLY_CANCELLED, REPLY_FAILED, or
// REPLY_REFUSED when there is none to have (the walk counts then).
int AskDeviceForSize(cDeviceLink& zrLink, const std::string& zPath, sFolderSize& zrSize)
{
    cClientProtocol& lrClient = zrLink.GetClient();
    if (!lrClient.SupportsDirRecurse() || !lrClient.GetDirRecurseInfo(zPath))
        return REPLY_REFUSED;
    int lCode = REPLY_WAITING;
    while (lCode == REPLY_WAITING)
        lCode = zrLink.CheckForReply();
    if (lCode == REPLY_CANCELLED && zrLink.WaitForReply() == REPLY_WAITING)
        // A device still busy with the count would refuse every later command.
        zrLink.Reconnect();
    if (lCode != REPLY_DONE)
        return lCode;
    // No count is below nothing: such a reply is no count, and the walk makes its own.
    if (lrClient.mDirRecurseSize < 0 || lrClient.mDirRecurseNumFiles < 0)
        return REPLY_REFUSED;
    zrSize.mBytes = static_cast<uint64_t>(lrClient.mDirRecurseSize);
    zrSize.mFiles = static_cast<uint64_t>(lrClient.mDirRecurseNumFiles);
    zrSize.mCountedByDevice = true;
    return REPLY_DONE;
}

int WalkForSize(cDeviceLink& zrLink, cBatchProgress& zrProgress, const std::string& zPath,
                sFolderSize& zrSize, std::string& zrFailure)
{
    cDownloadPlan lPlan(zrLink, zrProgress);
    // Nothing local is made: the plan's local paths only name what a download would save.
    const bool lWalked = lPlan.PlanFolder("", zPath);
    zrSize.mPassedOver = lPlan.GetTooDeep();
    zrSize.mPassedOver.insert(zrSize.mPassedOver.end(), lPlan.GetPassedOver().begin(),
                              lPlan.GetPassedOver().end());
    if (lPlan.WasCancelled())
        return REPLY_CANCELLED;
    if (!lWalked)
    {
        zrFailure = lPlan.GetError();
        return REPLY_FAILED;
    }
    // The folder itself could not be listed: its size is not known, not nothing.
    if (lPlan.GetFolderSizes().count(zPath) == 0)
    {
        zrFailure = zrSize.mPassedOver.empty() ? std::string() : zrSize.mPassedOver.back();
        zrSize.mPassedOver.clear();
        return REPLY_REFUSED;
    }
    zrSize.mBytes = lPlan.GetBytesListed();
    zrSize.mFiles = lPlan.GetFilesListed();
    return REPLY_DONE;
}
} // namespace

int GetDeviceFolderSize(cDeviceLink& zrLink, cBatchProgress& zrProgress, const std::string& zPath,
                        sFolderSize& zrSize, std::string& zrFailure)
{
    zrSize = sFolderSize();
    zrFailure.clear();
    if (!zrLink.IsConnected())
    {
        zrFailure = zrLink.GetTransferFailure();
        return REPLY_FAILED;
    }
    const std::string lRefusal = cClientProtocol::GetUnsendableRefusal(zPath);
    if (!lRefusal.empty())
    {
        zrFailure = lRefusal;
        return REPLY_REFUSED;
    }
    const int lCode = AskDeviceForSize(zrLink, zPath, zrSize);
    if (lCode == REPLY_FAILED)
        zrFailure = zrLink.GetTransferFailure();
    if (lCode != REPLY_REFUSED)
        return lCode;
    return WalkForSize(zrLink, zrProgress, zPath, zrSize, zrFailure);
}
