// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/DeviceDate.h"
#include "local/LocalFiles.h"
#include "support/TimeZone.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace
{
// Every case is read in a zone an hour east of UTC with no summer time, so local dates differ
// from UTC ones and a parse that ignores the zone shows.
class DeviceDateTest : public testing::Test
{
  protected:
    // POSIX zone strings count hours west of UTC as positive, so "UTC-1" lies one hour east: 11:00
    // local time is 10:00 UTC.
    cTimeZone mZone{"UTC-1"};
};

// 2026-12-18 10:00:00 UTC.
const int64_t DATE_SAMPLE_UTC = 1797588000;

// mToTheSecond is false for a text that gives only hours and minutes.
struct sDateCase
{
    const char* mText;
    int64_t mSeconds;
    bool mToTheSecond;
};

TEST_F(DeviceDateTest, ReadsTheCommonFormsInLocalTimeOrTheirOffset)
{
    // A text without an offset is local time, so 11:00 gives the sample. A written offset
    // overrides the zone: 12:30 at +02:30 and 05:00 at -0500 are both 10:00 UTC. Fractions of a
    // second are dropped.
    const sDateCase CASES[] = {
        {"2026-12-18 11:00:00", DATE_SAMPLE_UTC, true},
        {"  2026-12-18 11:00:05 ", DATE_SAMPLE_UTC + 5, true},
        {"2026/12/18 11:00", DATE_SAMPLE_UTC, false},
        {"2026.12.18 11:00:00", DATE_SAMPLE_UTC, true},
        {"2026-12-18T10:00:00Z", DATE_SAMPLE_UTC, true},
        {"2026-12-18T10:00:00.750Z", DATE_SAMPLE_UTC, true},
        {"2026-12-18T12:30:00+02:30", DATE_SAMPLE_UTC, true},
        {"2026-12-18T05:00:00-0500", DATE_SAMPLE_UTC, true},
        {"2024-02-29 01:00:00", 1709164800, true},
    };
    for (const sDateCase& lCase : CASES)
    {
        sDeviceDate lDate;
        ASSERT_TRUE(ParseDeviceDate(lCase.mText, lDate)) << lCase.mText;
        EXPECT_EQ(lDate.mSeconds, lCase.mSeconds) << lCase.mText;
        EXPECT_EQ(lDate.mToTheSecond, lCase.mToTheSecond) << lCase.mText;
    }
}

TEST_F(DeviceDateTest, AnythingElseIsNoDate)
{
    // These include dates in another field order, a date without a time, days and hours that do
    // not exist, trailing words, a one-digit hour and a moment before 1970.
    const char* const TEXTS[] = {
        "",
        "yesterday",
        "18.12.2026 11:00:00",
        "12/18/2026 11:00",
        "2026-12-18",
        "2026-13-01 10:00:00",
        "2025-02-29 10:00:00",
        "2026-12-18 24:00:00",
        "2026-12-18 10:60",
        "2026-12-18 10:00:00 and more",
        "1969-12-31 23:59:59",
        "2026-12-18T10:00:00+25:00",
        "2026-12-18 1:00:00",
    };
    for (const char* lpText : TEXTS)
    {
        sDeviceDate lDate;
        // A marker value, to show that a failed parse leaves the caller's date untouched.
        lDate.mSeconds = 42;
        EXPECT_FALSE(ParseDeviceDate(lpText, lDate)) << lpText;
        EXPECT_EQ(lDate.mSeconds, 42) << lpText;
    }
}

TEST(LocalFailureTest, NamesThePathAndTheReasonAndKnowsAFullDisk)
{
    EXPECT_EQ(DescribeLocalFailure("/tmp/a b/f.bin", ENOSPC),
              "/tmp/a b/f.bin: No space left on device");
    EXPECT_EQ(DescribeLocalFailure("/x", EACCES), "/x: Permission denied");
    EXPECT_TRUE(IsDiskFull(ENOSPC));
    // An exhausted quota counts as a full disk too; missing permission and a read-only file system
    // do not.
    EXPECT_TRUE(IsDiskFull(EDQUOT));
    EXPECT_FALSE(IsDiskFull(EACCES));
    EXPECT_FALSE(IsDiskFull(EROFS));
}
} // namespace
