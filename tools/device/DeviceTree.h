// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeviceRights.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

// Where a path from a command lands in the served folder.
struct cDeviceLocation
{
    std::string mLocal;    // local path, links on the way resolved
    std::string mRelative; // the same, relative to the served folder ("" for itself)
    bool mExists = false;
};

enum eEntryKind
{
    ENTRY_MISSING,
    ENTRY_FILE,
    ENTRY_FOLDER,
    ENTRY_OTHER, // a device node, a pipe, a socket: never served
};

struct cDeviceEntry
{
    std::string mName;
    bool mIsDir = false;
    uint64_t mSize = 0; // a folder's size is the byte size of its tree
    std::time_t mModified = 0;
    std::string mRights;
};

struct cTreeStats
{
    uint64_t mBytes = 0;
    uint64_t mFiles = 0;
};

// What an upload needs before its body arrives: the folders are made, nothing else is.
struct cUploadPlan
{
    std::string mFolder;                      // local folder the file goes into
    std::string mTarget;                      // local path of the file
    std::vector<std::string> mCreatedFolders; // made for this upload, outermost first
};

// The served folder. Every path is confined to it: a link is followed only when it
// resolves to a place inside, and the rights of the command line are kept.
class cDeviceTree
{
  public:
    cDeviceTree();
    // Empty text on success, else why the folder cannot be served.
    std::string Open(const std::string& zRoot, const std::vector<std::string>& zReadOnly,
                     const std::vector<std::string>& zNoCreate,
                     const std::vector<std::string>& zNoDelete);

    // False when the path leads out of the served folder or through a broken link. With
    // zFollowLast false a link as the last component stays a link (del and rename move
    // the link, not what it points at).
    bool Locate(const std::vector<std::string>& zrComponents, bool zFollowLast,
                cDeviceLocation& zrLocation) const;
    // The kind of what stands at a local path inside the tree, following a link that
    // stays inside; zrResolved is the path with that link resolved.
    eEntryKind Classify(const std::string& zLocal, std::string& zrResolved) const;

    // The sendable entries of a folder, in name order; the text names what went wrong.
    std::string List(const cDeviceLocation& zrFolder, std::vector<cDeviceEntry>& zrEntries) const;
    cTreeStats Measure(const std::string& zLocal) const;
    std::string GetFolderRights(const cDeviceLocation& zrFolder) const;

    std::string MakeFolder(const std::vector<std::string>& zrComponents) const;
    std::string Delete(const std::vector<std::string>& zrComponents) const;
    std::string Rename(const std::vector<std::string>& zrFrom,
                       const std::vector<std::string>& zrTo) const;
    std::string PrepareUpload(const std::vector<std::string>& zrComponents,
                              cUploadPlan& zrPlan) const;

  private:
    // What one folder holds itself: its files, and the folders in it (links resolved).
    struct cFolderSums
    {
        timespec mChanged{};
        cTreeStats mOwn;
        std::vector<std::string> mFolders;
    };
    const cFolderSums& GetFolderSums(const std::string& zFolder, const struct stat& zrInfo) const;

    bool ResolveInside(const std::string& zLocal, std::string& zrResolved) const;
    std::string GetRelative(const std::string& zLocal) const;
    std::string JoinLocal(const std::string& zFolder, const std::string& zName) const;
    std::string CheckUploadFolders(const std::vector<std::string>& zrFolder, cUploadPlan& zrPlan,
                                   std::vector<std::string>& zrToCreate) const;
    std::vector<std::string> ResolveRules(const std::vector<std::string>& zrRules) const;

    std::string mRoot; // canonical
    cDeviceRights mRights;
    // By folder (device, inode): the sums as last read, while the folder's ctime is unchanged.
    mutable std::map<std::pair<dev_t, ino_t>, cFolderSums> mFolderSums;
    mutable cFolderSums mRecentSums;
};
