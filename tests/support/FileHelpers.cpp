// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileHelpers.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

// Gives tests direct access to files: writing and reading whole contents, listing folders, and
// hashing through an outside tool. SnapshotTree builds on the others: AddToSnapshot walks each
// folder with ListFolder, reads files with ReadTestFile and gathers the results in one map, so
// that two states of a tree can be compared as values.
void WriteTestFile(const std::string& zPath, const std::string& zContent)
{
    std::ofstream(zPath, std::ios::binary) << zContent;
}

std::string ReadTestFile(const std::string& zPath)
{
    std::ifstream lFile(zPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(lFile), {});
}

bool PathExists(const std::string& zPath)
{
    struct stat lInfo;
    return lstat(zPath.c_str(), &lInfo) == 0;
}

std::vector<std::string> ListFolder(const std::string& zPath)
{
    std::vector<std::string> lNames;
    DIR* lpDir = opendir(zPath.c_str());
    if (lpDir == nullptr)
        return lNames;
    while (const dirent* lpEntry = readdir(lpDir))
    {
        const std::string lName = lpEntry->d_name;
        if (lName != "." && lName != "..")
            lNames.push_back(lName);
    }
    closedir(lpDir);
    // readdir gives names in no fixed order.
    std::sort(lNames.begin(), lNames.end());
    return lNames;
}

namespace
{
void AddToSnapshot(const std::string& zRoot, const std::string& zRelative, const std::string& zSkip,
                   tTreeSnapshot& zrSnapshot)
{
    // Root "/r" and relative path "a/b" give "/r/a/b"; the empty relative path stands for the root
    // itself and keeps a leading '/' out of the keys.
    const std::string lFolder = zRelative.empty() ? zRoot : zRoot + "/" + zRelative;
    for (const std::string& lName : ListFolder(lFolder))
    {
        const std::string lRelative = zRelative.empty() ? lName : zRelative + "/" + lName;
        const std::string lPath = zRoot + "/" + lRelative;
        // Compared as plain text, so zSkip must be spelled as zRoot, '/' and the relative path.
        // The default "" matches nothing, as lPath holds at least a '/'.
        if (lPath == zSkip)
            continue;
        struct stat lInfo;
        if (lstat(lPath.c_str(), &lInfo) != 0)
            continue;
        if (S_ISLNK(lInfo.st_mode))
        {
            char lTarget[4096];
            const ssize_t lLength = readlink(lPath.c_str(), lTarget, sizeof(lTarget));
            // readlink adds no terminating NUL, so its return value bounds the text; -1 on failure
            // becomes an empty target.
            zrSnapshot[lRelative] = "link:" + std::string(lTarget, lLength > 0 ? lLength : 0);
        }
        else if (S_ISDIR(lInfo.st_mode))
        {
            zrSnapshot[lRelative] = "folder";
            AddToSnapshot(zRoot, lRelative, zSkip, zrSnapshot);
        }
        else
            zrSnapshot[lRelative] = "file:" + ReadTestFile(lPath);
    }
}
} // namespace

tTreeSnapshot SnapshotTree(const std::string& zRoot, const std::string& zSkip)
{
    tTreeSnapshot lSnapshot;
    AddToSnapshot(zRoot, "", zSkip, lSnapshot);
    return lSnapshot;
}

std::string ToolDigestOf(const std::string& zPath)
{
    const std::string lCommand = "sha256sum '" + zPath + "'";
    FILE* lpPipe = popen(lCommand.c_str(), "r");
    if (lpPipe == nullptr)
        return "";
    // Room for the digits alone: the tool prints the file name after them. Fewer bytes, as when it
    // cannot open the file, give "".
    char lText[64];
    const size_t lRead = fread(lText, 1, sizeof lText, lpPipe);
    pclose(lpPipe);
    return lRead == sizeof lText ? std::string(lText, lRead) : "";
}
