// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the conversion benchmark's input, converts a file the way an upload does, and compares
// two 16-bit results.
//   quillbox_bench_conversion make-input PATH SECONDS [RATE]
//       24-bit stereo AIFF, 96 kHz unless told
//   quillbox_bench_conversion convert PATH [KEEP]
//       PATH to 16-bit WAV, then deleted (or moved to KEEP)
//   quillbox_bench_conversion compare A B
//       frames of both, and how far their samples differ in 16-bit steps

#include "audio/UploadFile.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sndfile.h>
#include <string>
#include <vector>

namespace
{
const int BENCH_RATE = 96000;
const int BENCH_CHANNELS = 2;
// Counted in frames, not samples: a stereo block holds 65536 * 2 = 131072 values. Buffers are
// sized by frames times channels, while the libsndfile calls take the frame count alone.
const sf_count_t BENCH_BLOCK_FRAMES = 65536;

// Lets tSoundFile close its handle on every return path, also when only one of two files opened.
// unique_ptr skips the deleter for a null pointer, so sf_close gets only open handles.
struct sFileDeleter
{
    void operator()(SNDFILE* zpFile) const { sf_close(zpFile); }
};
using tSoundFile = std::unique_ptr<SNDFILE, sFileDeleter>;

// A tone in each channel with a little noise, so nothing compresses or cancels out.
int MakeInput(const std::string& zPath, int zSeconds, int zRate)
{
    SF_INFO lInfo = SF_INFO();
    lInfo.samplerate = zRate;
    lInfo.channels = BENCH_CHANNELS;
    lInfo.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_24;
    SNDFILE* lpFile = sf_open(zPath.c_str(), SFM_WRITE, &lInfo);
    if (lpFile == nullptr)
    {
        // With no handle to ask, a null argument makes sf_strerror report why the last open
        // failed.
        std::fprintf(stderr, "cannot write %s: %s\n", zPath.c_str(), sf_strerror(nullptr));
        return 1;
    }
    // Widened before multiplying: at 96000 Hz the product passes the 32-bit int limit after about
    // 22369 seconds.
    const sf_count_t lTotal = static_cast<sf_count_t>(zSeconds) * zRate;
    std::vector<int32_t> lBlock(static_cast<size_t>(BENCH_BLOCK_FRAMES * BENCH_CHANNELS));
    // A fixed seed, so the same arguments give the same samples on each run.
    uint32_t lNoise = 12345;
    for (sf_count_t lDone = 0; lDone < lTotal; lDone += BENCH_BLOCK_FRAMES)
    {
        // The last block may be short: one second at 96000 Hz is written as 65536 and then 30464
        // frames.
        const sf_count_t lFrames = std::min(BENCH_BLOCK_FRAMES, lTotal - lDone);
        for (sf_count_t lFrame = 0; lFrame < lFrames; ++lFrame)
            for (int lChannel = 0; lChannel < BENCH_CHANNELS; ++lChannel)
            {
                // Unsigned arithmetic wraps by definition. The state advances once per sample, so
                // the two channels get different noise.
                lNoise = lNoise * 1664525u + 1013904223u;
                // Taken from the frame's position in the whole file, which keeps the tone's phase
                // unbroken across blocks.
                const double lTime = static_cast<double>(lDone + lFrame) / zRate;
                // Channel 0 sounds at 440 Hz and channel 1 at 550 Hz. Tone and noise together stay
                // within 0.51 of full scale, so the conversion to int32_t below can't overflow.
                const double lValue =
                    0.5 * std::sin(2.0 * M_PI * (440.0 + 110.0 * lChannel) * lTime) +
                    0.01 * (static_cast<int32_t>(lNoise) / 2147483648.0);
                lBlock[static_cast<size_t>(lFrame * BENCH_CHANNELS + lChannel)] =
                    static_cast<int32_t>(lValue * 2147483647.0);
            }
        sf_writef_int(lpFile, lBlock.data(), lFrames);
    }
    sf_close(lpFile);
    return 0;
}

int Convert(const std::string& zPath, const std::string& zKeepPath)
{
    // Started before the constructor, so building lFile and preparing it both count; printing and
    // the move to zKeepPath don't.
    const auto lStart = std::chrono::steady_clock::now();
    cUploadFile lFile(zPath);
    if (!lFile.PrepareForUpload())
    {
        std::fprintf(stderr, "%s\n", lFile.mErrorText.c_str());
        return 1;
    }
    const double lSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - lStart).count();
    std::printf("converted %s: %llu bytes in %.3f s\n", lFile.mUploadName.c_str(),
                static_cast<unsigned long long>(lFile.mFileSize), lSeconds);
    std::fflush(stdout);
    // The move happens while lFile still exists. rename works only within one file system;
    // elsewhere it fails and the result is 1.
    if (!zKeepPath.empty() && std::rename(lFile.mSendPath.c_str(), zKeepPath.c_str()) != 0)
    {
        std::perror(zKeepPath.c_str());
        return 1;
    }
    return 0;
}

tSoundFile OpenSound(const std::string& zPath, SF_INFO& zrInfo)
{
    // libsndfile wants the format field zero when opening for reading, and Compare passes its
    // structures uninitialised.
    zrInfo = SF_INFO();
    tSoundFile lpFile(sf_open(zPath.c_str(), SFM_READ, &zrInfo));
    if (lpFile == nullptr)
        std::fprintf(stderr, "cannot read %s: %s\n", zPath.c_str(), sf_strerror(nullptr));
    return lpFile;
}

// Sample by sample over the frames both have, in 16-bit steps.
int Compare(const std::string& zFirst, const std::string& zSecond)
{
    SF_INFO lFirstInfo;
    SF_INFO lSecondInfo;
    tSoundFile lpFirst = OpenSound(zFirst, lFirstInfo);
    tSoundFile lpSecond = OpenSound(zSecond, lSecondInfo);
    // Both files are opened before this test, so each unreadable one gets its own message. Channel
    // counts must match because samples are paired by interleaved index; sample rates may differ
    // and are only printed.
    if (lpFirst == nullptr || lpSecond == nullptr || lFirstInfo.channels != lSecondInfo.channels)
        return 1;
    const size_t lItems = static_cast<size_t>(BENCH_BLOCK_FRAMES * lFirstInfo.channels);
    std::vector<int16_t> lFirstBlock(lItems);
    std::vector<int16_t> lSecondBlock(lItems);
    long lMaxDifference = 0;
    double lSquares = 0.0;
    sf_count_t lCompared = 0;
    for (;;)
    {
        // Both files advance by the same block until the shorter one ends, and the minimum drops
        // the longer one's tail: 100000 against 99000 frames compares 65536, then 33464, then
        // stops.
        const sf_count_t lFrames =
            std::min(sf_readf_short(lpFirst.get(), lFirstBlock.data(), BENCH_BLOCK_FRAMES),
                     sf_readf_short(lpSecond.get(), lSecondBlock.data(), BENCH_BLOCK_FRAMES));
        if (lFrames <= 0)
            break;
        for (size_t lIndex = 0; lIndex < static_cast<size_t>(lFrames * lFirstInfo.channels);
             ++lIndex)
        {
            const long lDifference = std::labs(static_cast<long>(lFirstBlock[lIndex]) -
                                               static_cast<long>(lSecondBlock[lIndex]));
            lMaxDifference = std::max(lMaxDifference, lDifference);
            lSquares += static_cast<double>(lDifference * lDifference);
        }
        lCompared += lFrames;
    }
    // The mean runs over samples of all channels: differences of 0, 1, 1 and 2 give sqrt(6 / 4) =
    // 1.225 steps RMS. With nothing compared, 0.0 is printed instead of dividing by zero.
    const double lItemsCompared = static_cast<double>(lCompared * lFirstInfo.channels);
    std::printf("frames: %lld and %lld at %d and %d Hz; over %lld frames the samples differ by at "
                "most %ld steps, %.3f steps RMS\n",
                static_cast<long long>(lFirstInfo.frames),
                static_cast<long long>(lSecondInfo.frames), lFirstInfo.samplerate,
                lSecondInfo.samplerate, static_cast<long long>(lCompared), lMaxDifference,
                lItemsCompared > 0 ? std::sqrt(lSquares / lItemsCompared) : 0.0);
    return 0;
}
} // namespace

// zArgc counts the program name, so "compare A B" is 4. A wrong mode or count ends in the usage
// text and 2, while an operation that fails returns 1.
int main(int zArgc, char** zpArgv)
{
    const std::string lMode = zArgc > 1 ? zpArgv[1] : "";
    if (lMode == "make-input" && (zArgc == 4 || zArgc == 5))
        return MakeInput(zpArgv[2], std::atoi(zpArgv[3]),
                         zArgc == 5 ? std::atoi(zpArgv[4]) : BENCH_RATE);
    if (lMode == "convert" && (zArgc == 3 || zArgc == 4))
        return Convert(zpArgv[2], zArgc == 4 ? zpArgv[3] : "");
    if (lMode == "compare" && zArgc == 4)
        return Compare(zpArgv[2], zpArgv[3]);
    std::fprintf(stderr,
                 "usage: %s make-input PATH SECONDS [RATE] | convert PATH [KEEP] | compare A B\n",
                 zpArgv[0]);
    return 2;
}
