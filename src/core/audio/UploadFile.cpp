// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/UploadFile.h"

#include "local/Assert.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Unicode.h"

namespace
{
// Settles what is sent to the device for one local file, and under which name. PrepareForUpload
// fills mSendPath, mUploadName and mFileSize: a file with an audio extension goes through
// ConvertWithLibrary, while any other is sent straight from its own path. WillConvert makes that
// choice for the naming too. mIsTempFile tells whether mSendPath is a copy to delete, which the
// destructor does through RemoveTempFile.
std::string LowerAscii(std::string zText)
{
    // Only A to Z change, so the result does not hang on the locale and the bytes of UTF-8 letters
    // pass untouched.
    for (char& lChar : zText)
        if (lChar >= 'A' && lChar <= 'Z')
            lChar = static_cast<char>(lChar - 'A' + 'a');
    return zText;
}
} // namespace

const std::array<std::string_view, 4> gAudioExtensions = {"wav", "aif", "aiff", "aifc"};

std::string MakeDeviceBaseName(const std::string& zName)
{
    // The cut counts what the device gets: a letter spelt with two counts twice.
    std::string lName;
    ToAsciiFileName(zName, lName);
    TruncateString(lName, static_cast<int>(UPLOAD_NAME_MAX_BASE));
    return lName;
}

std::string MakeDeviceFileName(const std::string& zBaseName, const std::string& zExtension)
{
    std::string lExtension;
    ToAsciiFileName(zExtension, lExtension);
    return MakeDeviceBaseName(zBaseName) + "." + lExtension;
}

cUploadFile::cUploadFile(const std::string& zSourcePath)
    : mIsTempFile(false), mSourcePath(zSourcePath), mFileSize(0)
{
}

cUploadFile::~cUploadFile()
{
    RemoveTempFile();
}

bool cUploadFile::PrepareForUpload()
{
    // A second preparation would lose track of the first converted copy.
    QB_ASSERT(!mIsTempFile);
    if (WillConvert(mSourcePath))
    {
        if (!ConvertWithLibrary())
            return false;
        // Measured on the converted copy, so mSendPath has to be set by the conversion before
        // this.
        mFileSize = GetLocalFileSize(mSendPath);
        return true;
    }
    mSendPath = mSourcePath;
    SetUploadNameForSource();
    mFileSize = GetLocalFileSize(mSendPath);
    return true;
}

void cUploadFile::RemoveTempFile()
{
    // For a file sent unconverted mSendPath is the user's own source, and this test is what keeps
    // it from being deleted.
    if (!mIsTempFile || mSendPath.empty())
        return;
    DebugPrint("Deleting temp file %s\n", mSendPath.c_str());
    DeleteLocalPath(mSendPath);
    // Clearing both makes a later call, the destructor's included, stop at the test above.
    mSendPath = "";
    mIsTempFile = false;
}

void cUploadFile::SetUploadNameForSource()
{
    if (WillConvert(mSourcePath))
    {
        SetUploadName(mSourcePath, UPLOAD_CONVERTED_EXTENSION);
        return;
    }
    const std::string lExtension = GetFileExtension(mSourcePath);
    // A name whose only dot leads it (".hidden") has no extension to add again.
    const bool lHasExtension =
        GetFileNameNoExtension(mSourcePath) != GetLastPathComponent(mSourcePath);
    SetUploadName(mSourcePath, lHasExtension ? lExtension : "");
}

void cUploadFile::SetUploadName(const std::string& zPath, const std::string& zExtension)
{
    mUploadName = MakeDeviceFileName(GetFileNameNoExtension(zPath), zExtension);
}

bool cUploadFile::IsAudioExtension(const std::string& zExtension)
{
    for (const std::string_view lAudio : gAudioExtensions)
        if (zExtension == lAudio)
            return true;
    return false;
}

bool cUploadFile::WillConvert(const std::string& zSourcePath)
{
    // The table holds lower case and IsAudioExtension compares exactly, so "WAV" matches only
    // because it is lowered here.
    return IsAudioExtension(LowerAscii(GetFileExtension(zSourcePath)));
}
