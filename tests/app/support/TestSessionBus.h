// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A session bus of the test binary's own, run by dbus-daemon. Its address goes into
// DBUS_SESSION_BUS_ADDRESS, which the window reads once per process: one bus for the binary.
class cTestSessionBus
{
  public:
    // False when there is no dbus-daemon, or it does not come up.
    static bool Start();
    static void Stop();
    // "" before Start, or when it failed.
    static QByteArray GetAddress();
};
