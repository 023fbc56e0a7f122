// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BatchProgress.h"
#include "engine/DeviceLink.h"

#include <cstdint>
#include <string>
#include <vector>

// What a device folder holds, all levels down.
struct sFolderSize
{
    uint64_t mBytes = 0;
    uint64_t mFiles = 0;
    // The device counted it (dir_recurse); else the sizing walk of a download did.
    bool mCountedByDevice = false;
    // What the walk could not look into, each with its reason: the sizes leave it out.
    std::vector<std::string> mPassedOver;
};

// The tree size and file count of the device folder zPath: the device's own count where it
// has one, else the walk a download sizes its job with. REPLY_DONE; REPLY_CANCELLED;
// REPLY_FAILED or REPLY_REFUSED with the reason in zrFailure.
int GetDeviceFolderSize(cDeviceLink& zrLink, cBatchProgress& zrProgress, const std::string& zPath,
                        sFolderSize& zrSize, std::string& zrFailure);
