// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an audio file to upload (the first byte picks .wav, .aiff or .aifc): the
// preparation ends without a crash; a success leaves a readable 16-bit PCM WAV of at most two
// channels and 48000 Hz, as long as the source (its frames as they are up to 48000 Hz, scaled to
// 48000 Hz above), which RemoveTempFile takes away; a failure leaves nothing behind.
#include "SoundFixtures.h"
#include "audio/UploadFile.h"
#include "local/AppFolders.h"
#include "local/LocalPaths.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
const char* const UPLOAD_SOURCE_EXTENSIONS[] = {"wav", "aiff", "aifc"};
const int UPLOAD_MAX_RATE = 48000;
// Frames a resampled copy may differ from the exact scaled length by.
const double UPLOAD_FRAMES_SLACK = 2.0;
const sf_count_t UPLOAD_COUNT_BLOCK_FRAMES = 4096;

struct sSourceShape
{
    int mChannels = 0;
    int mRate = 0;
    sf_count_t mFrames = 0; // as many as can be read, whatever the header claims
};

void Require(bool zCondition)
{
    if (!zCondition)
        std::abort();
}

sSourceShape ReadSourceShape(const std::string& zPath)
{
    SF_INFO lInfo = SF_INFO();
    SNDFILE* lpFile = sf_open(zPath.c_str(), SFM_READ, &lInfo);
    Require(lpFile != nullptr);
    sSourceShape lShape;
    lShape.mChannels = lInfo.channels;
    lShape.mRate = lInfo.samplerate;
    std::vector<double> lBlock(static_cast<size_t>(UPLOAD_COUNT_BLOCK_FRAMES * lInfo.channels));
    for (sf_count_t lRead = 1; lRead > 0; lShape.mFrames += lRead)
        lRead = sf_readf_double(lpFile, lBlock.data(), UPLOAD_COUNT_BLOCK_FRAMES);
    sf_close(lpFile);
    return lShape;
}

void RequireLengthOfSource(const SF_INFO& zrOutput, const sSourceShape& zrSource)
{
    Require(zrOutput.channels == zrSource.mChannels);
    if (zrSource.mRate <= UPLOAD_MAX_RATE)
    {
        Require(zrOutput.samplerate == zrSource.mRate && zrOutput.frames == zrSource.mFrames);
        return;
    }
    Require(zrOutput.samplerate == UPLOAD_MAX_RATE);
    const double lExpected =
        std::round(static_cast<double>(zrSource.mFrames) * UPLOAD_MAX_RATE / zrSource.mRate);
    Require(std::fabs(static_cast<double>(zrOutput.frames) - lExpected) <= UPLOAD_FRAMES_SLACK);
}

void RequireUploadableWav(const cUploadFile& zrFile)
{
    Require(zrFile.mIsTempFile && zrFile.mErrorText.empty());
    Require(GetParentFolder(zrFile.mSendPath) == GetAppTempFolder());
    Require(zrFile.mUploadName == "take.wav");
    Require(zrFile.mFileSize == ReadTestFile(zrFile.mSendPath).size());
    sSoundContent lContent;
    Require(ReadSound(zrFile.mSendPath, lContent));
    Require(lContent.mInfo.format == (SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    Require(lContent.mInfo.channels >= 1 && lContent.mInfo.channels <= 2);
    Require(lContent.mInfo.samplerate >= 1 && lContent.mInfo.samplerate <= 48000);
    Require(lContent.mSamples.size() ==
            static_cast<size_t>(lContent.mInfo.frames * lContent.mInfo.channels));
    RequireLengthOfSource(lContent.mInfo, ReadSourceShape(zrFile.mSourcePath));
}
} // namespace

// libsndfile's MPEG decoder reports every broken frame on standard error (hundreds of
// megabytes in a few minutes) and RemoveTempFile each deletion on standard output: libFuzzer is
// asked to send both to nothing, while it keeps its own reports and the sanitizers'.
extern "C" int LLVMFuzzerInitialize(int* zpCount, char*** zpArguments)
{
    static char sQuiet[] = "-close_fd_mask=3";
    static std::vector<char*> sArguments(*zpArguments, *zpArguments + *zpCount);
    sArguments.push_back(sQuiet);
    sArguments.push_back(nullptr);
    *zpArguments = sArguments.data();
    ++*zpCount;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* zpData, size_t zSize)
{
    if (zSize == 0)
        return 0;
    static const std::string sFolder = MakeScratchFolder("upload");
    const std::string lSource = sFolder + "/take." + UPLOAD_SOURCE_EXTENSIONS[zpData[0] % 3];
    WriteTestFile(lSource, std::string(reinterpret_cast<const char*>(zpData) + 1, zSize - 1));
    {
        cUploadFile lFile(lSource);
        if (lFile.PrepareForUpload())
        {
            RequireUploadableWav(lFile);
            const std::string lCopy = lFile.mSendPath;
            lFile.RemoveTempFile();
            Require(!PathExists(lCopy) && !lFile.mIsTempFile);
        }
        else
            Require(!lFile.mIsTempFile && !lFile.mErrorText.empty());
        Require(ListFolder(GetAppTempFolder()).empty());
    }
    std::remove(lSource.c_str());
    return 0;
}
