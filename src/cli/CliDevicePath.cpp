// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliDevicePath.h"

#include "engine/DeviceEdits.h"

// Turns paths the user writes into root-relative ones and back, and looks such a path up on the
// device. FindDeviceEntry splits the path into folder and name, lists the folder over the link and
// copies out the entry of exactly that name. ToDevicePath has to come first, because the split
// expects no "/" at either end.
std::string ToDevicePath(const std::string& zUserPath)
{
    std::string lPath;
    for (char lChar : zUserPath)
    {
        // "//Music//a.wav" becomes "Music/a.wav"; at most one "/" can be left at the end, which is
        // dropped below.
        if (lChar == '/' && (lPath.empty() || lPath.back() == '/'))
            continue;
        lPath += lChar;
    }
    if (!lPath.empty() && lPath.back() == '/')
        lPath.pop_back();
    return lPath;
}

void SplitDevicePath(const std::string& zPath, std::string& zrFolder, std::string& zrName)
{
    const size_t lSlash = zPath.rfind('/');
    if (lSlash == std::string::npos)
    {
        zrFolder.clear();
        zrName = zPath;
        return;
    }
    zrFolder = zPath.substr(0, lSlash);
    zrName = zPath.substr(lSlash + 1);
}

std::string ShownDevicePath(const std::string& zPath)
{
    return "/" + zPath;
}

int FindDeviceEntry(cDeviceLink& zrLink, const std::string& zPath,
                    cClientProtocol::cDeviceFileInfo& zrEntry, std::string& zrFailure)
{
    std::string lFolder;
    std::string lName;
    SplitDevicePath(zPath, lFolder, lName);
    zrEntry = cClientProtocol::cDeviceFileInfo();
    // No folder lists the root, so it is answered without asking the device.
    if (lName.empty())
    {
        zrEntry.mIsDir = true;
        return REPLY_DONE;
    }
    cClientProtocol::cDeviceDirList lList;
    const int lCode = ListForEdit(zrLink, lFolder, lList, zrFailure);
    if (lCode == REPLY_CANCELLED)
        return lCode;
    if (lCode != REPLY_DONE)
        return REPLY_FAILED;
    const cClientProtocol::cDeviceFileInfo* lpEntry = FindExactly(lList, lName);
    if (lpEntry == nullptr)
    {
        zrFailure = GetNoEntryText(ShownDevicePath(zPath));
        return REPLY_FAILED;
    }
    zrEntry = *lpEntry;
    return REPLY_DONE;
}
