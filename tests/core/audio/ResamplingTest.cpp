// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/UploadFile.h"

#include "SoundFixtures.h"
#include "support/TestHome.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Checks the conversion to 48 kHz 16-bit WAV by sending generated sine tones through cUploadFile.
// WriteTones puts the tones into a source file at some other rate, and Convert prepares that file
// and reads the result back with ReadSound. MiddleOfChannel then takes one channel without its
// edges, and MeasureHz and Peak reduce it to a pitch and a level that the tests compare with what
// was written. A second test uses a tone too high for the new rate and expects near silence.
const int RESAMPLED_RATE = 48000;
// Odd tones, one per channel, so a swap or a mix of the channels shows.
const double TONE_LEFT_HZ = 997.0;
const double TONE_RIGHT_HZ = 3001.0;
// Filter onsets and the flushed tail are left out of the measurements.
const size_t MEASURE_MARGIN_FRAMES = 2000;

// Interleaved tones at zAmplitude of full scale.
std::vector<float> MakeTones(int zRate, int zFrames, int zChannels, double zAmplitude)
{
    std::vector<float> lSamples;
    for (int lFrame = 0; lFrame < zFrames; ++lFrame)
        for (int lChannel = 0; lChannel < zChannels; ++lChannel)
        {
            const double lHz = lChannel == 0 ? TONE_LEFT_HZ : TONE_RIGHT_HZ;
            lSamples.push_back(
                static_cast<float>(zAmplitude * std::sin(2.0 * M_PI * lHz * lFrame / zRate)));
        }
    return lSamples;
}

bool WriteTones(const std::string& zPath, int zFormat, int zChannels, int zRate, int zFrames,
                double zAmplitude)
{
    const std::vector<float> lTones = MakeTones(zRate, zFrames, zChannels, zAmplitude);
    // Float formats take the samples unscaled, so an amplitude of 1.5 reaches the file as 1.5. The
    // other formats go through 32-bit integers.
    if ((zFormat & SF_FORMAT_SUBMASK) == SF_FORMAT_FLOAT)
        return WriteFloatSound(zPath, zFormat, zChannels, zRate, lTones);
    std::vector<int32_t> lInts;
    // The amplitude must not exceed 1.0 on this path: 0.5 peaks near 1073741824, while 1.5 would
    // not fit in int32_t. The case above full scale therefore uses a float format.
    for (const float lValue : lTones)
        lInts.push_back(static_cast<int32_t>(std::lround(lValue * 2147483647.0)));
    return WriteIntSound(zPath, zFormat, zChannels, zRate, lInts);
}

// One channel of the middle of a converted sound.
std::vector<int16_t> MiddleOfChannel(const sSoundContent& zrSound, int zChannel)
{
    const size_t lChannels = static_cast<size_t>(zrSound.mInfo.channels);
    const size_t lFrames = zrSound.mSamples.size() / lChannels;
    std::vector<int16_t> lValues;
    // The margin is added on the left rather than taken from lFrames, because the unsigned
    // subtraction would wrap round for a short sound. With 10000 frames this yields frames 2000 to
    // 7999; with 4000 or fewer it yields nothing.
    for (size_t lFrame = MEASURE_MARGIN_FRAMES; lFrame + MEASURE_MARGIN_FRAMES < lFrames; ++lFrame)
        lValues.push_back(zrSound.mSamples[lFrame * lChannels + static_cast<size_t>(zChannel)]);
    return lValues;
}

// Rising zero crossings per second.
double MeasureHz(const std::vector<int16_t>& zValues, int zRate)
{
    int lRising = 0;
    // Starts at 1 because each sample is compared with the one before. Zero counts as the upper
    // side, so a wave that lands exactly on zero is still counted once.
    for (size_t lIndex = 1; lIndex < zValues.size(); ++lIndex)
        if (zValues[lIndex - 1] < 0 && zValues[lIndex] >= 0)
            ++lRising;
    return lRising * static_cast<double>(zRate) / static_cast<double>(zValues.size());
}

// Works in int because the magnitude of -32768 is 32768, which int16_t cannot hold; the result is
// capped at 32767. An empty input gives 0.
int16_t Peak(const std::vector<int16_t>& zValues)
{
    int lPeak = 0;
    for (const int16_t lValue : zValues)
        lPeak = std::max(lPeak, std::abs(static_cast<int>(lValue)));
    return static_cast<int16_t>(std::min(lPeak, 32767));
}

// Uses EXPECT and not ASSERT, since ASSERT can only return from a void function. After a failure
// the caller still gets a value, with a zeroed header if the file could not be opened, so callers
// check the header themselves.
sSoundContent Convert(const std::string& zSource)
{
    cUploadFile lFile(zSource);
    sSoundContent lOutput;
    EXPECT_TRUE(lFile.PrepareForUpload()) << lFile.mErrorText;
    EXPECT_TRUE(ReadSound(lFile.mSendPath, lOutput));
    return lOutput;
}

TEST(Resampling, HigherRatesKeepDurationPitchAndChannels)
{
    // mAmplitude is a fraction of full scale; a value above 1.0 needs a float mFormat.
    struct sCase
    {
        const char* mFileName;
        int mFormat;
        int mChannels;
        int mRate;
        double mAmplitude;
    };
    const std::vector<sCase> lCases = {
        {"hires.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, 96000, 0.5},
        {"Studio.AIFF", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 2, 88200, 0.5},
        {"mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 96000, 0.5},
        {"floating.aifc", SF_FORMAT_AIFF | SF_FORMAT_FLOAT, 2, 192000, 0.5},
        {"odd.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, 50000, 0.5},
        // Past full scale: clipped, never wrapped round to the other sign.
        {"loud.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 96000, 1.5},
    };
    const std::string lFolder = MakeScratchFolder("resampled");
    for (const sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mFileName);
        // A second and a half, and not a whole number of blocks.
        const int lFrames = lCase.mRate * 3 / 2 + 1234;
        const std::string lSource = lFolder + "/" + lCase.mFileName;
        ASSERT_TRUE(WriteTones(lSource, lCase.mFormat, lCase.mChannels, lCase.mRate, lFrames,
                               lCase.mAmplitude));
        const sSoundContent lOutput = Convert(lSource);
        EXPECT_EQ(lOutput.mInfo.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        EXPECT_EQ(lOutput.mInfo.samplerate, RESAMPLED_RATE);
        // Stops the test here, because the loop below picks channels by the expected count and
        // MiddleOfChannel divides by the actual one, which is 0 after a failed read.
        ASSERT_EQ(lOutput.mInfo.channels, lCase.mChannels);
        // For hires.wav, 96000 * 3 / 2 + 1234 = 145234 source frames should become 72617. The
        // check allows two frames either way for ratios that do not divide evenly.
        const double lExpectedFrames =
            std::round(static_cast<double>(lFrames) * RESAMPLED_RATE / lCase.mRate);
        EXPECT_NEAR(static_cast<double>(lOutput.mInfo.frames), lExpectedFrames, 2.0);
        // An amplitude of 0.5 gives 16383. For 1.5 the minimum makes it 32767, the level of a
        // clipped tone.
        const int16_t lExpectedPeak =
            static_cast<int16_t>(std::min(lCase.mAmplitude, 1.0) * 32767.0);
        for (int lChannel = 0; lChannel < lCase.mChannels; ++lChannel)
        {
            SCOPED_TRACE(lChannel);
            const std::vector<int16_t> lValues = MiddleOfChannel(lOutput, lChannel);
            const double lHz = lChannel == 0 ? TONE_LEFT_HZ : TONE_RIGHT_HZ;
            // The tolerance of 0.2% is about 2 Hz for the 997 Hz tone. About 1.4 seconds are
            // measured, so one crossing more or less at the ends shifts the result by only about
            // 0.7 Hz, while swapped channels miss by 2004 Hz.
            EXPECT_NEAR(MeasureHz(lValues, RESAMPLED_RATE), lHz, lHz * 0.002);
            EXPECT_NEAR(Peak(lValues), lExpectedPeak, lExpectedPeak * 0.01);
        }
    }
}

TEST(Resampling, ToneAboveTheNewBandIsFilteredOutNotFoldedDown)
{
    // 30 kHz cannot exist at 48 kHz; dropping every other frame would fold it to 18 kHz.
    const int lRate = 96000;
    const int lFrames = lRate;
    std::vector<float> lSamples;
    for (int lFrame = 0; lFrame < lFrames; ++lFrame)
        lSamples.push_back(
            static_cast<float>(0.5 * std::sin(2.0 * M_PI * 30000.0 * lFrame / lRate)));
    const std::string lSource = MakeScratchFolder("ultrasonic") + "/bat.wav";
    ASSERT_TRUE(WriteFloatSound(lSource, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, lRate, lSamples));
    const sSoundContent lOutput = Convert(lSource);
    EXPECT_EQ(lOutput.mInfo.samplerate, RESAMPLED_RATE);
    EXPECT_EQ(lOutput.mInfo.frames, lFrames / 2);
    // A folded tone would keep a peak near 16383, so a limit of 2 steps accepts only a tone that
    // has practically vanished.
    EXPECT_LE(Peak(MiddleOfChannel(lOutput, 0)), 2);
}
} // namespace
