// SPDX-License-Identifier: GPL-3.0-or-later
// Any datagram from the discovery group: the parse ends, and every record it gives is one
// a sender could have written.
#include "discovery/DatagramParser.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{
bool HoldsSeparator(std::string_view zText)
{
    return zText.find_first_of(":;") != std::string_view::npos;
}

void Require(bool zCondition)
{
    if (!zCondition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* zpData, size_t zSize)
{
    const std::string_view lPayload(reinterpret_cast<const char*>(zpData), zSize);
    const std::vector<cAnnouncement> lRecords = ParseAnnouncements(lPayload);
    // A record needs at least "a:b:1;".
    Require(lRecords.size() <= zSize / 6);
    if (!lRecords.empty())
        Require(IsValidUtf8(lPayload));
    for (const cAnnouncement& lRecord : lRecords)
    {
        Require(!lRecord.mName.empty() && !lRecord.mServiceType.empty());
        Require(!HoldsSeparator(lRecord.mName) && !HoldsSeparator(lRecord.mServiceType));
        Require(lPayload.find(lRecord.mName) != std::string_view::npos);
        Require(lPayload.find(lRecord.mServiceType) != std::string_view::npos);
    }
    return 0;
}
