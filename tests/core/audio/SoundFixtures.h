// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <sndfile.h>
#include <string>
#include <vector>

// Sound files for the tests, written and read back by libsndfile itself.

// Interleaved samples at full 32-bit scale; libsndfile scales them to the file's width.
bool WriteIntSound(const std::string& zPath, int zFormat, int zChannels, int zRate,
                   const std::vector<int32_t>& zSamples);
// Interleaved samples as they are, for floating-point formats.
bool WriteFloatSound(const std::string& zPath, int zFormat, int zChannels, int zRate,
                     const std::vector<float>& zSamples);
// A short stereo 16-bit sound in the given container.
bool WriteShortSound(const std::string& zPath, int zFormat, int zFrames = 64, int zRate = 44100);

struct sSoundContent
{
    SF_INFO mInfo;
    std::vector<int16_t> mSamples;
};
// The file's header and its samples as 16-bit values; false when libsndfile cannot open it.
bool ReadSound(const std::string& zPath, sSoundContent& zrContent);
