// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/TextFormat.h"

#include "local/Translation.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <thread>
#include <vector>

namespace
{
const size_t FORMAT_START_SIZE = 256;
const size_t DEBUG_BUFFER_SIZE = 1024;

char gDebugBuffer[DEBUG_BUFFER_SIZE];
} // namespace

std::string StringFormat(const char* zpFormat, ...)
{
    va_list lArguments;
    va_start(lArguments, zpFormat);
    std::string lText = StringFormatList(zpFormat, lArguments);
    va_end(lArguments);
    return lText;
}

std::string StringFormatList(const char* zpFormat, va_list zArguments)
{
    if (zpFormat == nullptr)
        return "";
    std::vector<char> lBuffer(FORMAT_START_SIZE);
    for (;;)
    {
        va_list lArguments;
        va_copy(lArguments, zArguments);
        const int lLength = std::vsnprintf(lBuffer.data(), lBuffer.size(), zpFormat, lArguments);
        va_end(lArguments);
        // An encoding error is no lack of room: doubling would never end.
        if (lLength < 0)
            return "";
        if (static_cast<size_t>(lLength) < lBuffer.size())
            return std::string(lBuffer.data(), static_cast<size_t>(lLength));
        lBuffer.resize(lBuffer.size() * 2);
    }
}

void DebugPrint(const char* zpFormat, ...)
{
    if (zpFormat == nullptr)
        return;
    va_list lArguments;
    va_start(lArguments, zpFormat);
    const int lLength = std::vsnprintf(gDebugBuffer, DEBUG_BUFFER_SIZE, zpFormat, lArguments);
    va_end(lArguments);
    if (lLength < 0)
        return;
    if (static_cast<size_t>(lLength) >= DEBUG_BUFFER_SIZE)
        std::fputs("Printf buffer overflow\n", stdout);
    std::fputs(gDebugBuffer, stdout);
    std::fflush(stdout);
}

void PauseThread(float zSeconds)
{
    if (zSeconds > 0)
        std::this_thread::sleep_for(std::chrono::duration<float>(zSeconds));
}

std::string FormatFileSize(int64_t zBytes)
{
    if (zBytes < 1024)
        return TranslateFormat("TextFormat", QT_TRANSLATE_NOOP("TextFormat", "%lld bytes"),
                               static_cast<long long>(zBytes));
    const char* const lUnits[] = {QT_TRANSLATE_NOOP("TextFormat", "KB"),
                                  QT_TRANSLATE_NOOP("TextFormat", "MB"),
                                  QT_TRANSLATE_NOOP("TextFormat", "GB")};
    double lValue = static_cast<double>(zBytes) / 1024.0;
    int lUnit = 0;
    while (lValue >= 1024.0 && lUnit < 2)
    {
        lValue /= 1024.0;
        ++lUnit;
    }
    return TranslateFormat("TextFormat", QT_TRANSLATE_NOOP("TextFormat", "%.1f %s"), lValue,
                           TranslateText("TextFormat", lUnits[lUnit]).c_str());
}

std::string MakeItemReport(const std::string& zFailure, const std::vector<std::string>& zrItems)
{
    std::vector<std::string> lLines;
    if (!zFailure.empty())
        lLines.push_back(zFailure);
    const size_t lNamed = std::min(zrItems.size(), REPORT_MAX_NAMED_ITEMS);
    lLines.insert(lLines.end(), zrItems.begin(),
                  zrItems.begin() + static_cast<std::ptrdiff_t>(lNamed));
    if (zrItems.size() > lNamed)
        lLines.push_back(TranslateFormat("TextFormat",
                                         QT_TRANSLATE_NOOP("TextFormat", "and %zu more"),
                                         zrItems.size() - lNamed));
    std::string lReport;
    for (const std::string& lLine : lLines)
        lReport += (lReport.empty() ? "" : "\n") + lLine;
    return lReport;
}

namespace
{
bool IsUtf8Continuation(char zByte)
{
    return (static_cast<unsigned char>(zByte) & 0xC0) == 0x80;
}

// Byte offsets at which each character starts; a stray continuation byte counts as one.
std::vector<size_t> FindCharacterStarts(const std::string& zText)
{
    std::vector<size_t> lStarts;
    for (size_t lIndex = 0; lIndex < zText.size(); ++lIndex)
        if (!IsUtf8Continuation(zText[lIndex]) || lStarts.empty() || lIndex - lStarts.back() >= 4)
            lStarts.push_back(lIndex);
    return lStarts;
}
} // namespace

void CutUtf8(std::string& zrText, size_t zMaxBytes)
{
    if (zrText.size() <= zMaxBytes)
        return;
    size_t lCut = zMaxBytes;
    // A character is at most 4 bytes: never back off further than that.
    while (lCut > 0 && zMaxBytes - lCut < 3 && IsUtf8Continuation(zrText[lCut]))
        --lCut;
    if (IsUtf8Continuation(zrText[lCut]))
        lCut = zMaxBytes;
    zrText.resize(lCut);
}

std::string ElideMiddle(const std::string& zText, size_t zMaxCharacters)
{
    if (zText.size() <= zMaxCharacters)
        return zText;
    const std::vector<size_t> lStarts = FindCharacterStarts(zText);
    if (lStarts.size() <= zMaxCharacters || zMaxCharacters == 0)
        return lStarts.size() <= zMaxCharacters ? zText : std::string();
    const size_t lKept = zMaxCharacters - 1; // one character for the ellipsis
    const size_t lHead = (lKept + 1) / 2;
    const size_t lTail = lKept - lHead;
    return zText.substr(0, lStarts[lHead]) + "\u2026" +
           zText.substr(lStarts[lStarts.size() - lTail]);
}

std::string ShownName(const std::string& zName)
{
    return ElideMiddle(zName, TEXT_NAME_SHOWN_CHARACTERS);
}
