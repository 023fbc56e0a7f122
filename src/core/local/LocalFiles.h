// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <string>

// Reads the entries of one local folder, never reporting "." or "..".
class cDirectory
{
  public:
    explicit cDirectory(const std::string& zPath);
    ~cDirectory();
    cDirectory(const cDirectory&) = delete;
    cDirectory& operator=(const cDirectory&) = delete;

    bool First();
    bool Next();
    std::string GetName() const;
    // The listing's own entry type: a link to a folder is not a folder here.
    bool IsFolder() const;

    std::string mPath;
    DIR* mpDir;
    dirent* mpEntry;

  private:
    bool ReadUntilRealEntry();
};

bool RenameLocalFile(const std::string& zOldPath, const std::string& zNewPath);
// The size in bytes, links followed; 0 when the path cannot be examined.
uint64_t GetLocalFileSize(const std::string& zPath);
bool IsLocalFolder(const std::string& zPath);
// Anything at all stands at the path, a link to nothing included (links are not followed).
bool LocalPathExists(const std::string& zPath);
// A real folder (not a link) of this user's that no one else may enter (no group or other bits).
bool IsPrivateFolder(const std::string& zPath);
// Refuses paths shorter than 9 bytes; removes a file or a whole folder tree.
bool DeleteLocalPath(const std::string& zPath);
// True when a folder stands at the path afterwards; parents are not created.
bool CreateLocalFolder(const std::string& zPath);
FILE* OpenLocalFile(const std::string& zPath, const char* zpMode);

// What stands at the path of a file that is read or replaced as a whole.
enum eOwnFile
{
    OWN_FILE_NONE,    // nothing at all
    OWN_FILE_REGULAR, // a regular file, or a link to a regular file of this user's
    OWN_FILE_OTHER,   // anything else: a folder, FIFO, device, dangling link or a stranger's file
};
eOwnFile InspectOwnFile(const std::string& zPath);
// Reads the whole of a file InspectOwnFile calls regular, never blocking on what stands there.
// OWN_FILE_OTHER also when it cannot be read or holds more than zMaxBytes.
eOwnFile ReadOwnFile(const std::string& zPath, size_t zMaxBytes, std::string& zrContent);

// A local failure as the user reads it, told from its errno, with the path:
// "/home/me/Recordings/take1.wav: No space left on device".
std::string DescribeLocalFailure(const std::string& zPath, int zError);
// Nothing more can be written where the failure came from: the disk, or the user's quota, is full.
bool IsDiskFull(int zError);

// The modification time in whole seconds since 1970 UTC, links followed as GetLocalFileSize
// follows them; false when the path cannot be examined.
bool GetLocalModifiedTime(const std::string& zPath, int64_t& zrSeconds);
