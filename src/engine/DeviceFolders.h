// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/DeviceLink.h"

#include <cstddef>
#include <string>

// A device tree is far shallower and smaller than this; a folder that lists itself is not.
constexpr int DEVICE_WALK_MAX_DEPTH = 64;
constexpr size_t DEVICE_WALK_MAX_ENTRIES = 100000;
// "Music/Live - folder nesting too deep": a folder a walk does not go into.
std::string GetTooDeepText(const std::string& zPath);
// A folder a walk does not go into: the tree already holds DEVICE_WALK_MAX_ENTRIES entries.
std::string GetTooManyText(const std::string& zPath);

// Lists the device folder into zrList: REPLY_DONE, REPLY_FAILED, REPLY_CANCELLED (the list is
// left empty; the connection was made again when the reply never came), or REPLY_REFUSED with
// the client's reason in zrRefusal (a name it will not send, a listing too long to hold).
// zpReconnected, when given, tells whether a cancelled listing made the connection again.
int ListDeviceFolder(cDeviceLink& zrLink, const std::string& zPath,
                     cClientProtocol::cDeviceDirList& zrList, std::string& zrRefusal,
                     bool* zpReconnected = nullptr);
