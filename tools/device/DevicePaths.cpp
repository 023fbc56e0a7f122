// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePaths.h"

// Splits and checks slash-separated paths, working on text alone without asking the file system.
// SplitDevicePath takes paths that begin with the root folder's name, and NormalizeRuleFolder
// takes folders relative to that root. Both drop empty parts and refuse "..". JoinRelative
// produces the "a/b" form that IsSameOrInside expects on both sides, without leading, trailing or
// doubled slashes.
const char* const DEVICE_ROOT_FOLDER = "User";

namespace
{
std::vector<std::string> SplitOnSlash(const std::string& zText)
{
    std::vector<std::string> lParts;
    size_t lStart = 0;
    for (;;)
    {
        const size_t lSlash = zText.find('/', lStart);
        // Empty parts are kept: "a//b/" gives "a", "", "b", "". Even an empty text gives one part,
        // so callers may use front().
        lParts.push_back(zText.substr(lStart, lSlash == std::string::npos ? std::string::npos
                                                                          : lSlash - lStart));
        if (lSlash == std::string::npos)
            return lParts;
        lStart = lSlash + 1;
    }
}
} // namespace

bool SplitDevicePath(const std::string& zDevicePath, std::vector<std::string>& zrComponents)
{
    zrComponents.clear();
    // A null byte would end the path early in interfaces that take C strings, which would then see
    // another path than the one checked here.
    if (zDevicePath.find('\0') != std::string::npos)
        return false;
    const std::vector<std::string> lParts = SplitOnSlash(zDevicePath);
    // "User" alone succeeds with no components and means the root itself, while "/User" has an
    // empty first part and is refused.
    if (lParts.front() != DEVICE_ROOT_FOLDER)
        return false;
    for (size_t lIndex = 1; lIndex < lParts.size(); ++lIndex)
    {
        const std::string& lPart = lParts[lIndex];
        if (lPart == "." || lPart == "..")
            return false;
        if (!lPart.empty())
            zrComponents.push_back(lPart);
    }
    return true;
}

bool NormalizeRuleFolder(const std::string& zText, std::string& zrRelative)
{
    // Without this test "/a" would lose its empty first part below and pass as the relative folder
    // "a".
    if (!zText.empty() && zText.front() == '/')
        return false;
    std::vector<std::string> lComponents;
    for (const std::string& lPart : SplitOnSlash(zText))
    {
        if (lPart == "..")
            return false;
        // "." is dropped here, though SplitDevicePath refuses it, so that "" and "." both come out
        // as "", the root.
        if (!lPart.empty() && lPart != ".")
            lComponents.push_back(lPart);
    }
    zrRelative = JoinRelative(lComponents);
    return true;
}

std::string JoinRelative(const std::vector<std::string>& zrComponents)
{
    std::string lJoined;
    for (const std::string& lPart : zrComponents)
    {
        if (!lJoined.empty())
            lJoined += '/';
        lJoined += lPart;
    }
    return lJoined;
}

bool IsSameOrInside(const std::string& zRelative, const std::string& zFolder)
{
    if (zFolder.empty() || zRelative == zFolder)
        return true;
    // The slash test keeps "ab" from counting as inside "a"; for "a/b" the character at index 1 is
    // the slash, so it does.
    return zRelative.size() > zFolder.size() &&
           zRelative.compare(0, zFolder.size(), zFolder) == 0 && zRelative[zFolder.size()] == '/';
}

bool IsSendableName(const std::string& zName)
{
    // A quote inside a name would end a quoted value early. An empty name passes this test.
    return zName.find_first_of("\">") == std::string::npos;
}
