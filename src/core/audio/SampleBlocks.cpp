// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/SampleBlocks.h"

#include "local/Assert.h"

#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
// Large enough that libsndfile's per-call cost vanishes, small enough to stay in the cache.
const sf_count_t CONVERT_BLOCK_FRAMES = 4096;
const double CONVERT_SCALE = 32767.0;
const double CONVERT_SHORT_MAX = 32767.0;
const double CONVERT_SHORT_MIN = -32768.0;
} // namespace

int16_t ToShortSample(double zValue)
{
    // Float sources can go past full scale: clip rather than wrap.
    double lScaled = zValue * CONVERT_SCALE;
    lScaled = lScaled > CONVERT_SHORT_MAX ? CONVERT_SHORT_MAX : lScaled;
    lScaled = lScaled < CONVERT_SHORT_MIN ? CONVERT_SHORT_MIN : lScaled;
    lScaled = lScaled == lScaled ? lScaled : 0.0;
    return static_cast<int16_t>(static_cast<int32_t>(lScaled));
}

namespace
{
#if defined(__SSE2__)
// Eight samples at a time: the same steps as ToShortSample, with the final narrowing done by
// a saturating pack, which equals truncation once the values are clipped.
size_t ScaleVectors(const double* zpIn, int16_t* zpOut, size_t zCount)
{
    const __m128d lScale = _mm_set1_pd(CONVERT_SCALE);
    const __m128d lMax = _mm_set1_pd(CONVERT_SHORT_MAX);
    const __m128d lMin = _mm_set1_pd(CONVERT_SHORT_MIN);
    size_t lIndex = 0;
    for (; lIndex + 8 <= zCount; lIndex += 8)
    {
        __m128i lInts[4];
        for (int lPart = 0; lPart < 4; ++lPart)
        {
            __m128d lValue = _mm_mul_pd(_mm_loadu_pd(zpIn + lIndex + 2 * lPart), lScale);
            lValue = _mm_and_pd(lValue, _mm_cmpord_pd(lValue, lValue)); // NaN to 0
            lValue = _mm_max_pd(_mm_min_pd(lValue, lMax), lMin);
            lInts[lPart] = _mm_cvttpd_epi32(lValue);
        }
        const __m128i lLow = _mm_unpacklo_epi64(lInts[0], lInts[1]);
        const __m128i lHigh = _mm_unpacklo_epi64(lInts[2], lInts[3]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(zpOut + lIndex), _mm_packs_epi32(lLow, lHigh));
    }
    return lIndex;
}
#else
size_t ScaleVectors(const double*, int16_t*, size_t)
{
    return 0;
}
#endif
} // namespace

void ScaleBlock(const double* zpIn, int16_t* zpOut, size_t zCount)
{
    for (size_t lIndex = ScaleVectors(zpIn, zpOut, zCount); lIndex < zCount; ++lIndex)
        zpOut[lIndex] = ToShortSample(zpIn[lIndex]);
}

bool CopyAsShortSamples(SNDFILE* zpInput, SNDFILE* zpOutput, int zChannels)
{
    QB_ASSERT(zChannels >= 1 && zChannels <= CONVERT_MAX_CHANNELS);
    // Whole frames per block, so a block never splits a frame between two writes.
    const sf_count_t lBlockItems = CONVERT_BLOCK_FRAMES * zChannels;
    std::vector<double> lRead(static_cast<size_t>(CONVERT_BLOCK_FRAMES * CONVERT_MAX_CHANNELS));
    std::vector<int16_t> lWrite(lRead.size());
    for (;;)
    {
        const sf_count_t lCount = sf_read_double(zpInput, lRead.data(), lBlockItems);
        if (lCount <= 0)
            return true;
        ScaleBlock(lRead.data(), lWrite.data(), static_cast<size_t>(lCount));
        if (sf_write_short(zpOutput, lWrite.data(), lCount) != lCount)
            return false;
    }
}
