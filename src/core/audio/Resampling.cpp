// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/Resampling.h"

#include "audio/SampleBlocks.h"
#include "local/Assert.h"

#include <memory>
#include <soxr.h>
#include <vector>

namespace
{
const size_t RESAMPLE_INPUT_FRAMES = 4096;
// Room for one input block at any lower rate, so a block is mostly drained in one call.
const size_t RESAMPLE_OUTPUT_FRAMES = 4096;

struct sResamplerDeleter
{
    void operator()(soxr* zpResampler) const { soxr_delete(zpResampler); }
};
using tResampler = std::unique_ptr<soxr, sResamplerDeleter>;

// High quality (20-bit precision, linear phase): what it leaves of the cut band lies below
// anything 16 bits can hold, so the very-high recipe would cost time for nothing the copy keeps.
tResampler MakeResampler(int zChannels, int zInputRate, int zOutputRate)
{
    const soxr_io_spec_t lIo = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT64_I);
    const soxr_quality_spec_t lQuality = soxr_quality_spec(SOXR_HQ, SOXR_LINEAR_PHASE);
    const soxr_runtime_spec_t lRuntime = soxr_runtime_spec(1);
    soxr_error_t lError = nullptr;
    tResampler lpResampler(soxr_create(zInputRate, zOutputRate, static_cast<unsigned>(zChannels),
                                       &lError, &lIo, &lQuality, &lRuntime));
    if (lError != nullptr)
        lpResampler.reset();
    return lpResampler;
}
} // namespace

bool ResampleAsShortSamples(SNDFILE* zpInput, SNDFILE* zpOutput, int zChannels, int zInputRate,
                            int zOutputRate)
{
    QB_ASSERT(zChannels >= 1 && zChannels <= CONVERT_MAX_CHANNELS);
    tResampler lpResampler = MakeResampler(zChannels, zInputRate, zOutputRate);
    if (lpResampler == nullptr)
        return false;
    const size_t lChannels = static_cast<size_t>(zChannels);
    std::vector<double> lRead(RESAMPLE_INPUT_FRAMES * lChannels);
    std::vector<double> lResampled(RESAMPLE_OUTPUT_FRAMES * lChannels);
    std::vector<int16_t> lWrite(lResampled.size());
    // The resampler takes each block whole; a new block is read only once the output it
    // could give has been drained, so what it holds stays bounded. A null block asks for the
    // tail it still holds back.
    const double* lpBlock = lRead.data();
    bool lNeedInput = true;
    for (;;)
    {
        size_t lFrames = 0;
        if (lNeedInput && lpBlock != nullptr)
        {
            const sf_count_t lCount = sf_readf_double(
                zpInput, lRead.data(), static_cast<sf_count_t>(RESAMPLE_INPUT_FRAMES));
            lFrames = lCount > 0 ? static_cast<size_t>(lCount) : 0;
            if (lFrames == 0)
                lpBlock = nullptr;
        }
        size_t lMade = 0;
        if (soxr_process(lpResampler.get(), lpBlock, lFrames, nullptr, lResampled.data(),
                         RESAMPLE_OUTPUT_FRAMES, &lMade) != nullptr)
            return false;
        const size_t lCount = lMade * lChannels;
        ScaleBlock(lResampled.data(), lWrite.data(), lCount);
        const sf_count_t lWriteCount = static_cast<sf_count_t>(lCount);
        if (sf_write_short(zpOutput, lWrite.data(), lWriteCount) != lWriteCount)
            return false;
        lNeedInput = lMade < RESAMPLE_OUTPUT_FRAMES;
        if (lpBlock == nullptr && lMade == 0)
            return true;
    }
}
