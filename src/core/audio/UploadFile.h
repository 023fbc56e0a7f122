// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Lowered extensions of the files that are converted to 16-bit WAV before upload.
extern const std::array<std::string_view, 4> gAudioExtensions;
// What a converted copy is, and is called on the device.
inline constexpr const char* UPLOAD_CONVERTED_EXTENSION = "wav";
// The most characters of a device name before its extension.
inline constexpr size_t UPLOAD_NAME_MAX_BASE = 24;

// A name as the device keeps it when it has no extension (a new folder's among them): made
// ASCII and cut to UPLOAD_NAME_MAX_BASE characters, counted after the transliteration.
std::string MakeDeviceBaseName(const std::string& zName);
// A file's name as the device keeps it: the base name as above, then "." and the extension
// made ASCII, never cut.
std::string MakeDeviceFileName(const std::string& zBaseName, const std::string& zExtension);

// One file on its way to the device: which bytes are sent, under which name, and the
// converted copy it owns when the file is audio.
class cUploadFile
{
  public:
    explicit cUploadFile(const std::string& zSourcePath);
    // Never leaves an owned converted copy behind.
    ~cUploadFile();
    cUploadFile(const cUploadFile&) = delete;
    cUploadFile& operator=(const cUploadFile&) = delete;

    // False with mErrorText set when an audio file could not be converted; such a file is
    // never sent as it is.
    bool PrepareForUpload();
    // Deletes the converted copy if this record owns one; harmless to repeat.
    void RemoveTempFile();

    // Writes the source as 16-bit PCM WAV into the temporary folder.
    bool ConvertWithLibrary();
    // Base name made ASCII and cut to 24 characters, then "." and the extension.
    void SetUploadName(const std::string& zPath, const std::string& zExtension);
    // The name the source gets on the device, converted or not; needs no conversion to know it.
    void SetUploadNameForSource();
    static bool IsAudioExtension(const std::string& zExtension);
    // The file at the path is sent as a converted copy: its extension is an audio one.
    static bool WillConvert(const std::string& zSourcePath);

    bool mIsTempFile;
    std::string mSourcePath;
    std::string mUploadName;
    std::string mSendPath;
    std::string mErrorText;
    uint64_t mFileSize;
};
