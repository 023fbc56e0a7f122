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
#include <cerrno>

namespace
{
const int CONVERT_MAX_RATE = 48000;
const int CONVERT_OUTPUT_FORMAT = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
// A write that failed without saying why.
const int CONVERT_UNKNOWN_ERROR = -1;

// Everything one conversion opens, released in the order that lets sf_close of the output
// complete the WAV header through the still open output file.
struct sConversionHandles
{
    FILE* mpSourceFile = nullptr;
    SNDFILE* mpInput = nullptr;
    FILE* mpOutputFile = nullptr;
    SNDFILE* mpOutput = nullptr;

    // 0 when the output reached the disk whole; otherwise the errno of the first step that
    // failed, CONVERT_UNKNOWN_ERROR when that step gave none.
    int Close()
    {
        if (mpInput != nullptr)
            sf_close(mpInput);
        if (mpSourceFile != nullptr)
            std::fclose(mpSourceFile);
        int lError = 0;
        const auto lNote = [&lError](bool zDone)
        {
            if (!zDone && lError == 0)
                lError = errno != 0 ? errno : CONVERT_UNKNOWN_ERROR;
            errno = 0;
        };
        errno = 0;
        if (mpOutput != nullptr)
            lNote(sf_close(mpOutput) == 0);
        if (mpOutputFile != nullptr)
        {
            lNote(std::fflush(mpOutputFile) == 0 && std::ferror(mpOutputFile) == 0);
            lNote(std::fclose(mpOutputFile) == 0);
        }
        *this = sConversionHandles();
        return lError;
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
    errno = 0;
    zrHandles.mpSourceFile = OpenLocalFile(zSourcePath, "rb");
    if (zrHandles.mpSourceFile == nullptr && errno != 0)
        return TranslateFormat("Conversion", QT_TRANSLATE_NOOP("Conversion", "Couldn't open %s"),
                               DescribeLocalFailure(zSourcePath, errno).c_str());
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
    errno = 0;
    zrHandles.mpOutputFile = CreateConvertedFile(lWantedPath, zrOutputPath);
    if (zrHandles.mpOutputFile == nullptr)
    {
        zrOutputPath = lWantedPath;
        if (errno != 0)
            return TranslateFormat(
                "Conversion",
                QT_TRANSLATE_NOOP("Conversion", "Couldn't create the converted copy %s"),
                DescribeLocalFailure(zrOutputPath, errno).c_str());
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
    int lWriteError = 0;
    errno = 0;
    if (mErrorText.empty() && !CopyConverted(lHandles, lInputInfo))
        lWriteError = errno != 0 ? errno : CONVERT_UNKNOWN_ERROR;
    const int lCloseError = lHandles.Close();
    lWriteError = lWriteError != 0 ? lWriteError : lCloseError;
    // A full temporary folder is told as such, with the copy's path.
    if (mErrorText.empty() && lWriteError > 0)
        mErrorText = TranslateFormat(
            "Conversion", QT_TRANSLATE_NOOP("Conversion", "Couldn't write the converted copy %s"),
            DescribeLocalFailure(mSendPath, lWriteError).c_str());
    else if (mErrorText.empty() && lWriteError != 0)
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
