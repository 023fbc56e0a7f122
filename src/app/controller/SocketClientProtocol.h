// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/ClientProtocol.h"

class Controller;

// The protocol client of the main window: its bytes go out through the controller's socket.
class cSocketClientProtocol : public cClientProtocol
{
  public:
    explicit cSocketClientProtocol(Controller& zrController);
    int32_t SendBytes(const uint8_t* zpData, int32_t zLength) override;

    Controller* mpController;
};
