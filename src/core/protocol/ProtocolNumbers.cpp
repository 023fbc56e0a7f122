// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/ProtocolNumbers.h"

#include <algorithm>
#include <limits>

namespace
{
bool IsBlank(char zChar)
{
    return zChar == ' ' || zChar == '\t' || zChar == '\n' || zChar == '\v' || zChar == '\f' ||
           zChar == '\r';
}

// Skips white space and a sign; answers where the digits begin, and whether the sign was minus.
size_t SkipToDigits(const std::string& zText, bool& zrNegative)
{
    size_t lPosition = 0;
    while (lPosition < zText.size() && IsBlank(zText[lPosition]))
        ++lPosition;
    zrNegative = false;
    if (lPosition < zText.size() && (zText[lPosition] == '+' || zText[lPosition] == '-'))
    {
        zrNegative = zText[lPosition] == '-';
        ++lPosition;
    }
    return lPosition;
}

bool IsDigit(char zChar)
{
    return zChar >= '0' && zChar <= '9';
}

// Truncates toward zero; values past the 32-bit range, infinity included, are held at its ends.
int32_t ClampToInt32(double zValue)
{
    if (zValue >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (zValue <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(zValue);
}
} // namespace

int64_t ParseLeadingInteger64(const std::string& zText)
{
    bool lNegative = false;
    size_t lPosition = SkipToDigits(zText, lNegative);
    // The magnitude of the range's end on the sign's side: 2^63 below, 2^63 - 1 above.
    const uint64_t lLimit =
        static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (lNegative ? 1u : 0u);
    uint64_t lValue = 0;
    for (; lPosition < zText.size() && IsDigit(zText[lPosition]); ++lPosition)
    {
        const unsigned lDigit = static_cast<unsigned>(zText[lPosition] - '0');
        // Held at the limit however many digits follow, before anything can wrap.
        lValue = (lValue > (lLimit - lDigit) / 10) ? lLimit : lValue * 10 + lDigit;
    }
    if (!lNegative)
        return static_cast<int64_t>(lValue);
    return lValue == lLimit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(lValue);
}

int32_t ParseLeadingInteger(const std::string& zText)
{
    const int64_t lValue = ParseLeadingInteger64(zText);
    return static_cast<int32_t>(
        std::min<int64_t>(std::max<int64_t>(lValue, std::numeric_limits<int32_t>::min()),
                          std::numeric_limits<int32_t>::max()));
}

int32_t ParseVersionTimes100(const std::string& zText)
{
    bool lNegative = false;
    size_t lPosition = SkipToDigits(zText, lNegative);
    bool lAnyDigit = false;
    double lWhole = 0;
    for (; lPosition < zText.size() && IsDigit(zText[lPosition]); ++lPosition)
    {
        lWhole = lWhole * 10 + (zText[lPosition] - '0');
        lAnyDigit = true;
    }
    // The first two decimals are hundredths whole; the rest only decide the rounding.
    double lHundredths = 0;
    if (lPosition < zText.size() && zText[lPosition] == '.')
    {
        double lWeight = 10;
        for (++lPosition; lPosition < zText.size() && IsDigit(zText[lPosition]); ++lPosition)
        {
            lHundredths += (zText[lPosition] - '0') * lWeight;
            lWeight /= 10;
            lAnyDigit = true;
        }
    }
    if (!lAnyDigit)
        return 0;
    const double lTimes100 = lWhole * 100 + lHundredths;
    return ClampToInt32((lNegative ? -lTimes100 : lTimes100) + 0.5);
}
