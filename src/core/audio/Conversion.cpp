// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/ConvertedFile.h"
#include "audio/Resampling.h"
#include "audio/SampleBlocks.h"
#include "audio/UploadFile.h"
#include "audio/VirtualIo.h"

#include "local/AppFolders.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/Translation.h"

#include <algorithm>

namespace
{
const int CONVERT_MAX_RATE = 48000;
const int CONVERT_OUTPUT_FORMAT = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// Everything one conversion opens, released in the order that lets sf_close of the output
// complete the WAV header through the still open output file.
struct sConversionHandles
{
    FILE* mpSourceFile = nullptr;
    SNDFILE* mpInput = nullptr;
    FILE* mpOutputFile = nullptr;
    SNDFILE* mpOutput = nullptr;

    // False when the output did not reach the disk whole.
    bool Close()
    {
        if (mpInput != nullptr)
            sf_close(mpInput);
        if (mpSourceFile != nullptr)
            std::fclose(mpSourceFile);
        bool lOutputWhole = true;
        if (mpOutput != nullptr)
            lOutputWhole = sf_close(mpOutput) == 0;
        if (mpOutputFile != nullptr)
        {
            lOutputWhole =
                std::fflush(mpOutputFile) == 0 && std::ferror(mpOutputFile) == 0 && lOutputWhole;
            lOutputWhole = std::fclose(mpOutputFile) == 0 && lOutputWhole;
        }
        *this = sConversionHandles();
        return lOutputWhole;
    }
};

std::string MakeConvertedPath(const std::string& zSourcePath)
{
    return JoinLocalPath(GetAppTempFolder(), GetFileNameNoExtension(zSourcePath)) + "." +
           UPLOAD_CONVERTED_EXTENSION;
}

// Error text, empty when the source is open as mono or stereo audio.
std::string OpenInput(const std::string& zSourcePath, sConversionHandles& zrHandles,
                      SF_INFO& zrInputInfo)
{
    zrHandles.mpSourceFile = OpenLocalFile(zSourcePath, "rb");
    if (zrHandles.mpSourceFile == nullptr)
        return TranslateFormat("Conversion",
                               QT_TRANSLATE_NOOP("Conversion", "Couldn't open file '%s'"),
                               zSourcePath.c_str());
    if (VioGetFileLength(zrHandles.mpSourceFile) <= 0)
        return TranslateFormat("Conversion", QT_TRANSLATE_NOOP("Conversion", "'%s' is empty"),
                               zSourcePath.c_str());
    zrInputInfo = SF_INFO();
    zrHandles.mpInput =
        sf_open_virtual(GetFileVirtualIo(), SFM_READ, &zrInputInfo, zrHandles.mpSourceFile);
    if (zrHandles.mpInput == nullptr || zrInputInfo.channels < 1)
        return TranslateFormat(
            "Conversion", QT_TRANSLATE_NOOP("Conversion", "'%s' - couldn't open as an audio file."),
            zSourcePath.c_str());
    if (zrInputInfo.channels > CONVERT_MAX_CHANNELS)
        return TranslateFormat("Conversion",
                               QT_TRANSLATE_NOOP("Conversion", "'%s' - too many channels."),
                               zSourcePath.c_str());
    return "";
}

SF_INFO MakeOutputInfo(const SF_INFO& zrInputInfo)
{
    SF_INFO lInfo = SF_INFO();
    lInfo.frames = 0;
    lInfo.samplerate = std::min(zrInputInfo.samplerate, CONVERT_MAX_RATE);
    lInfo.channels = zrInputInfo.channels;
    lInfo.format = CONVERT_OUTPUT_FORMAT;
    lInfo.sections = 1;
    lInfo.seekable = 1;
    return lInfo;
}

// Error text, empty when the output is open; zrOutputPath names the file made, if any.
std::string OpenOutput(const SF_INFO& zrInputInfo, sConversionHandles& zrHandles,
                       std::string& zrOutputPath)
{
    const std::string lWantedPath = zrOutputPath;
    zrHandles.mpOutputFile = CreateConvertedFile(lWantedPath, zrOutputPath);
    if (zrHandles.mpOutputFile == nullptr)
    {
        zrOutputPath = lWantedPath;
        return TranslateFormat(
            "Conversion",
            QT_TRANSLATE_NOOP("Conversion", "%s - Couldn't open wav file for writing"),
            zrOutputPath.c_str());
    }
    SF_INFO lOutputInfo = MakeOutputInfo(zrInputInfo);
    zrHandles.mpOutput =
        sf_open_virtual(GetFileVirtualIo(), SFM_WRITE, &lOutputInfo, zrHandles.mpOutputFile);
    if (zrHandles.mpOutput == nullptr)
        return TranslateFormat(
            "Conversion",
            QT_TRANSLATE_NOOP("Conversion", "%s - Couldn't open audio file for output"),
            zrOutputPath.c_str());
    return "";
}

// A higher rate is resampled down: only relabelling it would play it slower and lower.
bool CopyConverted(const sConversionHandles& zrHandles, const SF_INFO& zrInputInfo)
{
    if (zrInputInfo.samplerate > CONVERT_MAX_RATE)
        return ResampleAsShortSamples(zrHandles.mpInput, zrHandles.mpOutput, zrInputInfo.channels,
                                      zrInputInfo.samplerate, CONVERT_MAX_RATE);
    return CopyAsShortSamples(zrHandles.mpInput, zrHandles.mpOutput, zrInputInfo.channels);
}
} // namespace

bool cUploadFile::ConvertWithLibrary()
{
    mSendPath = MakeConvertedPath(mSourcePath);
    sConversionHandles lHandles;
    SF_INFO lInputInfo = SF_INFO();
    mErrorText = OpenInput(mSourcePath, lHandles, lInputInfo);
    if (mErrorText.empty())
        mErrorText = OpenOutput(lInputInfo, lHandles, mSendPath);
    const bool lOutputMade = lHandles.mpOutputFile != nullptr;
    bool lCopied = mErrorText.empty() && CopyConverted(lHandles, lInputInfo);
    lCopied = lHandles.Close() && lCopied;
    if (mErrorText.empty() && !lCopied)
        mErrorText = TranslateFormat(
            "Conversion", QT_TRANSLATE_NOOP("Conversion", "%s - Couldn't write wav file"),
            mSendPath.c_str());
    if (!mErrorText.empty())
    {
        // A partial copy would never be sent nor deleted by anyone else.
        if (lOutputMade)
            DeleteLocalPath(mSendPath);
        return false;
    }
    mIsTempFile = true;
    // The device name follows the source even when the copy had to take a unique name.
    SetUploadName(mSourcePath, UPLOAD_CONVERTED_EXTENSION);
    return true;
}
