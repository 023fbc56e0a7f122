// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeviceTree.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// Every reply text stays below this many bytes; the client gives up on longer ones.
constexpr size_t DEVICE_REPLY_LIMIT = 512 * 1024;
// What --garbage-after-reply appends: no tag the client waits for.
extern const char* const DEVICE_GARBAGE;

// Key = "value"
std::string FormatPair(const std::string& zKey, const std::string& zValue);
// Version first and Name last: the client finds a key by its first occurrence, so a
// name holding "ID" or "Version" must come after those keys.
std::string FormatWelcome(const std::string& zName, const std::string& zVersion,
                          const std::string& zId, bool zMalformed);
// The folder's Rights pair, then one <...> per entry. From the first entry that would take the
// reply past the limit on, entries are left out and counted in zrLeftOut, and one entry of the
// type "Omitted" named "N more entries not listed" stands last in their place.
std::string FormatDirReply(const std::string& zFolderRights,
                           const std::vector<cDeviceEntry>& zrEntries, bool zMalformed,
                           size_t& zrLeftOut);
std::string FormatDirRecurseReply(const cTreeStats& zrStats);
// The 4-byte length in front of a download body, least significant byte first.
std::string FormatBodyLength(uint32_t zLength);
std::string FormatDate(std::time_t zTime);

// Server version times 100, read as the client reads it ("1.10" is 110, "2" is 200).
int ParseServerVersion(const std::string& zVersion);
