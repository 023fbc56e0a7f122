// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/LocalPaths.h"

#include "local/Translation.h"

namespace
{
// Handles paths as plain strings, without asking the file system. Two rules live side by side:
// AddPathSeparator, AppendPathComponent, RemoveLastPathComponent and GetFileExtension take "\" for
// a separator, while the other path functions split at "/" only. GetLocalNameRefusal stands
// between the two and turns away device names that cannot become one local entry. Its texts are
// only marked here and translated when a refusal is made, since the translator is set at run time.
const char* const NAME_EMPTY_TEXT =
    QT_TRANSLATE_NOOP("LocalPaths", "the device gave no name, so nothing was saved");
const char* const NAME_DOTS_TEXT =
    QT_TRANSLATE_NOOP("LocalPaths", "the name stands for a folder itself, so nothing was saved");
const char* const NAME_SLASH_TEXT = QT_TRANSLATE_NOOP(
    "LocalPaths",
    "the name holds \"/\" and would be saved outside the chosen folder, so nothing was saved");
const char* const NAME_BACKSLASH_TEXT = QT_TRANSLATE_NOOP(
    "LocalPaths",
    "the name ends in \"\\\", which device paths read as a separator, so nothing was saved");
const char* const NAME_NUL_TEXT =
    QT_TRANSLATE_NOOP("LocalPaths", "the name holds a NUL byte, so nothing was saved");

bool IsAnySeparator(char zChar)
{
    return zChar == '/' || zChar == '\\';
}

// Length of the path once trailing "/" are ignored; "/" alone keeps its one character.
size_t LengthWithoutTrailingSlashes(const std::string& zPath)
{
    size_t lLength = zPath.size();
    while (lLength > 1 && zPath[lLength - 1] == '/')
        --lLength;
    return lLength;
}
} // namespace

void AddPathSeparator(std::string& zrPath)
{
    if (zrPath.empty() || zrPath.back() == '/')
        return;
    // A trailing "\" is replaced, not added to: "a\" becomes "a/". An empty path stays empty, so
    // the joined name does not turn into one below the root.
    if (zrPath.back() == '\\')
        zrPath.back() = '/';
    else
        zrPath += '/';
}

std::string AppendPathComponent(std::string zFolder, const std::string& zName)
{
    AddPathSeparator(zFolder);
    return zFolder + zName;
}

std::string JoinLocalPath(const std::string& zFolder, const std::string& zName)
{
    if (zFolder.empty())
        return zName;
    if (zFolder.back() == '/')
        return zFolder + zName;
    return zFolder + '/' + zName;
}

std::string GetLocalNameRefusal(const std::string& zName)
{
    // The empty name has to be ruled out first, as back() below needs at least one character.
    if (zName.empty())
        return TranslateText("LocalPaths", NAME_EMPTY_TEXT);
    if (zName == "." || zName == "..")
        return TranslateText("LocalPaths", NAME_DOTS_TEXT);
    if (zName.find('/') != std::string::npos)
        return TranslateText("LocalPaths", NAME_SLASH_TEXT);
    // The device path of a folder so named would end in a separator: its entries would be
    // asked for, and saved, one folder up.
    if (zName.back() == '\\')
        return TranslateText("LocalPaths", NAME_BACKSLASH_TEXT);
    if (zName.find('\0') != std::string::npos)
        return TranslateText("LocalPaths", NAME_NUL_TEXT);
    return "";
}

void RemoveLastPathComponent(std::string& zrPath)
{
    // "a/b/c" becomes "a/b", but "a/b/" only loses its last separator. Without a separator nothing
    // is left.
    const size_t lSeparator = zrPath.find_last_of("/\\");
    if (lSeparator == std::string::npos)
        zrPath.clear();
    else
        zrPath.resize(lSeparator);
}

std::string GetFileExtension(const std::string& zPath)
{
    // Read from the end, so "a.tar.gz" gives "gz", and a dot in a folder name is never reached:
    // "x.d/file" gives "".
    for (size_t lIndex = zPath.size(); lIndex > 0; --lIndex)
    {
        const char lChar = zPath[lIndex - 1];
        if (IsAnySeparator(lChar))
            return "";
        if (lChar == '.')
            return zPath.substr(lIndex);
    }
    return "";
}

void TruncateString(std::string& zrText, int zCount)
{
    const long long lLength = static_cast<long long>(zrText.size());
    // A negative count drops characters from the end: "photo.jpg" with -4 keeps 9 - 4 = 5,
    // "photo". Dropping more than there is gives "", and a count past the end changes nothing.
    long long lKeep = zCount >= 0 ? zCount : lLength + zCount;
    if (lKeep < 0)
        lKeep = 0;
    if (lKeep < lLength)
        zrText.resize(static_cast<size_t>(lKeep));
}

std::string GetLastPathComponent(const std::string& zPath)
{
    const size_t lLength = LengthWithoutTrailingSlashes(zPath);
    if (lLength == 1 && zPath[0] == '/')
        return "/";
    const std::string lTrimmed = zPath.substr(0, lLength);
    const size_t lSlash = lTrimmed.rfind('/');
    return lSlash == std::string::npos ? lTrimmed : lTrimmed.substr(lSlash + 1);
}

std::string GetParentFolder(const std::string& zPath)
{
    // "/a/b/" gives "/a", "/a" gives "/", and a bare "a" gives "".
    const std::string lTrimmed = zPath.substr(0, LengthWithoutTrailingSlashes(zPath));
    const size_t lSlash = lTrimmed.rfind('/');
    if (lSlash == std::string::npos)
        return "";
    if (lSlash == 0)
        return "/";
    return lTrimmed.substr(0, lSlash);
}

std::string GetFileNameNoExtension(const std::string& zPath)
{
    const std::string lName = GetLastPathComponent(zPath);
    const size_t lDot = lName.rfind('.');
    // A leading dot starts a name, not an extension: ".profile" stays whole, while "a.tar.gz"
    // gives "a.tar".
    if (lDot == std::string::npos || lDot == 0)
        return lName;
    return lName.substr(0, lDot);
}
