// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an audio file to upload (the first byte picks .wav, .aiff or .aifc): the
// preparation ends without a crash; a success leaves a readable 16-bit PCM WAV of at most two
// channels and 48000 Hz, which RemoveTempFile takes away; a failure leaves nothing behind.
#include "SoundFixtures.h"
#include "audio/UploadFile.h"
#include "local/AppFolders.h"
#include "local/LocalPaths.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
const char* const UPLOAD_SOURCE_EXTENSIONS[] = {"wav", "aiff", "aifc"};

void Require(bool zCondition)
{
    if (!zCondition)
        std::abort();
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
