// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Where a device and this program meet, shared by the program and the substitute device.

// The device's file server (TCP), whatever port a device announces.
constexpr uint16_t DEVICE_PORT = 10240;
// Devices and desktop programs announce themselves to this group and UDP port.
constexpr const char* DISCOVER_GROUP = "225.1.1.1";
constexpr uint16_t DISCOVER_UDP_PORT = 10245;
// The port a desktop program announces beside its name.
constexpr int32_t DESKTOP_DISCOVERY_PORT = 10241;
