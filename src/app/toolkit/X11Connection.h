// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

// The program's X connection; null on any other platform, or once the application is gone.
xcb_connection_t* GetX11Connection();
