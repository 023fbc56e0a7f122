// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/LocalFiles.h"

#include "local/Assert.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{
// Wraps the system's file calls for listing, examining, renaming, creating, deleting and reading
// local paths. A std::string may hold a zero byte, where the system would stop and act on a
// shorter path, so such paths are refused before a call. Deleting a tree reports through a flag
// shared by the whole process, so only one deletion may run at a time. Reading a whole file first
// asks InspectOwnFile about the path, then checks the opened descriptor again.
const size_t DELETE_MIN_PATH_LENGTH = 9;
// The most folders nftw keeps open at once; it still walks deeper trees, by closing and reopening
// folders.
const int DELETE_OPEN_FOLDERS = 32;

bool IsDotEntry(const char* zpName)
{
    return std::strcmp(zpName, ".") == 0 || std::strcmp(zpName, "..") == 0;
}

// nftw hands its callback no pointer of the caller's, so failures are noted here; DeleteLocalPath
// clears it before each walk.
bool gDeleteFailed = false;

// In a depth-first walk a folder arrives as FTW_DP after its contents, when rmdir can succeed. A
// folder that can't be read arrives as another type; unlink fails on it and sets the flag.
int RemoveOneEntry(const char* zpPath, const struct stat*, int zType, struct FTW*)
{
    const int lResult = (zType == FTW_DP) ? rmdir(zpPath) : unlink(zpPath);
    if (lResult != 0)
        gDeleteFailed = true;
    return 0; // go on: remove what can be removed
}
} // namespace

cDirectory::cDirectory(const std::string& zPath) : mPath(zPath), mpDir(nullptr), mpEntry(nullptr)
{
    // When the folder is not opened, mpDir stays null: First then answers false, and Next must not
    // be called.
    if (zPath.find('\0') == std::string::npos)
        mpDir = opendir(zPath.c_str());
}

cDirectory::~cDirectory()
{
    if (mpDir != nullptr)
        closedir(mpDir);
}

bool cDirectory::First()
{
    if (mpDir == nullptr)
        return false;
    // Lets First start the listing again on a directory that was already read.
    rewinddir(mpDir);
    return ReadUntilRealEntry();
}

bool cDirectory::Next()
{
    QB_ASSERT(mpDir);
    return ReadUntilRealEntry();
}

bool cDirectory::ReadUntilRealEntry()
{
    // The entry belongs to the directory stream and may be overwritten by the next readdir, so
    // GetName and IsFolder speak of the current entry only. Null means the end, or a read error.
    do
        mpEntry = readdir(mpDir);
    while (mpEntry != nullptr && IsDotEntry(mpEntry->d_name));
    return mpEntry != nullptr;
}

std::string cDirectory::GetName() const
{
    QB_ASSERT(mpDir);
    QB_ASSERT(mpEntry);
    return mpEntry->d_name;
}

bool cDirectory::IsFolder() const
{
    QB_ASSERT(mpDir);
    QB_ASSERT(mpEntry);
    if (mpEntry->d_type != DT_UNKNOWN)
        return mpEntry->d_type == DT_DIR;
    // Some file systems report no type: ask without following a link, as the listing would.
    struct stat lInfo;
    const std::string lPath = mPath + "/" + mpEntry->d_name;
    return lstat(lPath.c_str(), &lInfo) == 0 && S_ISDIR(lInfo.st_mode);
}

bool RenameLocalFile(const std::string& zOldPath, const std::string& zNewPath)
{
    if (zOldPath.find('\0') != std::string::npos || zNewPath.find('\0') != std::string::npos)
        return false;
    // Replaces a file already at the new path, and fails between two file systems.
    return std::rename(zOldPath.c_str(), zNewPath.c_str()) == 0;
}

uint64_t GetLocalFileSize(const std::string& zPath)
{
    struct stat lInfo;
    if (zPath.find('\0') != std::string::npos || stat(zPath.c_str(), &lInfo) != 0)
        return 0;
    // An empty file gives 0 too, so 0 alone doesn't tell that the path is missing.
    return static_cast<uint64_t>(lInfo.st_size);
}

bool IsLocalFolder(const std::string& zPath)
{
    struct stat lInfo;
    if (zPath.find('\0') != std::string::npos || stat(zPath.c_str(), &lInfo) != 0)
        return false;
    return (lInfo.st_mode & 040000) != 0;
}

bool LocalPathExists(const std::string& zPath)
{
    struct stat lInfo;
    return zPath.find('\0') == std::string::npos && lstat(zPath.c_str(), &lInfo) == 0;
}

bool IsPrivateFolder(const std::string& zPath)
{
    struct stat lInfo;
    // Mode 0700 leaves no bits under the mask 077 and passes; 0750 leaves 050 and fails.
    return zPath.find('\0') == std::string::npos && lstat(zPath.c_str(), &lInfo) == 0 &&
           S_ISDIR(lInfo.st_mode) && lInfo.st_uid == geteuid() && (lInfo.st_mode & 077) == 0;
}

bool DeleteLocalPath(const std::string& zPath)
{
    // Keeps short paths such as "/usr" or "/home/me" (8 bytes) from a recursive delete.
    if (zPath.size() < DELETE_MIN_PATH_LENGTH || zPath.find('\0') != std::string::npos)
        return false;
    struct stat lInfo;
    // Not stat: a link to a folder must be unlinked itself, not have its target's tree walked.
    if (lstat(zPath.c_str(), &lInfo) != 0)
        return false;
    if (!S_ISDIR(lInfo.st_mode))
        return unlink(zPath.c_str()) == 0;
    // Depth first, links removed as links: nothing outside the tree is touched.
    gDeleteFailed = false;
    // RemoveOneEntry answers 0 each time, so another result is a failure of the walk itself.
    if (nftw(zPath.c_str(), RemoveOneEntry, DELETE_OPEN_FOLDERS, FTW_DEPTH | FTW_PHYS) != 0)
        return false;
    return !gDeleteFailed;
}

bool CreateLocalFolder(const std::string& zPath)
{
    if (zPath.find('\0') != std::string::npos)
        return false;
    struct stat lInfo;
    // Follows links, so a link to a folder counts as one, while a file at the path answers false.
    if (stat(zPath.c_str(), &lInfo) == 0)
        return S_ISDIR(lInfo.st_mode);
    return mkdir(zPath.c_str(), 0777) == 0;
}

namespace
{
// The file-system form is the UTF-8 bytes themselves; the system takes paths below PATH_MAX.
bool FitsLocalPathBuffer(const std::string& zPath)
{
    // The size stays below PATH_MAX because that limit counts the closing zero.
    return !zPath.empty() && zPath.size() < static_cast<size_t>(PATH_MAX) &&
           zPath.find('\0') == std::string::npos;
}
} // namespace

FILE* OpenLocalFile(const std::string& zPath, const char* zpMode)
{
    if (!FitsLocalPathBuffer(zPath))
        return nullptr;
    return std::fopen(zPath.c_str(), zpMode);
}

eOwnFile InspectOwnFile(const std::string& zPath)
{
    struct stat lInfo;
    if (!FitsLocalPathBuffer(zPath))
        return OWN_FILE_OTHER;
    // Only ENOENT means nothing is there; a refused permission, for one, gives OWN_FILE_OTHER, so
    // a caller doesn't take a hidden file for a missing one.
    if (lstat(zPath.c_str(), &lInfo) != 0)
        return errno == ENOENT ? OWN_FILE_NONE : OWN_FILE_OTHER;
    if (S_ISREG(lInfo.st_mode))
        return OWN_FILE_REGULAR;
    // A link is followed only to a file of this user's: never into a device or a stranger's file.
    const bool lOwnLinkedFile = S_ISLNK(lInfo.st_mode) && stat(zPath.c_str(), &lInfo) == 0 &&
                                S_ISREG(lInfo.st_mode) && lInfo.st_uid == geteuid();
    return lOwnLinkedFile ? OWN_FILE_REGULAR : OWN_FILE_OTHER;
}

namespace
{
bool ReadAtMost(int zFile, size_t zMaxBytes, std::string& zrContent)
{
    char lBuffer[4096];
    std::string lContent;
    for (;;)
    {
        const ssize_t lRead = read(zFile, lBuffer, sizeof lBuffer);
        if (lRead < 0 && errno == EINTR)
            continue;
        if (lRead < 0)
            return false;
        if (lRead == 0)
            break;
        lContent.append(lBuffer, static_cast<size_t>(lRead));
        // Checked after each read as well, since a file can grow past the size fstat saw.
        // zrContent is set only once the end is reached.
        if (lContent.size() > zMaxBytes)
            return false;
    }
    zrContent = std::move(lContent);
    return true;
}

// The path may change between the look and the open: what was opened is checked again.
bool IsOpenRegularFile(int zFile, bool zMustBeOwn, size_t zMaxBytes)
{
    struct stat lInfo;
    return fstat(zFile, &lInfo) == 0 && S_ISREG(lInfo.st_mode) &&
           (!zMustBeOwn || lInfo.st_uid == geteuid()) &&
           static_cast<unsigned long long>(lInfo.st_size) <= zMaxBytes;
}
} // namespace

eOwnFile ReadOwnFile(const std::string& zPath, size_t zMaxBytes, std::string& zrContent)
{
    struct stat lInfo;
    const eOwnFile lKind = InspectOwnFile(zPath);
    if (lKind != OWN_FILE_REGULAR)
        return lKind;
    // Only a link may be followed, and only because InspectOwnFile has just found it harmless.
    const bool lIsLink = lstat(zPath.c_str(), &lInfo) == 0 && S_ISLNK(lInfo.st_mode);
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer, and O_NOFOLLOW makes it
    // fail when a link has replaced the plain file since the look.
    const int lFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (lIsLink ? 0 : O_NOFOLLOW);
    const int lFile = open(zPath.c_str(), lFlags);
    if (lFile < 0)
        return errno == ENOENT ? OWN_FILE_NONE : OWN_FILE_OTHER;
    // Ownership is asked for only behind a link; a plain file may belong to another user.
    const bool lRead =
        IsOpenRegularFile(lFile, lIsLink, zMaxBytes) && ReadAtMost(lFile, zMaxBytes, zrContent);
    close(lFile);
    return lRead ? OWN_FILE_REGULAR : OWN_FILE_OTHER;
}

std::string DescribeLocalFailure(const std::string& zPath, int zError)
{
    char lText[256];
    // The GNU strerror_r answers a text that need not be in the buffer.
    const char* lpReason = strerror_r(zError, lText, sizeof(lText));
    return zPath + ": " + lpReason;
}

bool IsDiskFull(int zError)
{
    return zError == ENOSPC || zError == EDQUOT;
}

bool GetLocalModifiedTime(const std::string& zPath, int64_t& zrSeconds)
{
    struct stat lInfo;
    if (zPath.find('\0') != std::string::npos || stat(zPath.c_str(), &lInfo) != 0)
        return false;
    zrSeconds = static_cast<int64_t>(lInfo.st_mtim.tv_sec);
    return true;
}
