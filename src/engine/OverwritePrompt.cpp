// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/OverwritePrompt.h"

#include "local/LocalFiles.h"

// Fills the facts an overwrite question shows from a local path, a stat or a device listing,
// leaving what the source does not give at the unknown values of sFileFacts.
sFileFacts GetLocalFacts(const std::string& zPath)
{
    sFileFacts lFacts;
    int64_t lSeconds = 0;
    // Reading the time doubles as the test of the file: when it fails, the size stays at -1 too.
    if (!GetLocalModifiedTime(zPath, lSeconds))
        return lFacts;
    lFacts.mSize = static_cast<int64_t>(GetLocalFileSize(zPath));
    lFacts.mLocalTime = lSeconds;
    return lFacts;
}

sFileFacts GetLocalFacts(const struct stat& zrInfo)
{
    sFileFacts lFacts;
    lFacts.mSize = static_cast<int64_t>(zrInfo.st_size);
    lFacts.mLocalTime = static_cast<int64_t>(zrInfo.st_mtim.tv_sec);
    return lFacts;
}

sFileFacts GetDeviceFacts(int64_t zSize, const std::string& zDateText)
{
    sFileFacts lFacts;
    lFacts.mSize = zSize;
    lFacts.mDeviceDate = zDateText;
    return lFacts;
}
