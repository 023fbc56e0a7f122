// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundFixtures.h"

namespace
{
// Writes small sound files through libsndfile and reads them back as 16-bit samples. Both writers
// open the file here, hand over all samples in one call and report success only if every sample
// was taken and the file closed without error. The caller owns the returned handle and must close
// it; it is null when the file cannot be opened.
SNDFILE* OpenForWriting(const std::string& zPath, int zFormat, int zChannels, int zRate)
{
    SF_INFO lInfo = SF_INFO();
    lInfo.format = zFormat;
    lInfo.channels = zChannels;
    lInfo.samplerate = zRate;
    return sf_open(zPath.c_str(), SFM_WRITE, &lInfo);
}
} // namespace

bool WriteIntSound(const std::string& zPath, int zFormat, int zChannels, int zRate,
                   const std::vector<int32_t>& zSamples)
{
    SNDFILE* lpFile = OpenForWriting(zPath, zFormat, zChannels, zRate);
    if (lpFile == nullptr)
        return false;
    const sf_count_t lCount = static_cast<sf_count_t>(zSamples.size());
    // The count is in single samples over all channels, not in frames, so it must be a multiple of
    // zChannels.
    const bool lWritten = sf_write_int(lpFile, zSamples.data(), lCount) == lCount;
    // sf_close stands first so that it runs even after a short write; the other way round, &&
    // would skip it and leak the handle.
    return sf_close(lpFile) == 0 && lWritten;
}

bool WriteFloatSound(const std::string& zPath, int zFormat, int zChannels, int zRate,
                     const std::vector<float>& zSamples)
{
    SNDFILE* lpFile = OpenForWriting(zPath, zFormat, zChannels, zRate);
    if (lpFile == nullptr)
        return false;
    const sf_count_t lCount = static_cast<sf_count_t>(zSamples.size());
    const bool lWritten = sf_write_float(lpFile, zSamples.data(), lCount) == lCount;
    return sf_close(lpFile) == 0 && lWritten;
}

bool WriteShortSound(const std::string& zPath, int zFormat, int zFrames, int zRate)
{
    std::vector<int32_t> lSamples(static_cast<size_t>(zFrames) * 2);
    // Each value sits in the upper 16 bits, so the 16-bit file holds the ramp 0, 1, 2 and so on.
    // It fits int32_t up to 16384 frames, where the last index is 32767.
    for (size_t lIndex = 0; lIndex < lSamples.size(); ++lIndex)
        lSamples[lIndex] = static_cast<int32_t>(lIndex * 0x10000);
    return WriteIntSound(zPath, zFormat | SF_FORMAT_PCM_16, 2, zRate, lSamples);
}

bool ReadSound(const std::string& zPath, sSoundContent& zrContent)
{
    // Clears what an earlier use left behind, since sf_open also takes this struct as input.
    zrContent.mInfo = SF_INFO();
    SNDFILE* lpFile = sf_open(zPath.c_str(), SFM_READ, &zrContent.mInfo);
    if (lpFile == nullptr)
        return false;
    zrContent.mSamples.assign(
        static_cast<size_t>(zrContent.mInfo.frames * zrContent.mInfo.channels), 0);
    const sf_count_t lRead = sf_read_short(lpFile, zrContent.mSamples.data(),
                                           static_cast<sf_count_t>(zrContent.mSamples.size()));
    // After a short read only the samples really delivered remain, while mInfo.frames keeps the
    // count from the header.
    zrContent.mSamples.resize(static_cast<size_t>(lRead));
    sf_close(lpFile);
    return true;
}
