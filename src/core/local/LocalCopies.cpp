// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/LocalCopies.h"

#include "local/LocalFiles.h"

#include <algorithm>

namespace
{
// Links a file on a device to its local copy through one joined key, which the map and the order
// queue share. Remember changes both together and drops the oldest key above the limit. Find looks
// at the disk before it answers, and leaves an outdated entry in place.
std::string MakeCopyKey(const std::string& zDevice, const std::string& zDevicePath)
{
    // No address holds a line end.
    return zDevice + '\n' + zDevicePath;
}
} // namespace

void cLocalCopies::Remember(const std::string& zDevice, const std::string& zDevicePath,
                            const std::string& zLocalPath)
{
    const std::string lKey = MakeCopyKey(zDevice, zDevicePath);
    // A key remembered again moves to the end: it stands in mOrder once, and its new path is not
    // dropped at the old one's turn.
    if (mLocalPaths.count(lKey) != 0)
        mOrder.erase(std::find(mOrder.begin(), mOrder.end(), lKey));
    mLocalPaths[lKey] = zLocalPath;
    mOrder.push_back(lKey);
    if (mOrder.size() > LOCAL_COPIES_MAX)
    {
        mLocalPaths.erase(mOrder.front());
        mOrder.pop_front();
    }
}

std::string cLocalCopies::Find(const std::string& zDevice, const std::string& zDevicePath,
                               uint64_t zSize) const
{
    const auto lpFound = mLocalPaths.find(MakeCopyKey(zDevice, zDevicePath));
    if (lpFound == mLocalPaths.end())
        return "";
    // Moved, replaced or changed since: not the device's file any more.
    if (InspectOwnFile(lpFound->second) != OWN_FILE_REGULAR ||
        GetLocalFileSize(lpFound->second) != zSize)
        return "";
    return lpFound->second;
}
