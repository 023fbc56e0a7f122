// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceLog.h"

#include <cstdio>

namespace
{
// Writes prefixed event lines to standard error and turns raw bytes into short printable excerpts
// for them.
constexpr size_t LOG_EXCERPT_LENGTH = 80;
}

void LogLine(const std::string& zText)
{
    std::fprintf(stderr, "quillbox-device: %s\n", zText.c_str());
    std::fflush(stderr);
}

std::string GetLogExcerpt(const std::string& zText)
{
    std::string lExcerpt;
    // The limit counts input bytes, not output: 80 escaped bytes become 320 characters.
    for (size_t lIndex = 0; lIndex < zText.size() && lIndex < LOG_EXCERPT_LENGTH; ++lIndex)
    {
        // Where char is signed, byte 0xff would otherwise be -1 and print as eight hex digits
        // instead of \xff.
        const unsigned char lChar = static_cast<unsigned char>(zText[lIndex]);
        if (lChar >= 0x20 && lChar < 0x7f)
            lExcerpt += static_cast<char>(lChar);
        else
        {
            char lEscape[8];
            std::snprintf(lEscape, sizeof(lEscape), "\\x%02x", lChar);
            lExcerpt += lEscape;
        }
    }
    if (zText.size() > LOG_EXCERPT_LENGTH)
        lExcerpt += "...";
    return lExcerpt;
}
