// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/SocketClientProtocol.h"

#include "controller/Controller.h"

// Passes the protocol's outgoing bytes to the controller and returns its result unchanged; the
// controller must outlive this object.
cSocketClientProtocol::cSocketClientProtocol(Controller& zrController) : mpController(&zrController)
{
}

int32_t cSocketClientProtocol::SendBytes(const uint8_t* zpData, int32_t zLength)
{
    return mpController->SendBytes(zpData, zLength);
}
