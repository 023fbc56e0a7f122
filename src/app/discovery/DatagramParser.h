// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One record of an announcement datagram: "name:service type:port;".
struct cAnnouncement
{
    std::string mName;
    std::string mServiceType;
    int32_t mPort = 0;
};

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view zBytes);

// The complete records of a datagram's payload, in order. Malformed records are passed over;
// a payload that is not UTF-8 holds none. Runs in time linear in the payload's size.
std::vector<cAnnouncement> ParseAnnouncements(std::string_view zPayload);
