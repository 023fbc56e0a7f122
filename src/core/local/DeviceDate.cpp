// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/DeviceDate.h"

#include <cctype>
#include <ctime>

namespace
{
// Turns a device's date text into seconds since 1970 in UTC. ReadDateText moves one position
// through the text with small readers that step only past what they accept, then checks the ranges
// of all fields. ParseDeviceDate converts the result with timegm when an offset was given and with
// mktime otherwise. It writes zrDate only at the very end, which is how a refusal leaves the
// caller's value alone.
const int DATE_MIN_YEAR = 1970;
const int DATE_MAX_YEAR = 9999;

// Reads exactly zDigits decimal digits at zrAt.
bool ReadNumber(const std::string& zText, size_t& zrAt, int zDigits, int& zrValue)
{
    // Checked once for the whole number, so the loop below can index without looking at the end
    // again.
    if (zrAt + static_cast<size_t>(zDigits) > zText.size())
        return false;
    int lValue = 0;
    for (int lIndex = 0; lIndex < zDigits; ++lIndex)
    {
        const char lChar = zText[zrAt + static_cast<size_t>(lIndex)];
        if (!std::isdigit(static_cast<unsigned char>(lChar)))
            return false;
        lValue = lValue * 10 + (lChar - '0');
    }
    // Position and value change only after every digit was accepted; a failed read leaves both as
    // they were.
    zrAt += static_cast<size_t>(zDigits);
    zrValue = lValue;
    return true;
}

// Steps past one character if it is among zpAllowed. A failure does not move the position, so
// callers can also use this for optional characters and ignore the answer.
bool ReadChar(const std::string& zText, size_t& zrAt, const char* zpAllowed)
{
    if (zrAt >= zText.size())
        return false;
    for (const char* lpChar = zpAllowed; *lpChar != '\0'; ++lpChar)
        if (zText[zrAt] == *lpChar)
        {
            ++zrAt;
            return true;
        }
    return false;
}

bool IsLeapYear(int zYear)
{
    // 2024 and 2000 are leap years, 1900 is not.
    return (zYear % 4 == 0 && zYear % 100 != 0) || zYear % 400 == 0;
}

bool IsRealDay(int zYear, int zMonth, int zDay)
{
    static const int DAYS_IN_MONTH[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month has to be checked before it serves as an index into the table.
    if (zMonth < 1 || zMonth > 12 || zDay < 1)
        return false;
    const int lDays = DAYS_IN_MONTH[zMonth - 1] + (zMonth == 2 && IsLeapYear(zYear) ? 1 : 0);
    return zDay <= lDays;
}

// "Z", "+01:00", "+0100" or "-05": the offset east of UTC in seconds.
bool ReadOffset(const std::string& zText, size_t& zrAt, int& zrOffsetSeconds)
{
    if (ReadChar(zText, zrAt, "Z"))
    {
        zrOffsetSeconds = 0;
        return true;
    }
    // The sign is noted first, because ReadChar steps past it without telling which one it found.
    const bool lEast = zrAt < zText.size() && zText[zrAt] == '+';
    if (!ReadChar(zText, zrAt, "+-"))
        return false;
    int lHours = 0;
    int lMinutes = 0;
    if (!ReadNumber(zText, zrAt, 2, lHours))
        return false;
    ReadChar(zText, zrAt, ":");
    // Minutes may be absent only when the text ends after the hours, as in "-05"; anything that
    // follows must be two digits.
    if (zrAt < zText.size() && !ReadNumber(zText, zrAt, 2, lMinutes))
        return false;
    // No zone in use lies further from UTC than 14 hours.
    if (lHours > 14 || lMinutes > 59)
        return false;
    // "+01:30" gives 3600 + 1800 = 5400, and "-05" gives -18000.
    zrOffsetSeconds = (lEast ? 1 : -1) * (lHours * 3600 + lMinutes * 60);
    return true;
}

// The whole text, blanks around it aside; fills the fields and whether an offset was given.
bool ReadDateText(const std::string& zText, std::tm& zrTime, bool& zrToTheSecond, bool& zrHasOffset,
                  int& zrOffsetSeconds)
{
    size_t lAt = zText.find_first_not_of(" \t");
    const size_t lEnd = zText.find_last_not_of(" \t");
    if (lAt == std::string::npos)
        return false;
    // Only the end is cut, so lAt, found in the uncut text, still points at the first digit.
    const std::string lText = zText.substr(0, lEnd + 1);
    int lYear = 0, lMonth = 0, lDay = 0, lHour = 0, lMinute = 0, lSecond = 0;
    if (!ReadNumber(lText, lAt, 4, lYear) || !ReadChar(lText, lAt, "-/.") ||
        !ReadNumber(lText, lAt, 2, lMonth) || !ReadChar(lText, lAt, "-/.") ||
        !ReadNumber(lText, lAt, 2, lDay) || !ReadChar(lText, lAt, " T") ||
        !ReadNumber(lText, lAt, 2, lHour) || !ReadChar(lText, lAt, ":") ||
        !ReadNumber(lText, lAt, 2, lMinute))
        return false;
    zrToTheSecond = ReadChar(lText, lAt, ":");
    if (zrToTheSecond && !ReadNumber(lText, lAt, 2, lSecond))
        return false;
    // Fractions of a second are read past: files are compared to the second.
    if (zrToTheSecond && ReadChar(lText, lAt, "."))
        while (lAt < lText.size() && std::isdigit(static_cast<unsigned char>(lText[lAt])))
            ++lAt;
    // Whatever is left after the time has to be an offset, and the check below refuses text after
    // that.
    zrHasOffset = lAt < lText.size();
    if (zrHasOffset && !ReadOffset(lText, lAt, zrOffsetSeconds))
        return false;
    if (lAt != lText.size())
        return false;
    // Second 60 is let in for leap seconds; the later conversion carries it into the next minute.
    if (lYear < DATE_MIN_YEAR || lYear > DATE_MAX_YEAR || !IsRealDay(lYear, lMonth, lDay) ||
        lHour > 23 || lMinute > 59 || lSecond > 60)
        return false;
    zrTime = std::tm{};
    // std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
    zrTime.tm_year = lYear - 1900;
    zrTime.tm_mon = lMonth - 1;
    zrTime.tm_mday = lDay;
    zrTime.tm_hour = lHour;
    zrTime.tm_min = lMinute;
    zrTime.tm_sec = lSecond;
    return true;
}
} // namespace

bool ParseDeviceDate(const std::string& zText, sDeviceDate& zrDate)
{
    std::tm lTime{};
    bool lToTheSecond = false;
    bool lHasOffset = false;
    int lOffsetSeconds = 0;
    if (!ReadDateText(zText, lTime, lToTheSecond, lHasOffset, lOffsetSeconds))
        return false;
    std::time_t lSeconds = 0;
    // The fields were read as if they were UTC, so the offset east is taken off: 10:00:00+01:00
    // becomes 09:00:00 UTC.
    if (lHasOffset)
        lSeconds = timegm(&lTime) - lOffsetSeconds;
    else
    {
        // The device's clock is taken to be in this computer's zone, as a user reads it.
        lTime.tm_isdst = -1;
        // With tm_isdst at -1, mktime itself finds out whether summer time holds on that date.
        lSeconds = std::mktime(&lTime);
        if (lSeconds == static_cast<std::time_t>(-1))
            return false;
    }
    zrDate.mSeconds = static_cast<int64_t>(lSeconds);
    zrDate.mToTheSecond = lToTheSecond;
    return true;
}
