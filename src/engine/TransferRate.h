// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <string>

// Rate and time left of a transfer, from the bytes done at a few moments: the rate is taken
// over the last RATE_WINDOW_SECONDS, so it follows a link that speeds up or slows down.
class cTransferRate
{
  public:
    static constexpr double RATE_WINDOW_SECONDS = 5.0;
    // No rate is shown before the samples span this long.
    static constexpr double RATE_MIN_SPAN_SECONDS = 0.5;

    void Reset();
    // zTime in seconds (GetCurrentTime). Fewer bytes done than before, or another total,
    // starts a new transfer.
    void AddSample(double zTime, uint64_t zBytesDone, uint64_t zBytesTotal);
    // Bytes per second; negative while there is no rate yet.
    double GetRate() const;
    // "2.5 MB/s, 1:05 left", "2.5 MB/s" once all is done, "" while there is no rate yet.
    std::string GetText() const;

    // In the units of FormatFileSize: "2.5 MB/s".
    static std::string FormatRate(double zBytesPerSecond);
    static std::string FormatTimeLeft(double zSeconds);

  private:
    struct sSample
    {
        double mTime;
        uint64_t mBytesDone;
    };
    std::deque<sSample> mSamples;
    uint64_t mBytesTotal = 0;
};
