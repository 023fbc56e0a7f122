// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// A listing's date text read as a point in time. The text is the device's own: the common
// ISO-like forms are read ("2026-12-18 10:00:00", "2026/12/18 10:00", "2026-12-18T10:00:00Z",
// "2026-12-18T10:00:00.250+01:00"), in local time unless an offset is given; anything else is
// no date.
struct sDeviceDate
{
    // Seconds since 1970-01-01 00:00:00 UTC.
    int64_t mSeconds = 0;
    // The text gave the seconds: the date can be compared to the second.
    bool mToTheSecond = false;
};

// False, leaving zrDate alone, when the text holds no date this can read.
bool ParseDeviceDate(const std::string& zText, sDeviceDate& zrDate);
