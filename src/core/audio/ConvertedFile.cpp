// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/ConvertedFile.h"

#include "local/LocalPaths.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// Creates the file for a converted copy without ever opening one that is already there: the wanted
// path is tried first, then a unique name in the same folder. The caller learns from zrPath which
// of them was made and has to close the stream returned.
const char* const CONVERTED_UNIQUE_SUFFIX = "-XXXXXX.wav";
const int CONVERTED_SUFFIX_LENGTH = 4; // ".wav" after the six unique characters

int CreateUniqueBeside(const std::string& zWantedPath, std::string& zrPath)
{
    // "/tmp/song.wav" gives "/tmp/song-XXXXXX.wav". mkostemps writes the unique characters into
    // this string itself, so zrPath is set from it afterwards, and only on success.
    std::string lTemplate =
        JoinLocalPath(GetParentFolder(zWantedPath), GetFileNameNoExtension(zWantedPath)) +
        CONVERTED_UNIQUE_SUFFIX;
    const int lFile = mkostemps(lTemplate.data(), CONVERTED_SUFFIX_LENGTH, O_CLOEXEC);
    if (lFile >= 0)
        zrPath = lTemplate;
    return lFile;
}
} // namespace

FILE* CreateConvertedFile(const std::string& zWantedPath, std::string& zrPath)
{
    zrPath = zWantedPath;
    // open would stop at the null character and create a file of a shorter name. errno is not set
    // here, so a caller that cleared it sees a failure without a cause.
    if (zWantedPath.find('\0') != std::string::npos)
        return nullptr;
    // With O_EXCL an existing file or link fails with EEXIST instead of being truncated or
    // followed; 0600 keeps the copy to its owner.
    int lFile =
        open(zWantedPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Another upload of the same name, or whatever was left there: both stay untouched.
    if (lFile < 0 && errno == EEXIST)
        lFile = CreateUniqueBeside(zWantedPath, zrPath);
    if (lFile < 0)
        return nullptr;
    FILE* lpFile = fdopen(lFile, "wb");
    // fdopen takes over the descriptor only on success, so here it is closed and the empty file
    // removed.
    if (lpFile == nullptr)
    {
        close(lFile);
        unlink(zrPath.c_str());
    }
    return lpFile;
}
