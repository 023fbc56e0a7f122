// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/ClientProtocol.h"

class cDeviceConnection;

// The protocol client of a device connection: its bytes go out through the connection's socket.
class cSocketClientProtocol : public cClientProtocol
{
  public:
    explicit cSocketClientProtocol(cDeviceConnection& zrConnection);
    int32_t SendBytes(const uint8_t* zpData, int32_t zLength) override;

  private:
    cDeviceConnection& mrConnection;
};
