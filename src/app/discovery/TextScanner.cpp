// SPDX-License-Identifier: GPL-3.0-or-later
#include "discovery/TextScanner.h"

#include <limits>

namespace
{
// Cuts a text into fields separated by ":" and ";" and reads decimal numbers from it, one scan at
// a time. Each scan skips blanks from mPosition, works on local indexes and stores the new
// position only on success, so a caller can try another scan after a failure. Numbers are gathered
// as a capped magnitude, and the sign is applied at the end.
bool IsBlank(char zChar)
{
    return zChar == ' ' || zChar == '\t' || zChar == '\n' || zChar == '\r' || zChar == '\v' ||
           zChar == '\f';
}

bool IsSeparator(char zChar)
{
    return zChar == ':' || zChar == ';';
}

bool IsDigit(char zChar)
{
    return zChar >= '0' && zChar <= '9';
}

// Adds one digit to a magnitude that stops growing past the largest value it can stand for.
int64_t AddDigit(int64_t zMagnitude, char zDigit)
{
    // One more than the int32 maximum, 2147483648, because the negative range reaches that far.
    // Capping at each digit also keeps the multiplication by ten far inside 64 bits, however many
    // digits come.
    const int64_t SCAN_MAGNITUDE_LIMIT = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    const int64_t lNext = zMagnitude * 10 + (zDigit - '0');
    return lNext > SCAN_MAGNITUDE_LIMIT ? SCAN_MAGNITUDE_LIMIT : lNext;
}

int32_t ToInt32(bool zNegative, int64_t zMagnitude)
{
    // With the magnitude held at 2147483648, "-99999999999" lands exactly on the int32 minimum,
    // while the positive form is one too large and is cut to 2147483647.
    const int64_t lValue = zNegative ? -zMagnitude : zMagnitude;
    if (lValue > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (lValue < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(lValue);
}
} // namespace

// Only a view is kept, so the characters must outlive the scanner.
cTextScanner::cTextScanner(std::string_view zText) : mText(zText), mPosition(0) {}

size_t cTextScanner::SkipBlanks(size_t zPosition) const
{
    while (zPosition < mText.size() && IsBlank(mText[zPosition]))
        ++zPosition;
    return zPosition;
}

bool cTextScanner::IsAtEnd() const
{
    return SkipBlanks(mPosition) == mText.size();
}

bool cTextScanner::ScanUpToSeparator(std::string* zpText)
{
    const size_t lStart = SkipBlanks(mPosition);
    size_t lEnd = lStart;
    while (lEnd < mText.size() && !IsSeparator(mText[lEnd]))
        ++lEnd;
    if (lEnd == lStart)
        return false;
    if (zpText != nullptr)
        zpText->assign(mText.substr(lStart, lEnd - lStart));
    // The separator itself is left for ScanSeparators, and blanks before it stay in the text:
    // "Name :5" gives "Name ".
    mPosition = lEnd;
    return true;
}

bool cTextScanner::ScanSeparators()
{
    const size_t lStart = SkipBlanks(mPosition);
    size_t lEnd = lStart;
    while (lEnd < mText.size() && IsSeparator(mText[lEnd]))
        ++lEnd;
    if (lEnd == lStart)
        return false;
    mPosition = lEnd;
    return true;
}

bool cTextScanner::ScanDecimal(int32_t& zrValue)
{
    size_t lAt = SkipBlanks(mPosition);
    bool lNegative = false;
    if (lAt < mText.size() && (mText[lAt] == '+' || mText[lAt] == '-'))
        lNegative = mText[lAt++] == '-';
    int64_t lMagnitude = 0;
    bool lHasDigit = false;
    for (; lAt < mText.size() && IsDigit(mText[lAt]); ++lAt, lHasDigit = true)
        lMagnitude = AddDigit(lMagnitude, mText[lAt]);
    if (lAt < mText.size() && mText[lAt] == '.')
    {
        const size_t lFractionStart = ++lAt;
        while (lAt < mText.size() && IsDigit(mText[lAt]))
            ++lAt;
        // Digits on either side of the point are enough: ".5" gives 0 and "5." gives 5, but a lone
        // "." or sign fails. "-12.75" gives -12.
        lHasDigit = lHasDigit || lAt > lFractionStart;
    }
    if (!lHasDigit)
        return false;
    zrValue = ToInt32(lNegative, lMagnitude);
    mPosition = lAt;
    return true;
}

bool ScanInteger(int32_t& zrValue, cTextScanner& zrScanner)
{
    return zrScanner.ScanDecimal(zrValue);
}
