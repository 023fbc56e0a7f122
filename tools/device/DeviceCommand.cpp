// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceCommand.h"

#include <cstring>

// Cuts command texts out of a byte buffer and parses them into a name and key/value pairs.
// FindCommandLength tells how many bytes at the front of the buffer belong to the first command,
// ParseCommand fills a cDeviceCommand from such a text, and GetValue looks up its pairs.
// ParseByteCount converts a value that holds a count. Parsing errors travel up as texts, where an
// empty text means success.
const char* const DEVICE_COMMAND_END = "</cmd>";

namespace
{
const char* const DEVICE_COMMAND_START = "<cmd ";
// The largest 18-digit number, 999999999999999999, fits in 64 bits, so ParseByteCount needs no
// overflow check while it adds up digits.
constexpr size_t DEVICE_MAX_COUNT_DIGITS = 18;

bool IsKeyChar(char zChar)
{
    return (zChar >= 'A' && zChar <= 'Z') || (zChar >= 'a' && zChar <= 'z') ||
           (zChar >= '0' && zChar <= '9') || zChar == '_';
}

void SkipSpaces(const std::string& zrText, size_t& zrPos)
{
    while (zrPos < zrText.size() && zrText[zrPos] == ' ')
        ++zrPos;
}

// Key = "value", with any number of spaces around the "=".
std::string ParsePair(const std::string& zrText, size_t& zrPos,
                      std::pair<std::string, std::string>& zrPair)
{
    // On success zrPos ends just behind the closing quote; on an error it stays where parsing
    // stopped.
    const size_t lKeyStart = zrPos;
    while (zrPos < zrText.size() && IsKeyChar(zrText[zrPos]))
        ++zrPos;
    if (zrPos == lKeyStart)
        return "expected a key";
    zrPair.first = zrText.substr(lKeyStart, zrPos - lKeyStart);
    SkipSpaces(zrText, zrPos);
    if (zrPos >= zrText.size() || zrText[zrPos] != '=')
        return "expected '=' after " + zrPair.first;
    ++zrPos;
    SkipSpaces(zrText, zrPos);
    if (zrPos >= zrText.size() || zrText[zrPos] != '"')
        return "expected a quoted value for " + zrPair.first;
    // There is no escape character: the next quote ends the value, while spaces and ">" may stand
    // inside it.
    const size_t lClose = zrText.find('"', zrPos + 1);
    if (lClose == std::string::npos)
        return "unterminated value for " + zrPair.first;
    // For A = "xy" read from position 0, the quotes are at 4 and 7, so the value is 7 - 4 - 1 = 2
    // characters long and zrPos becomes 8.
    zrPair.second = zrText.substr(zrPos + 1, lClose - zrPos - 1);
    zrPos = lClose + 1;
    return {};
}
} // namespace

bool cDeviceCommand::GetValue(const std::string& zKey, std::string& zrValue) const
{
    // ParseCommand keeps repeated keys in the order they came, so the earliest one wins here.
    // zrValue is left alone when the key is missing.
    for (const auto& lPair : mPairs)
        if (lPair.first == zKey)
        {
            zrValue = lPair.second;
            return true;
        }
    return false;
}

size_t FindCommandLength(const std::string& zrBuffer)
{
    const size_t lEnd = zrBuffer.find(DEVICE_COMMAND_END);
    // A found command is at least the 6 characters of the end tag long, so 0 cannot be mistaken
    // for a length.
    return lEnd == std::string::npos ? 0 : lEnd + std::strlen(DEVICE_COMMAND_END);
}

std::string ParseCommand(const std::string& zText, cDeviceCommand& zrCommand)
{
    // Clears what an earlier parse left in a reused object. After an error the object can still
    // hold the name and the pairs read up to that point.
    zrCommand = cDeviceCommand();
    std::string lText = zText;
    const size_t lEndTag = lText.rfind(DEVICE_COMMAND_END);
    // Only an end tag at the very end is cut off, so that the pair loop below can treat the end of
    // the text as the end of the command.
    if (lEndTag != std::string::npos && lEndTag + std::strlen(DEVICE_COMMAND_END) == lText.size())
        lText.resize(lEndTag);
    const size_t lStart = lText.rfind(DEVICE_COMMAND_START);
    if (lStart == std::string::npos)
        return "no \"<cmd \"";
    size_t lPos = lStart + std::strlen(DEVICE_COMMAND_START);
    const size_t lNameEnd = lText.find('>', lPos);
    if (lNameEnd == std::string::npos || lNameEnd == lPos)
        return "no command name";
    zrCommand.mName = lText.substr(lPos, lNameEnd - lPos);
    if (zrCommand.mName.find(' ') != std::string::npos)
        return "bad command name";
    lPos = lNameEnd + 1;
    for (;;)
    {
        // Spaces between pairs are optional, since a key may directly follow the closing quote
        // before it. Trailing spaces are skipped too and end in success.
        SkipSpaces(lText, lPos);
        if (lPos >= lText.size())
            return {};
        std::pair<std::string, std::string> lPair;
        const std::string lError = ParsePair(lText, lPos, lPair);
        if (!lError.empty())
            return lError;
        zrCommand.mPairs.push_back(lPair);
    }
}

bool ParseByteCount(const std::string& zText, unsigned long long& zrCount)
{
    // Leading zeros count as digits here. zrCount is written only after the whole text has passed.
    if (zText.empty() || zText.size() > DEVICE_MAX_COUNT_DIGITS)
        return false;
    unsigned long long lCount = 0;
    for (char lChar : zText)
    {
        if (lChar < '0' || lChar > '9')
            return false;
        lCount = lCount * 10 + static_cast<unsigned long long>(lChar - '0');
    }
    zrCount = lCount;
    return true;
}
