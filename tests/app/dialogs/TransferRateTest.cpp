// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TransferRate.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Feeds timed byte counts to a cTransferRate and compares its text for rate and time left, then
// checks the two static formatters by themselves. Each table case is a list of samples added in
// order to a rate object of its own, so nothing carries over from one case to the next. The text
// is read once after the last sample and once more after a reset.
struct sSample
{
    double mTime;
    uint64_t mDone;
    uint64_t mTotal;
};
} // namespace

TEST(TransferRateTest, TextFromSamples)
{
    struct sCase
    {
        const char* mpName;
        std::vector<sSample> mSamples;
        std::string mText;
    };
    // In the slower link case 5000 bytes in the last 5 s make 1000 bytes/s, and the remaining
    // 49994000 bytes take 49994 s, which is 13:53:14. Time left is rounded up: 700 bytes at 300
    // bytes/s are 2.33 s, shown as 0:03.
    const sCase lCases[] = {
        {"one sample", {{10.0, 0, 1000}}, ""},
        {"too short a span", {{10.0, 0, 1000}, {10.4, 500, 1000}}, ""},
        {"steady", {{0.0, 0, 3000000}, {1.0, 1000000, 3000000}}, "1.0 MB/s, 0:02 left"},
        {"rounds the time left up", {{0.0, 0, 1000}, {1.0, 300, 1000}}, "300 bytes/s, 0:03 left"},
        {"done", {{0.0, 0, 2000}, {2.0, 2000, 2000}}, "1.0 kB/s"},
        {"stalled", {{0.0, 500, 2000}, {3.0, 500, 2000}}, "0 bytes/s"},
        // Fast for 10 s, then slow: only the last 5 s count.
        {"follows a slower link",
         {{0.0, 0, 100000000},
          {10.0, 50000000, 100000000},
          {11.0, 50001000, 100000000},
          {16.0, 50006000, 100000000}},
         "1.0 kB/s, 13:53:14 left"},
        // Fewer bytes than before: a new transfer.
        {"restarts", {{0.0, 0, 4000}, {1.0, 4000, 4000}, {2.0, 0, 4000}}, ""},
        {"new total restarts", {{0.0, 0, 4000}, {1.0, 2000, 4000}, {2.0, 2000, 9000}}, ""},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mpName);
        cTransferRate lRate;
        for (const sSample& lrSample : lrCase.mSamples)
            lRate.AddSample(lrSample.mTime, lrSample.mDone, lrSample.mTotal);
        EXPECT_EQ(lRate.GetText(), lrCase.mText);
        lRate.Reset();
        EXPECT_EQ(lRate.GetText(), "");
    }
}

TEST(TransferRateTest, Formats)
{
    EXPECT_EQ(cTransferRate::FormatRate(999.0), "999 bytes/s");
    EXPECT_EQ(cTransferRate::FormatRate(1500.0), "1.5 kB/s");
    EXPECT_EQ(cTransferRate::FormatRate(2.5e6), "2.5 MB/s");
    EXPECT_EQ(cTransferRate::FormatRate(3.0e9), "3.0 GB/s");
    EXPECT_EQ(cTransferRate::FormatTimeLeft(0.0), "0:00");
    EXPECT_EQ(cTransferRate::FormatTimeLeft(59.2), "1:00");
    EXPECT_EQ(cTransferRate::FormatTimeLeft(3599.0), "59:59");
    EXPECT_EQ(cTransferRate::FormatTimeLeft(3600.0), "1:00:00");
    // The hours stop at two digits, so a huge estimate shows the highest time that fits.
    EXPECT_EQ(cTransferRate::FormatTimeLeft(1e12), "99:59:59");
    EXPECT_EQ(cTransferRate::FormatTimeLeft(-3.0), "0:00");
}
