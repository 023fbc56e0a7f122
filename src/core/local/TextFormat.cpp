// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/TextFormat.h"

#include "local/Translation.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string_view>
#include <thread>
#include <vector>

namespace
{
// Turns values, lists and names into text for people to read. StringFormat goes through
// StringFormatList, which enlarges its buffer until the text fits, while DebugPrint writes to one
// fixed buffer and cuts what is longer. gpDebugSink and gpSizeFormatter replace the built-in
// output and size form; null selects the built-in one. Both are plain globals without a lock, to
// be set before other threads call in. The UTF-8 functions at the end shorten text by bytes
// (CutUtf8) or by characters (ElideMiddle).
const size_t FORMAT_START_SIZE = 256;
const size_t DEBUG_BUFFER_SIZE = 1024;

char gDebugBuffer[DEBUG_BUFFER_SIZE];
DebugSink gpDebugSink = nullptr;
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
        // vsnprintf uses its list up, and a second round needs it from the start again.
        va_copy(lArguments, zArguments);
        const int lLength = std::vsnprintf(lBuffer.data(), lBuffer.size(), zpFormat, lArguments);
        va_end(lArguments);
        // An encoding error is no lack of room: doubling would never end.
        if (lLength < 0)
            return "";
        // The length leaves out the closing NUL, so an equal size is still too small. A text of
        // 600 characters fails at 256 and 512 and fits at 1024.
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
    // A sink replaces standard output altogether: the return keeps the overflow notice off it too.
    if (gpDebugSink != nullptr)
    {
        gpDebugSink(gDebugBuffer);
        return;
    }
    // vsnprintf answers the length the whole text would have had, so 1024 or more means it was
    // cut.
    if (static_cast<size_t>(lLength) >= DEBUG_BUFFER_SIZE)
        std::fputs("Printf buffer overflow\n", stdout);
    std::fputs(gDebugBuffer, stdout);
    std::fflush(stdout);
}

void SetDebugSink(DebugSink zpSink)
{
    gpDebugSink = zpSink;
}

void PauseThread(float zSeconds)
{
    // Zero, negative and NaN seconds all fail this test and return at once.
    if (zSeconds > 0)
        std::this_thread::sleep_for(std::chrono::duration<float>(zSeconds));
}

namespace
{
const char* const SI_UNITS[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
// More than enough digits for the exact value of any double below 10^4.
const int SIZE_EXACT_DIGITS = 60;

SizeFormatter gpSizeFormatter = nullptr;

// The C locale's form, digit for digit as the toolkit writes it: the power of 1000 from the
// count's decimal digits, and the quotient rounded half up on its exact digits.
std::string FormatSizeInC(int64_t zBytes)
{
    // Negated as unsigned, because the lowest int64_t has no positive counterpart.
    const uint64_t lMagnitude =
        zBytes < 0 ? 0 - static_cast<uint64_t>(zBytes) : static_cast<uint64_t>(zBytes);
    // The logarithm of 0 is not finite, so 0 is set apart. For 1500000 it is about 6.18, cut to 6,
    // and 6 / 3 gives power 2, "MB".
    const int lPower =
        lMagnitude == 0 ? 0 : static_cast<int>(std::log10(static_cast<double>(lMagnitude))) / 3;
    if (lPower == 0)
        return StringFormat("%lld bytes", static_cast<long long>(zBytes));
    const double lValue = static_cast<double>(lMagnitude) / std::pow(1000.0, lPower);
    char lDigits[SIZE_EXACT_DIGITS + 24];
    const auto lResult = std::to_chars(lDigits, lDigits + sizeof(lDigits), lValue,
                                       std::chars_format::fixed, SIZE_EXACT_DIGITS);
    const std::string_view lText(lDigits, static_cast<size_t>(lResult.ptr - lDigits));
    const size_t lPoint = lText.find('.');
    uint64_t lTenths = 0;
    for (size_t lIndex = 0; lIndex < lPoint; ++lIndex)
        lTenths = lTenths * 10 + static_cast<uint64_t>(lText[lIndex] - '0');
    // The value is held in tenths, and the second decimal decides the rounding: 1250 bytes are
    // 1.25, so 12 tenths plus 1 give "1.3 kB".
    lTenths = lTenths * 10 + static_cast<uint64_t>(lText[lPoint + 1] - '0') +
              (lText[lPoint + 2] >= '5' ? 1 : 0);
    // The largest int64_t is about 9.2 * 10^18, so the power is at most 6 and the index stays
    // within the six units.
    return StringFormat("%s%llu.%llu %s", zBytes < 0 ? "-" : "",
                        static_cast<unsigned long long>(lTenths / 10),
                        static_cast<unsigned long long>(lTenths % 10), SI_UNITS[lPower - 1]);
}
} // namespace

std::string FormatFileSize(int64_t zBytes)
{
    return gpSizeFormatter != nullptr ? gpSizeFormatter(zBytes) : FormatSizeInC(zBytes);
}

void SetSizeFormatter(SizeFormatter zpFormatter)
{
    gpSizeFormatter = zpFormatter;
}

std::string MakeItemReport(const std::string& zFailure, const std::vector<std::string>& zrItems)
{
    std::vector<std::string> lLines;
    if (!zFailure.empty())
        lLines.push_back(zFailure);
    const size_t lNamed = std::min(zrItems.size(), REPORT_MAX_NAMED_ITEMS);
    lLines.insert(lLines.end(), zrItems.begin(),
                  zrItems.begin() + static_cast<std::ptrdiff_t>(lNamed));
    // With 23 items, 20 are named and the last line says "and 3 more".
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
    // A continuation byte belongs to the character before it until that one has 4 bytes. A lead
    // byte followed by six of them gives starts at 0 and 4.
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
    // The byte at lCut is the first one dropped, so it must start a character. Cutting "aé" (3
    // bytes) to 2 finds the second byte of "é" there and steps back to 1, leaving "a".
    size_t lCut = zMaxBytes;
    // A character is at most 4 bytes: never back off further than that.
    while (lCut > 0 && zMaxBytes - lCut < 3 && IsUtf8Continuation(zrText[lCut]))
        --lCut;
    // Still a continuation byte after the steps back: this is no valid UTF-8, so the plain byte
    // limit holds.
    if (IsUtf8Continuation(zrText[lCut]))
        lCut = zMaxBytes;
    zrText.resize(lCut);
}

std::string ElideMiddle(const std::string& zText, size_t zMaxCharacters)
{
    // There are never more characters than bytes, so a text this short needs no counting.
    if (zText.size() <= zMaxCharacters)
        return zText;
    const std::vector<size_t> lStarts = FindCharacterStarts(zText);
    if (lStarts.size() <= zMaxCharacters || zMaxCharacters == 0)
        return lStarts.size() <= zMaxCharacters ? zText : std::string();
    const size_t lKept = zMaxCharacters - 1; // one character for the ellipsis
    // The start gets the odd character: of 60, 59 remain beside the ellipsis, 30 from the start
    // and 29 from the end.
    const size_t lHead = (lKept + 1) / 2;
    const size_t lTail = lKept - lHead;
    return zText.substr(0, lStarts[lHead]) + "\u2026" +
           zText.substr(lStarts[lStarts.size() - lTail]);
}

std::string ShownName(const std::string& zName)
{
    return ElideMiddle(zName, TEXT_NAME_SHOWN_CHARACTERS);
}
