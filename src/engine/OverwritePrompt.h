// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <sys/stat.h>

// Answers to the question about an item that exists already.
constexpr int32_t COPY_CANCEL = 0;
constexpr int32_t COPY_NO = 1;
constexpr int32_t COPY_YES = 2;
constexpr int32_t COPY_YES_TO_ALL = 3;
// Keep this item and every later existing one of the same kind.
constexpr int32_t COPY_NO_TO_ALL = 4;
// Pass over this item and every later one shown to be the same (size and date); replace what
// differs, and ask about the rest.
constexpr int32_t COPY_SKIP_IDENTICAL = 5;
// Keep the existing item and give the new one a distinct name ("take001 (2).wav" for a
// download). Scripts answer it; the window's dialog does not offer it.
constexpr int32_t COPY_RENAME = 6;
// Keep the existing item and count the new one refused, for the reason the questions give: no
// one was there to decide (a script that chose no policy).
constexpr int32_t COPY_REFUSE = 7;

// What the user can tell one file by; whoever asks shows it in their own way.
struct sFileFacts
{
    // Negative when unknown.
    int64_t mSize = -1;
    // A local file's modification time in seconds since the epoch; negative when unknown.
    int64_t mLocalTime = -1;
    // A device file's date text as the device listed it ("" when none).
    std::string mDeviceDate;
};
// A local file as it stands; nothing known when it cannot be examined.
sFileFacts GetLocalFacts(const std::string& zPath);
// A local file as a stat of it found it.
sFileFacts GetLocalFacts(const struct stat& zrInfo);
// A listed device file.
sFileFacts GetDeviceFacts(int64_t zSize, const std::string& zDateText);

// What one question about an existing item says.
struct sOverwritePrompt
{
    bool mFolder = false;
    // The item as the user knows it.
    std::string mName;
    // The device file an upload replaces, when the device names it otherwise ("" when not).
    std::string mReplacedName;
    // The new file reaches the device as a converted copy.
    bool mConverted = false;
    // Why Skip Identical could not decide about the item; such a question does not offer it.
    std::string mDoubt;
    // The folder that holds the existing file, as the user knows it ("~/Recordings",
    // "Device:/Music"); when given, a file's question names it and both files' facts.
    std::string mWhere;
    // The file goes to the device, replacing the device's one; else it comes from it.
    bool mToDevice = false;
    sFileFacts mExisting;
    sFileFacts mIncoming;
};
