// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TransferRate.h"

#include "local/TextFormat.h"
#include "local/Translation.h"

#include <algorithm>
#include <cmath>

namespace
{
// Longer waits are all shown as this many seconds.
constexpr double TIME_LEFT_LIMIT_SECONDS = 99.0 * 3600.0 + 59.0 * 60.0 + 59.0;
// Bytes per second, far beyond any link and well inside the sizes a count can hold.
constexpr double RATE_SHOWN_LIMIT = 1e18;
} // namespace

// After this GetRate answers -1.0 and GetText an empty string, until new samples span
// RATE_MIN_SPAN_SECONDS.
void cTransferRate::Reset()
{
    mSamples.clear();
    mBytesTotal = 0;
}

void cTransferRate::AddSample(double zTime, uint64_t zBytesDone, uint64_t zBytesTotal)
{
    // Neither time nor bytes may step back within the queue. GetRate subtracts unsigned byte
    // counts, so a smaller later count would wrap round to a huge rate.
    if (!mSamples.empty() &&
        (zBytesTotal != mBytesTotal || zBytesDone < mSamples.back().mBytesDone ||
         zTime < mSamples.back().mTime))
        mSamples.clear();
    mBytesTotal = zBytesTotal;
    // With samples at 0, 1, 2 up to 6 seconds, adding the one at 6 drops the one at 0, as the
    // next, at 1, already covers the 5 seconds.
    mSamples.push_back(sSample{zTime, zBytesDone});
    // Keep one sample at or beyond the window's start, so the window is always covered.
    while (mSamples.size() > 2 && zTime - mSamples[1].mTime >= RATE_WINDOW_SECONDS)
        mSamples.pop_front();
}

double cTransferRate::GetRate() const
{
    if (mSamples.size() < 2)
        return -1.0;
    const sSample& lrFirst = mSamples.front();
    const sSample& lrLast = mSamples.back();
    const double lSpan = lrLast.mTime - lrFirst.mTime;
    // This also keeps the division below from a span of zero, when two samples carry the same
    // time.
    if (lSpan < RATE_MIN_SPAN_SECONDS)
        return -1.0;
    return static_cast<double>(lrLast.mBytesDone - lrFirst.mBytesDone) / lSpan;
}

std::string cTransferRate::GetText() const
{
    const double lRate = GetRate();
    if (lRate < 0.0)
        return std::string();
    const uint64_t lDone = mSamples.back().mBytesDone;
    // Both tests guard the next step: the unsigned subtraction needs bytes left, and the division
    // needs a rate above zero. A stalled transfer shows its rate alone.
    if (lDone >= mBytesTotal || lRate <= 0.0)
        return FormatRate(lRate);
    // With 130,000,000 bytes left at 2,000,000 bytes per second this is 65 seconds, shown as
    // "1:05".
    const double lLeft = static_cast<double>(mBytesTotal - lDone) / lRate;
    return TranslateFormat("TransferRate", QT_TRANSLATE_NOOP("TransferRate", "%s, %s left"),
                           FormatRate(lRate).c_str(), FormatTimeLeft(lLeft).c_str());
}

std::string cTransferRate::FormatRate(double zBytesPerSecond)
{
    // Negative and NaN rates fail the comparison and become 0. The upper limit keeps llround
    // within a 64-bit result.
    const double lRate = zBytesPerSecond > 0.0 ? std::min(zBytesPerSecond, RATE_SHOWN_LIMIT) : 0.0;
    return TranslateFormat("TransferRate", QT_TRANSLATE_NOOP("TransferRate", "%s/s"),
                           FormatFileSize(std::llround(lRate)).c_str());
}

std::string cTransferRate::FormatTimeLeft(double zSeconds)
{
    // Rounded up, so 0.2 seconds left reads "0:01" and not "0:00".
    double lSeconds = std::ceil(zSeconds);
    // Written as a negation so that NaN, which fails every comparison, becomes 0 too.
    if (!(lSeconds > 0.0))
        lSeconds = 0.0;
    // The limit must come before the cast, as converting an infinite or too large double to long
    // is undefined.
    if (lSeconds > TIME_LEFT_LIMIT_SECONDS)
        lSeconds = TIME_LEFT_LIMIT_SECONDS;
    const long lWhole = static_cast<long>(lSeconds);
    // 3905 seconds give 1, 5 and 5, shown as "1:05:05".
    const long lHours = lWhole / 3600;
    const long lMinutes = (lWhole / 60) % 60;
    const long lRest = lWhole % 60;
    if (lHours > 0)
        return StringFormat("%ld:%02ld:%02ld", lHours, lMinutes, lRest);
    return StringFormat("%ld:%02ld", lMinutes, lRest);
}
