// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/ClientProtocol.h"

// What a table row shows: a pointer into the controller's current listing, never owned.
class FileInfoValue
{
  public:
    explicit FileInfoValue(const cClientProtocol::cDeviceFileInfo* zpFileInfo = nullptr)
        : mpFileInfo(zpFileInfo)
    {
    }
    void init(const cClientProtocol::cDeviceFileInfo* zpFileInfo) { mpFileInfo = zpFileInfo; }

    const cClientProtocol::cDeviceFileInfo* mpFileInfo;
};
