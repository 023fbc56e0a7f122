// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// One heard host. The sender's address is its identity within a list.
struct HostRecord
{
    std::string hostValue;
    std::string nameValue;
    int32_t portValue = 0;
    // Seconds on the steady clock (GetCurrentTime), so a change of the calendar time neither
    // drops nor keeps hosts by mistake.
    double dateValue = 0;
};
