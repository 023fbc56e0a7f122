// Makes the conversion benchmark's input, and converts a file the way an upload does.
//   quillbox_bench_conversion make-input PATH SECONDS   96 kHz 24-bit stereo AIFF
//   quillbox_bench_conversion convert PATH              PATH to 16-bit WAV, then deleted

#include "audio/UploadFile.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sndfile.h>
#include <string>
#include <vector>

namespace
{
const int BENCH_RATE = 96000;
const int BENCH_CHANNELS = 2;
const sf_count_t BENCH_BLOCK_FRAMES = 65536;

// A tone in each channel with a little noise, so nothing compresses or cancels out.
int MakeInput(const std::string& zPath, int zSeconds)
{
    SF_INFO lInfo = SF_INFO();
    lInfo.samplerate = BENCH_RATE;
    lInfo.channels = BENCH_CHANNELS;
    lInfo.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_24;
    SNDFILE* lpFile = sf_open(zPath.c_str(), SFM_WRITE, &lInfo);
    if (lpFile == nullptr)
    {
        std::fprintf(stderr, "cannot write %s: %s\n", zPath.c_str(), sf_strerror(nullptr));
        return 1;
    }
    const sf_count_t lTotal = static_cast<sf_count_t>(zSeconds) * BENCH_RATE;
    std::vector<int32_t> lBlock(static_cast<size_t>(BENCH_BLOCK_FRAMES * BENCH_CHANNELS));
    uint32_t lNoise = 12345;
    for (sf_count_t lDone = 0; lDone < lTotal; lDone += BENCH_BLOCK_FRAMES)
    {
        const sf_count_t lFrames = std::min(BENCH_BLOCK_FRAMES, lTotal - lDone);
        for (sf_count_t lFrame = 0; lFrame < lFrames; ++lFrame)
            for (int lChannel = 0; lChannel < BENCH_CHANNELS; ++lChannel)
            {
                lNoise = lNoise * 1664525u + 1013904223u;
                const double lTime = static_cast<double>(lDone + lFrame) / BENCH_RATE;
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

int Convert(const std::string& zPath)
{
    const auto lStart = std::chrono::steady_clock::now();
    cUploadFile lFile(zPath);
    if (!lFile.PrepareForUpload())
    {
        std::fprintf(stderr, "%s\n", lFile.mErrorText.c_str());
        return 1;
    }
    const double lSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - lStart).count();
    std::printf("converted %s: %u bytes in %.3f s\n", lFile.mUploadName.c_str(), lFile.mFileSize,
                lSeconds);
    std::fflush(stdout);
    return 0;
}
} // namespace

int main(int zArgc, char** zpArgv)
{
    const std::string lMode = zArgc > 1 ? zpArgv[1] : "";
    if (lMode == "make-input" && zArgc == 4)
        return MakeInput(zpArgv[2], std::atoi(zpArgv[3]));
    if (lMode == "convert" && zArgc == 3)
        return Convert(zpArgv[2]);
    std::fprintf(stderr, "usage: %s make-input PATH SECONDS | convert PATH\n", zpArgv[0]);
    return 2;
}
