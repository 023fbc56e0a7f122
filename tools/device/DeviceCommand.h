// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

extern const char* const DEVICE_COMMAND_END;

// One command from the client: <cmd NAME>Key = "value" Key = "value"</cmd>
struct cDeviceCommand
{
    std::string mName;
    std::vector<std::pair<std::string, std::string>> mPairs;

    // The value of the first pair with this key; false when there is none.
    bool GetValue(const std::string& zKey, std::string& zrValue) const;
};

// Length of the first complete command text in zrBuffer, "</cmd>" included; 0 while
// its end has not arrived.
size_t FindCommandLength(const std::string& zrBuffer);

// Parses one command text (with or without its "</cmd>"). Bytes in front of the last
// "<cmd " are passed over. Empty result on success, else what is wrong with the text.
std::string ParseCommand(const std::string& zText, cDeviceCommand& zrCommand);

// A byte count as sent in an upload command: decimal digits only.
bool ParseByteCount(const std::string& zText, unsigned long long& zrCount);
