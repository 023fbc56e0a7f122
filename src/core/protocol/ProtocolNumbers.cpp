// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/ProtocolNumbers.h"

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

int32_t ParseLeadingInteger(const std::string& zText)
{
    bool lNegative = false;
    size_t lPosition = SkipToDigits(zText, lNegative);
    const int64_t lLimit = lNegative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                     : std::numeric_limits<int32_t>::max();
    int64_t lValue = 0;
    for (; lPosition < zText.size() && IsDigit(zText[lPosition]); ++lPosition)
    {
        lValue = lValue * 10 + (zText[lPosition] - '0');
        if (lValue > lLimit)
            lValue = lLimit; // keeps the value small however many digits follow
    }
    return static_cast<int32_t>(lNegative ? -lValue : lValue);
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
