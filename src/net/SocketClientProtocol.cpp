// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/SocketClientProtocol.h"

#include "net/DeviceConnection.h"

// Sends the client's bytes through the connection that holds it, handing back its result
// unchanged, a refusal's 0 included.
cSocketClientProtocol::cSocketClientProtocol(cDeviceConnection& zrConnection)
    : mrConnection(zrConnection)
{
}

int32_t cSocketClientProtocol::SendBytes(const uint8_t* zpData, int32_t zLength)
{
    return mrConnection.SendBytes(zpData, zLength);
}
