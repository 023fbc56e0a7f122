// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceReplies.h"

const char* const DEVICE_GARBAGE = "#garbage#\x01\x7f";

namespace
{
const std::string DEVICE_DIR_OPEN = "<dir>";
const std::string DEVICE_DIR_CLOSE = "</dir>";
const char* const DEVICE_OMITTED_TYPE = "Omitted";

// Name comes last for the same reason as in the welcome: keys are found by their first
// occurrence in the entry, and a name may hold "Size" or "Type".
std::string FormatEntry(const cDeviceEntry& zrEntry)
{
    return "<" + FormatPair("Type", zrEntry.mIsDir ? "Dir" : "File") + " " +
           FormatPair("Date", FormatDate(zrEntry.mModified)) + " " +
           FormatPair("Size", std::to_string(zrEntry.mSize)) + " " +
           FormatPair("Rights", zrEntry.mRights) + " " + FormatPair("Name", zrEntry.mName) + ">";
}
// Stands last for the entries a full listing leaves out. A client that knows nothing of it
// shows a file of 0 bytes, which it would not fetch, that cannot be deleted and whose name
// tells the user what happened.
std::string FormatOmittedEntry(size_t zCount)
{
    return "<" + FormatPair("Type", DEVICE_OMITTED_TYPE) + " " + FormatPair("Date", "") + " " +
           FormatPair("Size", "0") + " " + FormatPair("Rights", "---") + " " +
           FormatPair("Name", std::to_string(zCount) + " more entries not listed") + ">";
}
} // namespace

std::string FormatPair(const std::string& zKey, const std::string& zValue)
{
    return zKey + " = \"" + zValue + "\"";
}

std::string FormatWelcome(const std::string& zName, const std::string& zVersion,
                          const std::string& zId, bool zMalformed)
{
    const std::string lPairs = FormatPair("Version", zVersion) + " " + FormatPair("ID", zId) + " " +
                               FormatPair("Name", zName);
    return (zMalformed ? std::string() : std::string("<welcome>")) + lPairs + "</welcome>";
}

std::string FormatDirReply(const std::string& zFolderRights,
                           const std::vector<cDeviceEntry>& zrEntries, bool zMalformed,
                           size_t& zrLeftOut)
{
    std::string lReply =
        (zMalformed ? std::string() : DEVICE_DIR_OPEN) + FormatPair("Rights", zFolderRights);
    std::vector<std::string> lTexts;
    lTexts.reserve(zrEntries.size());
    size_t lWhole = lReply.size() + DEVICE_DIR_CLOSE.size();
    for (const cDeviceEntry& lEntry : zrEntries)
    {
        lTexts.push_back(FormatEntry(lEntry));
        lWhole += lTexts.back().size();
    }
    // A cut listing keeps room for the entry that says so, however many it counts.
    const size_t lRoom =
        lWhole < DEVICE_REPLY_LIMIT ? 0 : FormatOmittedEntry(zrEntries.size()).size();
    zrLeftOut = 0;
    for (const std::string& lText : lTexts)
    {
        if (zrLeftOut > 0 ||
            lReply.size() + lText.size() + lRoom + DEVICE_DIR_CLOSE.size() >= DEVICE_REPLY_LIMIT)
            ++zrLeftOut;
        else
            lReply += lText;
    }
    if (zrLeftOut > 0)
        lReply += FormatOmittedEntry(zrLeftOut);
    return lReply + DEVICE_DIR_CLOSE;
}

std::string FormatDirRecurseReply(const cTreeStats& zrStats)
{
    return "<dir_recurse>" + FormatPair("Size", std::to_string(zrStats.mBytes)) + " " +
           FormatPair("NumFiles", std::to_string(zrStats.mFiles)) + "</dir_recurse>";
}

std::string FormatBodyLength(uint32_t zLength)
{
    std::string lBytes(4, '\0');
    for (int lIndex = 0; lIndex < 4; ++lIndex)
        lBytes[lIndex] = static_cast<char>((zLength >> (8 * lIndex)) & 0xff);
    return lBytes;
}

std::string FormatDate(std::time_t zTime)
{
    std::tm lLocal{};
    localtime_r(&zTime, &lLocal);
    char lText[32];
    const size_t lLength = std::strftime(lText, sizeof(lText), "%Y-%m-%d %H:%M:%S", &lLocal);
    return std::string(lText, lLength);
}

int ParseServerVersion(const std::string& zVersion)
{
    size_t lPos = zVersion.find_first_not_of(" \t");
    if (lPos == std::string::npos)
        return 0;
    const auto lIsDigit = [&](size_t zAt)
    { return zAt < zVersion.size() && zVersion[zAt] >= '0' && zVersion[zAt] <= '9'; };
    long long lWhole = 0;
    bool lAnyDigit = false;
    for (; lIsDigit(lPos); ++lPos, lAnyDigit = true)
        if (lWhole < 10000000)
            lWhole = lWhole * 10 + (zVersion[lPos] - '0');
    std::string lFraction;
    if (lPos < zVersion.size() && zVersion[lPos] == '.')
        for (++lPos; lIsDigit(lPos) && lFraction.size() < 3; ++lPos, lAnyDigit = true)
            lFraction += zVersion[lPos];
    if (!lAnyDigit)
        return 0;
    lFraction.resize(3, '0');
    // Two fraction digits count; the third rounds, as value * 100 + 0.5 truncated does.
    const long long lHundredths = lWhole * 100 + (lFraction[0] - '0') * 10 + (lFraction[1] - '0') +
                                  (lFraction[2] >= '5' ? 1 : 0);
    return static_cast<int>(lHundredths);
}
