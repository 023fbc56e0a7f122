// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Numbers in reply values. Both ignore the process locale: the device always writes a point.

// The leading decimal digits after any white space and an optional sign; 0 when there are
// none. Values past the 32-bit range are held at its ends.
int32_t ParseLeadingInteger(const std::string& zText);
// The same for byte counts, which pass 4 GiB; held at the ends of the 64-bit range.
int64_t ParseLeadingInteger64(const std::string& zText);
// A version text such as "1.10" times 100, rounded (110); 0 when it does not start with a number.
int32_t ParseVersionTimes100(const std::string& zText);
