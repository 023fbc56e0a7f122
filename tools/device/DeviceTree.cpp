// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceTree.h"

#include "DevicePaths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{
// Maps path components from a client to places on the local disk and lists, measures, creates,
// deletes, renames or prepares uploads there. Open has to succeed first, as it sets the canonical
// root and the rights the other operations rely on. Locate turns components into a local and a
// relative path and refuses links that lead outside; the rights are then checked on the relative
// path before the disk is changed. Operations return an error text, empty on success. Measure
// keeps sums per folder in mFolderSums, which the const methods update.
std::string GetErrnoText()
{
    return std::strerror(errno);
}

// When the folder cannot be opened, zrOk is false and the list is empty, so a caller's loop does
// nothing.
std::vector<std::string> ReadFolderNames(const std::string& zLocal, bool& zrOk)
{
    std::vector<std::string> lNames;
    DIR* lpDir = opendir(zLocal.c_str());
    zrOk = lpDir != nullptr;
    if (!lpDir)
        return lNames;
    while (const dirent* lpEntry = readdir(lpDir))
    {
        const std::string lName = lpEntry->d_name;
        if (lName != "." && lName != "..")
            lNames.push_back(lName);
    }
    closedir(lpDir);
    // readdir promises no order; sorting makes repeated listings of the same folder come out
    // alike.
    std::sort(lNames.begin(), lNames.end());
    return lNames;
}

// A folder changed this many seconds ago or less is never taken from the remembered sums.
const time_t TREE_RECENT_SECONDS = 2;

eEntryKind KindOfMode(mode_t zMode)
{
    if (S_ISDIR(zMode))
        return ENTRY_FOLDER;
    if (S_ISREG(zMode))
        return ENTRY_FILE;
    // Pipes, sockets and devices end up here, and List and the sums pass over them.
    return ENTRY_OTHER;
}
} // namespace

cDeviceTree::cDeviceTree() : mRights({}, {}, {}) {}

std::string cDeviceTree::Open(const std::string& zRoot, const std::vector<std::string>& zReadOnly,
                              const std::vector<std::string>& zNoCreate,
                              const std::vector<std::string>& zNoDelete)
{
    char* lpCanonical = realpath(zRoot.c_str(), nullptr);
    if (!lpCanonical)
        return zRoot + ": " + GetErrnoText();
    mRoot = lpCanonical;
    std::free(lpCanonical);
    struct stat lInfo;
    if (stat(mRoot.c_str(), &lInfo) != 0 || !S_ISDIR(lInfo.st_mode))
        return zRoot + ": not a folder";
    // ResolveRules calls Locate, which starts at mRoot, so the root must be in place before this.
    mRights =
        cDeviceRights(ResolveRules(zReadOnly), ResolveRules(zNoCreate), ResolveRules(zNoDelete));
    return {};
}

// A rule folder reached through a link inside the tree protects the folder it points at.
std::vector<std::string> cDeviceTree::ResolveRules(const std::vector<std::string>& zrRules) const
{
    std::vector<std::string> lResolved;
    for (const std::string& lRule : zrRules)
    {
        std::vector<std::string> lComponents;
        SplitDevicePath(std::string(DEVICE_ROOT_FOLDER) + "/" + lRule, lComponents);
        cDeviceLocation lLocation;
        // A rule for a folder that does not exist yet still resolves, since Locate accepts missing
        // components. Where Locate refuses the path, the rule keeps its text as given.
        lResolved.push_back(Locate(lComponents, true, lLocation) ? lLocation.mRelative : lRule);
    }
    return lResolved;
}

std::string cDeviceTree::JoinLocal(const std::string& zFolder, const std::string& zName) const
{
    // Avoids "//name" when the served folder is "/". zFolder must not be empty, because back()
    // needs a character.
    return zFolder.back() == '/' ? zFolder + zName : zFolder + "/" + zName;
}

bool cDeviceTree::ResolveInside(const std::string& zLocal, std::string& zrResolved) const
{
    // realpath also fails for a link whose target is missing, so such a link counts as not inside.
    char* lpCanonical = realpath(zLocal.c_str(), nullptr);
    if (!lpCanonical)
        return false;
    zrResolved = lpCanonical;
    std::free(lpCanonical);
    return IsSameOrInside(zrResolved, mRoot) || mRoot == "/";
}

// Expects a path at or below mRoot. With the root "/srv/data" (9 characters), "/srv/data/Music/a"
// is cut at 10 and gives "Music/a"; with the root "/", only the one slash is cut. The root itself
// gives "".
std::string cDeviceTree::GetRelative(const std::string& zLocal) const
{
    if (zLocal.size() <= mRoot.size())
        return {};
    return zLocal.substr(mRoot.back() == '/' ? mRoot.size() : mRoot.size() + 1);
}

// Walks down from the root one component at a time, replacing links by their targets. With "Music"
// linking to "Audio", {"Music", "a.wav"} gets the relative path "Audio/a.wav", so the rights are
// checked for the real folder. With zFollowLast false a link in last place stays itself, which
// lets Delete and Rename act on the link and not on its target.
bool cDeviceTree::Locate(const std::vector<std::string>& zrComponents, bool zFollowLast,
                         cDeviceLocation& zrLocation) const
{
    std::string lLocal = mRoot;
    bool lMissing = false;
    for (size_t lIndex = 0; lIndex < zrComponents.size(); ++lIndex)
    {
        const std::string lNext = JoinLocal(lLocal, zrComponents[lIndex]);
        lLocal = lNext;
        // Below a missing component nothing can exist, so the remaining names are just appended.
        if (lMissing)
            continue;
        struct stat lInfo;
        if (lstat(lNext.c_str(), &lInfo) != 0)
        {
            // ENOTDIR means a file stands where a folder was expected, which counts as missing;
            // other errors, such as denied access, fail the whole lookup.
            if (errno != ENOENT && errno != ENOTDIR)
                return false;
            lMissing = true;
            continue;
        }
        if (!S_ISLNK(lInfo.st_mode))
            continue;
        std::string lTarget;
        // Checked for a last link too, even if it is not followed: one that is broken or points
        // outside makes the path fail.
        if (!ResolveInside(lNext, lTarget))
            return false;
        if (lIndex + 1 < zrComponents.size() || zFollowLast)
            lLocal = lTarget;
    }
    zrLocation.mLocal = lLocal;
    zrLocation.mRelative = GetRelative(lLocal);
    zrLocation.mExists = !lMissing;
    return true;
}

// Tells what stands at a path, looking through a link that stays inside the tree. zrResolved is
// meant for use with ENTRY_FILE and ENTRY_FOLDER; a broken link or one leading outside is
// ENTRY_OTHER.
eEntryKind cDeviceTree::Classify(const std::string& zLocal, std::string& zrResolved) const
{
    struct stat lInfo;
    zrResolved = zLocal;
    if (lstat(zLocal.c_str(), &lInfo) != 0)
        return ENTRY_MISSING;
    if (!S_ISLNK(lInfo.st_mode))
        return KindOfMode(lInfo.st_mode);
    if (!ResolveInside(zLocal, zrResolved) || stat(zrResolved.c_str(), &lInfo) != 0)
        return ENTRY_OTHER;
    return KindOfMode(lInfo.st_mode);
}

std::string cDeviceTree::List(const cDeviceLocation& zrFolder,
                              std::vector<cDeviceEntry>& zrEntries) const
{
    zrEntries.clear();
    std::string lFolder;
    if (Classify(zrFolder.mLocal, lFolder) != ENTRY_FOLDER)
        return "not a folder";
    bool lOk = false;
    for (const std::string& lName : ReadFolderNames(lFolder, lOk))
    {
        std::string lResolved;
        const eEntryKind lKind = Classify(JoinLocal(lFolder, lName), lResolved);
        struct stat lInfo;
        // stat comes last in the condition, so lInfo is filled whenever the entry is kept. It
        // describes the link's target, and an entry that vanished since the folder was read is
        // skipped.
        if (!IsSendableName(lName) || (lKind != ENTRY_FILE && lKind != ENTRY_FOLDER) ||
            stat(lResolved.c_str(), &lInfo) != 0)
            continue;
        cDeviceEntry lEntry;
        lEntry.mName = lName;
        lEntry.mIsDir = lKind == ENTRY_FOLDER;
        // A folder's size is the sum of the files in its whole tree, not the size of the directory
        // itself.
        lEntry.mSize =
            lEntry.mIsDir ? Measure(lResolved).mBytes : static_cast<uint64_t>(lInfo.st_size);
        lEntry.mModified = lInfo.st_mtime;
        const std::string lRelative =
            zrFolder.mRelative.empty() ? lName : zrFolder.mRelative + "/" + lName;
        lEntry.mRights = mRights.GetEntryRights(lRelative, lEntry.mIsDir);
        zrEntries.push_back(lEntry);
    }
    return lOk ? std::string() : GetErrnoText();
}

// Counts what a listing shows, through the whole tree. Each folder is counted once, so a
// link back to a folder above cannot loop. A folder unchanged since it was last read is
// taken from mFolderSums: a listing then costs one stat per folder below it, not one per file.
cTreeStats cDeviceTree::Measure(const std::string& zLocal) const
{
    cTreeStats lStats;
    std::set<std::pair<dev_t, ino_t>> lSeen;
    std::vector<std::string> lPending{zLocal};
    while (!lPending.empty())
    {
        const std::string lFolder = lPending.back();
        lPending.pop_back();
        struct stat lInfo;
        // insert reports false for a device and inode pair already seen, which also covers a
        // folder reached by two different links.
        if (stat(lFolder.c_str(), &lInfo) != 0 ||
            !lSeen.insert({lInfo.st_dev, lInfo.st_ino}).second)
            continue;
        // The reference may point at mRecentSums, which a later call overwrites, so everything
        // needed is copied out before the next round.
        const cFolderSums& lrSums = GetFolderSums(lFolder, lInfo);
        lStats.mBytes += lrSums.mOwn.mBytes;
        lStats.mFiles += lrSums.mOwn.mFiles;
        lPending.insert(lPending.end(), lrSums.mFolders.begin(), lrSums.mFolders.end());
    }
    return lStats;
}

// A folder's entries change its ctime (added, removed, renamed, a link replaced; the device's
// uploads are renamed into place). A change within the timestamp's granularity of the reading
// could leave the ctime as it was, so a folder changed lately is read again every time.
const cDeviceTree::cFolderSums& cDeviceTree::GetFolderSums(const std::string& zFolder,
                                                           const struct stat& zrInfo) const
{
    const std::pair<dev_t, ino_t> lKey{zrInfo.st_dev, zrInfo.st_ino};
    const auto lKnown = mFolderSums.find(lKey);
    if (lKnown != mFolderSums.end() && lKnown->second.mChanged.tv_sec == zrInfo.st_ctim.tv_sec &&
        lKnown->second.mChanged.tv_nsec == zrInfo.st_ctim.tv_nsec)
        return lKnown->second;
    cFolderSums lSums;
    lSums.mChanged = zrInfo.st_ctim;
    bool lOk = false;
    for (const std::string& lName : ReadFolderNames(zFolder, lOk))
    {
        std::string lResolved;
        if (!IsSendableName(lName))
            continue;
        const eEntryKind lKind = Classify(JoinLocal(zFolder, lName), lResolved);
        struct stat lInfo;
        // Subfolders are only noted, not added in: a change deep in the tree leaves this folder's
        // ctime alone, so Measure has to check each of them itself.
        if (lKind == ENTRY_FOLDER)
            lSums.mFolders.push_back(lResolved);
        else if (lKind == ENTRY_FILE && stat(lResolved.c_str(), &lInfo) == 0)
        {
            lSums.mOwn.mBytes += static_cast<uint64_t>(lInfo.st_size);
            ++lSums.mOwn.mFiles;
        }
    }
    // A folder changed at second 100 is still read again at 102 and is first remembered at 103. A
    // ctime ahead of the clock gives a negative difference and counts as recent too.
    if (time(nullptr) - zrInfo.st_ctim.tv_sec <= TREE_RECENT_SECONDS)
    {
        mFolderSums.erase(lKey);
        mRecentSums = lSums;
        return mRecentSums;
    }
    return mFolderSums[lKey] = lSums;
}

std::string cDeviceTree::GetFolderRights(const cDeviceLocation& zrFolder) const
{
    return mRights.GetFolderRights(zrFolder.mRelative);
}

std::string cDeviceTree::MakeFolder(const std::vector<std::string>& zrComponents) const
{
    // Must come before lParentPath is built, since end() - 1 is not valid on an empty vector.
    if (zrComponents.empty())
        return "the root folder exists";
    cDeviceLocation lTarget;
    cDeviceLocation lParent;
    const std::vector<std::string> lParentPath(zrComponents.begin(), zrComponents.end() - 1);
    // The target is not followed, so an existing link counts as existing; the parent is followed,
    // so its rights are those of the real folder.
    if (!Locate(zrComponents, false, lTarget) || !Locate(lParentPath, true, lParent))
        return "outside the served folder";
    if (lTarget.mExists)
        return "already exists";
    std::string lResolved;
    if (Classify(lParent.mLocal, lResolved) != ENTRY_FOLDER)
        return "no such folder";
    if (!mRights.CanCreateIn(lParent.mRelative))
        return "refused: no create";
    // Makes one level only, and the process umask narrows the mode.
    if (mkdir(lTarget.mLocal.c_str(), 0777) != 0)
        return GetErrnoText();
    return {};
}

std::string cDeviceTree::Delete(const std::vector<std::string>& zrComponents) const
{
    cDeviceLocation lTarget;
    if (!Locate(zrComponents, false, lTarget))
        return "outside the served folder";
    if (!lTarget.mExists)
        return "no such entry";
    // An empty path names the served folder, whose relative path "" CanDelete refuses.
    if (!mRights.CanDelete(lTarget.mRelative))
        return "refused: no delete";
    // With an error code remove_all reports a failed removal here instead of throwing; part of the
    // tree may be gone by then.
    std::error_code lError;
    // remove_all takes a link away without following it.
    std::filesystem::remove_all(lTarget.mLocal, lError);
    return lError ? lError.message() : std::string();
}

std::string cDeviceTree::Rename(const std::vector<std::string>& zrFrom,
                                const std::vector<std::string>& zrTo) const
{
    cDeviceLocation lFrom;
    cDeviceLocation lTo;
    cDeviceLocation lToParent;
    // Built before the check for an empty zrTo, so it must not step back from end() in that case.
    const std::vector<std::string> lToParentPath(zrTo.begin(), zrTo.end() - (zrTo.empty() ? 0 : 1));
    if (zrTo.empty() || !Locate(zrFrom, false, lFrom) || !Locate(zrTo, false, lTo) ||
        !Locate(lToParentPath, true, lToParent))
        return "outside the served folder";
    if (!lFrom.mExists)
        return "no such entry";
    // Renaming onto an existing entry would silently destroy it.
    if (lTo.mExists)
        return "the new name exists";
    std::string lResolved;
    if (Classify(lToParent.mLocal, lResolved) != ENTRY_FOLDER)
        return "no such folder";
    // A move takes the entry out of its old folder, so it needs the same right as deleting it.
    if (!mRights.CanDelete(lFrom.mRelative))
        return "refused: no delete";
    struct stat lInfo;
    // lstat does not follow links, so a link to a folder is moved under the rules for files.
    const bool lIsFolder = lstat(lFrom.mLocal.c_str(), &lInfo) == 0 && S_ISDIR(lInfo.st_mode);
    // A folder arriving counts as creating one, a file arriving counts as an upload.
    if (lIsFolder ? !mRights.CanCreateIn(lToParent.mRelative)
                  : mRights.IsReadOnly(lToParent.mRelative))
        return lIsFolder ? "refused: no create" : "refused: read only";
    if (rename(lFrom.mLocal.c_str(), lTo.mLocal.c_str()) != 0)
        return GetErrnoText();
    return {};
}

// Walks the folders of an upload's name from the top: those that exist must be folders,
// and each one still to be made must be allowed in the folder above it.
std::string cDeviceTree::CheckUploadFolders(const std::vector<std::string>& zrFolder,
                                            cUploadPlan& zrPlan,
                                            std::vector<std::string>& zrToCreate) const
{
    zrToCreate.clear();
    std::string lParentRelative;
    // Depth 0 is the served folder itself: {"a", "b"} checks "", "a" and "a/b". If only "a"
    // exists, zrToCreate ends up holding the local path of "a/b".
    for (size_t lDepth = 0; lDepth <= zrFolder.size(); ++lDepth)
    {
        cDeviceLocation lLocation;
        if (!Locate(std::vector<std::string>(zrFolder.begin(), zrFolder.begin() + lDepth), true,
                    lLocation))
            return "outside the served folder";
        if (lLocation.mExists)
        {
            std::string lResolved;
            if (Classify(lLocation.mLocal, lResolved) != ENTRY_FOLDER)
                return "a file stands in the way";
        }
        else
        {
            // lParentRelative still holds the folder from the round before, which is the one that
            // would receive the new folder.
            if (!mRights.CanCreateIn(lParentRelative))
                return "refused: no create";
            zrToCreate.push_back(lLocation.mLocal);
        }
        lParentRelative = lLocation.mRelative;
        zrPlan.mFolder = lLocation.mLocal;
    }
    // After the loop this is the folder that will hold the file, whether it exists or is still to
    // be made.
    if (mRights.IsReadOnly(lParentRelative))
        return "refused: read only";
    return {};
}

std::string cDeviceTree::PrepareUpload(const std::vector<std::string>& zrComponents,
                                       cUploadPlan& zrPlan) const
{
    zrPlan = cUploadPlan();
    if (zrComponents.empty())
        return "no file name";
    cDeviceLocation lTarget;
    if (!Locate(zrComponents, false, lTarget))
        return "outside the served folder";
    std::string lResolved;
    if (lTarget.mExists && Classify(lTarget.mLocal, lResolved) != ENTRY_FILE)
        return "not a file";
    std::vector<std::string> lToCreate;
    // All checks run before the first mkdir, so a refused upload leaves no new folders behind.
    const std::string lError = CheckUploadFolders(
        std::vector<std::string>(zrComponents.begin(), zrComponents.end() - 1), zrPlan, lToCreate);
    if (!lError.empty())
        return lError;
    // The list runs from the top down, so each folder's parent exists when its turn comes.
    for (const std::string& lFolder : lToCreate)
    {
        if (mkdir(lFolder.c_str(), 0777) != 0)
        {
            // Taken before the cleanup, because a failing rmdir would overwrite errno.
            const std::string lMkdirError = GetErrnoText();
            // Goes backwards because rmdir removes only empty folders, so the deepest has to go
            // first.
            for (auto lMade = zrPlan.mCreatedFolders.rbegin();
                 lMade != zrPlan.mCreatedFolders.rend(); ++lMade)
                rmdir(lMade->c_str());
            zrPlan.mCreatedFolders.clear();
            return lMkdirError;
        }
        zrPlan.mCreatedFolders.push_back(lFolder);
    }
    // Set only once the folders stand; after an error mTarget keeps its initial value.
    zrPlan.mTarget = lTarget.mLocal;
    return {};
}
