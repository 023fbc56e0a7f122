// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/DeviceLink.h"

#include <string>

// Lists the device folder into zrList: REPLY_DONE, REPLY_FAILED, REPLY_CANCELLED (the list is
// left empty; the connection was made again when the reply never came), or REPLY_REFUSED with
// the client's reason in zrRefusal (a name it will not send, a listing too long to hold).
// zpReconnected, when given, tells whether a cancelled listing made the connection again.
int ListDeviceFolder(cDeviceLink& zrLink, const std::string& zPath,
                     cClientProtocol::cDeviceDirList& zrList, std::string& zrRefusal,
                     bool* zpReconnected = nullptr);
