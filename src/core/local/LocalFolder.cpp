// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/LocalFolder.h"

#include "local/LocalPaths.h"
#include "local/TextFormat.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace
{
// Works inside one open folder through the system's "at" calls, which take a name relative to
// mFolder, so mPath is never looked up again once the folder is open. OpenPath or Duplicate gives
// the first hold and OpenSubfolder steps down from it. A download starts with CreateTempFile and
// takes its final name through Replace. RemoveStaleTempFiles walks the same sequence of temporary
// names and tells a dead download from a running one by the file's mode and lock. Names given by a
// caller pass IsPlainName before the system sees them.
const int FOLDER_OPEN_FLAGS = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// CreateTempFile and RemoveStaleTempFiles share this bound, so both look at tries 0 to 99. A lower
// count would leave files with higher numbers behind for good.
const int TEMP_NAME_TRIES = 100;
const char* const TEMP_SUFFIX = ".tmp";
// An unfinished download: only this user may read it, and the mode tells it from a file of
// the user's that happens to carry a temporary name.
const mode_t TEMP_UNFINISHED_MODE = 0600;
// The umask still takes its bits away: with 022 a new file gets 0644.
const mode_t FILE_CREATE_MODE = 0666;
const mode_t FOLDER_CREATE_MODE = 0777;

// The system call has to be the direct argument, so that nothing runs between its failure and the
// reading of errno.
int ErrorOf(int zResult)
{
    return zResult == 0 ? 0 : errno;
}

// One entry of this folder itself: never the folder or its parent, never a path, and no NUL
// (the system reads a C string: the name would end there).
bool IsPlainName(const std::string& zName)
{
    return !zName.empty() && zName != "." && zName != ".." &&
           zName.find('\0') == std::string::npos && zName.find('/') == std::string::npos;
}

// The same target always gives the same short names, so a later download finds them again.
uint32_t HashName(const std::string& zName)
{
    uint32_t lHash = 2166136261u;
    for (const char lChar : zName)
    {
        // Unsigned first: a byte above 0x7F would otherwise hash differently where char is signed.
        lHash ^= static_cast<unsigned char>(lChar);
        lHash *= 16777619u;
    }
    return lHash;
}
} // namespace

cLocalFolder::~cLocalFolder()
{
    Close();
}

// The source is left at -1, so its destructor does not close the descriptor that moved here.
cLocalFolder::cLocalFolder(cLocalFolder&& zrOther) noexcept
    : mFolder(std::exchange(zrOther.mFolder, -1)), mPath(std::move(zrOther.mPath))
{
}

cLocalFolder& cLocalFolder::operator=(cLocalFolder&& zrOther) noexcept
{
    if (this != &zrOther)
    {
        Close();
        mFolder = std::exchange(zrOther.mFolder, -1);
        mPath = std::move(zrOther.mPath);
    }
    return *this;
}

int cLocalFolder::OpenPath(const std::string& zPath)
{
    // The old hold goes first, so after a failure the object is closed and its path empty.
    Close();
    if (zPath.empty() || zPath.find('\0') != std::string::npos)
        return ENOENT;
    mFolder = open(zPath.c_str(), FOLDER_OPEN_FLAGS);
    if (mFolder < 0)
        return errno;
    mPath = zPath;
    return 0;
}

int cLocalFolder::Duplicate(const cLocalFolder& zrOther)
{
    // zrOther must be another object: given itself, this would close the hold and answer EBADF.
    Close();
    if (!zrOther.IsOpen())
        return EBADF;
    // The new descriptor is closed independently of the other one, and is not passed on to
    // programs started by exec.
    mFolder = fcntl(zrOther.mFolder, F_DUPFD_CLOEXEC, 0);
    if (mFolder < 0)
        return errno;
    mPath = zrOther.mPath;
    return 0;
}

void cLocalFolder::Close()
{
    if (mFolder >= 0)
        close(mFolder);
    mFolder = -1;
    mPath.clear();
}

std::string cLocalFolder::GetPathOf(const std::string& zName) const
{
    return JoinLocalPath(mPath, zName);
}

int cLocalFolder::OpenSubfolder(const std::string& zName, bool zCreate, cLocalFolder& zrFolder,
                                bool* zpCreated) const
{
    if (zpCreated != nullptr)
        *zpCreated = false;
    if (!IsPlainName(zName))
        return EINVAL;
    if (zCreate)
    {
        // Creating without looking first leaves no gap between a check and the mkdirat. EEXIST is
        // no failure here: the openat below decides whether what stands there is a folder.
        if (mkdirat(mFolder, zName.c_str(), FOLDER_CREATE_MODE) == 0)
        {
            if (zpCreated != nullptr)
                *zpCreated = true;
        }
        else if (errno != EEXIST)
            return errno;
    }
    const int lFolder = openat(mFolder, zName.c_str(), FOLDER_OPEN_FLAGS | O_NOFOLLOW);
    if (lFolder < 0)
        return errno;
    // Only touched once the open has succeeded, so on failure zrFolder keeps what it held. It must
    // not be this object: Close would clear mPath before GetPathOf reads it.
    zrFolder.Close();
    zrFolder.mFolder = lFolder;
    zrFolder.mPath = GetPathOf(zName);
    return 0;
}

cLocalFolder::eEntry cLocalFolder::Inspect(const std::string& zName, struct stat* zpInfo) const
{
    struct stat lInfo;
    // Any failure counts as nothing there, a refused lookup too, and then zpInfo is not written.
    if (!IsPlainName(zName) || fstatat(mFolder, zName.c_str(), &lInfo, AT_SYMLINK_NOFOLLOW) != 0)
        return ENTRY_NONE;
    if (zpInfo != nullptr)
        *zpInfo = lInfo;
    if (S_ISREG(lInfo.st_mode))
        return ENTRY_FILE;
    if (S_ISDIR(lInfo.st_mode))
        return ENTRY_FOLDER;
    return S_ISLNK(lInfo.st_mode) ? ENTRY_LINK : ENTRY_OTHER;
}

bool cLocalFolder::StandsIn(const cLocalFolder& zrParent, const std::string& zName) const
{
    struct stat lHeld;
    struct stat lThere;
    // An inode number is unique only within its device, so both must match. lThere is filled only
    // when Inspect finds something, hence the order of the tests.
    return fstat(mFolder, &lHeld) == 0 && zrParent.Inspect(zName, &lThere) == ENTRY_FOLDER &&
           lHeld.st_dev == lThere.st_dev && lHeld.st_ino == lThere.st_ino;
}

size_t cLocalFolder::GetNameMax() const
{
    // fpathconf answers -1 both for an error and for no limit; NAME_MAX serves for both.
    const long lMax = fpathconf(mFolder, _PC_NAME_MAX);
    return lMax > 0 ? static_cast<size_t>(lMax) : NAME_MAX;
}

// With a limit of 255, a target of 255 letters would need 259 bytes for try 0. The tail "~", eight
// hex digits and ".tmp" takes 13, so the first 242 bytes of the target stay. The hash keeps long
// targets with the same start apart.
std::string cLocalFolder::MakeTempName(const std::string& zTarget, int zTry, size_t zNameMax)
{
    const std::string lTry = zTry == 0 ? "" : StringFormat(".%d", zTry);
    std::string lName = zTarget + lTry + TEMP_SUFFIX;
    if (lName.size() <= zNameMax)
        return lName;
    // Too long for the file system: the start of the target and a mark of the whole of it.
    const std::string lTail = StringFormat("~%08x", HashName(zTarget)) + lTry + TEMP_SUFFIX;
    std::string lStart = zTarget;
    CutUtf8(lStart, zNameMax > lTail.size() ? zNameMax - lTail.size() : 0);
    return lStart + lTail;
}

int cLocalFolder::CreateTempFile(const std::string& zTarget, std::string& zrTempName,
                                 mode_t& zrNewFileMode) const
{
    zrTempName.clear();
    if (!IsPlainName(zTarget))
    {
        errno = EINVAL;
        return -1;
    }
    const size_t lNameMax = GetNameMax();
    for (int lTry = 0; lTry < TEMP_NAME_TRIES; ++lTry)
    {
        const std::string lName = MakeTempName(zTarget, lTry, lNameMax);
        // With O_EXCL a link at the name counts as taken and is never followed.
        const int lFile =
            openat(mFolder, lName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   FILE_CREATE_MODE);
        // Only a taken name is worth another try; other errors end the search.
        if (lFile < 0 && errno == EEXIST)
            continue;
        if (lFile < 0)
            return -1;
        // Held while the file is open, and before it takes the unfinished mode: another
        // download of the same target does not take it for stale. A file system without
        // locks only loses that guard.
        flock(lFile, LOCK_EX | LOCK_NB);
        struct stat lInfo;
        // fstat comes before fchmod, because it must read the mode the file was created with; that
        // is what zrNewFileMode hands back.
        if (fstat(lFile, &lInfo) != 0 || fchmod(lFile, TEMP_UNFINISHED_MODE) != 0)
        {
            // close and unlinkat may overwrite errno, and the caller needs the first failure.
            const int lError = errno;
            close(lFile);
            unlinkat(mFolder, lName.c_str(), 0);
            errno = lError;
            return -1;
        }
        zrNewFileMode = lInfo.st_mode & 07777;
        zrTempName = lName;
        // The caller owns the descriptor now; closing it also gives up the lock.
        return lFile;
    }
    errno = EEXIST;
    return -1;
}

std::unordered_set<std::string> cLocalFolder::ListTempNames() const
{
    std::unordered_set<std::string> lNames;
    // A reader of its own: the held folder's descriptor keeps no read position.
    const int lReader = openat(mFolder, ".", FOLDER_OPEN_FLAGS);
    // On success fdopendir takes lReader over and closedir closes it; only after a failure is it
    // closed by hand.
    DIR* lpFolder = lReader < 0 ? nullptr : fdopendir(lReader);
    if (lpFolder == nullptr)
    {
        if (lReader >= 0)
            close(lReader);
        return lNames;
    }
    const std::string lSuffix = TEMP_SUFFIX;
    while (const dirent* lpEntry = readdir(lpFolder))
    {
        const std::string lName = lpEntry->d_name;
        if (lName.size() > lSuffix.size() &&
            lName.compare(lName.size() - lSuffix.size(), lSuffix.size(), lSuffix) == 0)
            lNames.insert(lName);
    }
    closedir(lpFolder);
    return lNames;
}

std::vector<std::string>
cLocalFolder::RemoveStaleTempFiles(const std::string& zTarget,
                                   const std::unordered_set<std::string>* zpPresent) const
{
    std::vector<std::string> lRemoved;
    if (!IsPlainName(zTarget) || (zpPresent != nullptr && zpPresent->empty()))
        return lRemoved;
    const size_t lNameMax = GetNameMax();
    for (int lTry = 0; lTry < TEMP_NAME_TRIES; ++lTry)
    {
        const std::string lName = MakeTempName(zTarget, lTry, lNameMax);
        // Gaps are normal, so the search goes on: "TARGET.1.tmp" may remain when "TARGET.tmp" is
        // gone.
        if (zpPresent != nullptr && zpPresent->count(lName) == 0)
            continue;
        struct stat lInfo;
        // A link count above 1 means the file has another name as well, so it is left alone. The
        // lock is tested last, as it needs the file opened.
        if (Inspect(lName, &lInfo) != ENTRY_FILE || lInfo.st_uid != geteuid() ||
            lInfo.st_nlink != 1 || (lInfo.st_mode & 07777) != TEMP_UNFINISHED_MODE ||
            IsHeldByADownload(lName))
            continue;
        if (RemoveFile(lName) == 0)
            lRemoved.push_back(lName);
    }
    return lRemoved;
}

bool cLocalFolder::IsHeldByADownload(const std::string& zName) const
{
    const int lFile =
        openat(mFolder, zName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (lFile < 0)
        return false;
    // flock locks belong to the open file, so this also sees a download in this same process.
    // Other errors, such as a file system without locks, count as not held. A lock gained by the
    // test goes with the close.
    const bool lHeld = flock(lFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(lFile);
    return lHeld;
}

int cLocalFolder::Replace(const std::string& zFrom, const std::string& zTo) const
{
    if (!IsPlainName(zFrom) || !IsPlainName(zTo))
        return EINVAL;
    return ErrorOf(renameat(mFolder, zFrom.c_str(), mFolder, zTo.c_str()));
}

int cLocalFolder::RemoveFile(const std::string& zName) const
{
    if (!IsPlainName(zName))
        return EINVAL;
    return ErrorOf(unlinkat(mFolder, zName.c_str(), 0));
}

int cLocalFolder::RemoveFolder(const std::string& zName) const
{
    if (!IsPlainName(zName))
        return EINVAL;
    return ErrorOf(unlinkat(mFolder, zName.c_str(), AT_REMOVEDIR));
}

int cLocalFolder::SetMode(const std::string& zName, mode_t zMode) const
{
    if (!IsPlainName(zName))
        return EINVAL;
    return ErrorOf(fchmodat(mFolder, zName.c_str(), zMode, AT_SYMLINK_NOFOLLOW));
}

int cLocalFolder::SetModifiedTime(const std::string& zName, int64_t zSeconds) const
{
    if (!IsPlainName(zName))
        return EINVAL;
    // The first entry is the access time, the second the modification time; with UTIME_NOW the
    // seconds beside it are ignored.
    struct timespec lTimes[2];
    lTimes[0].tv_sec = 0;
    lTimes[0].tv_nsec = UTIME_NOW;
    lTimes[1].tv_sec = static_cast<time_t>(zSeconds);
    lTimes[1].tv_nsec = 0;
    return ErrorOf(utimensat(mFolder, zName.c_str(), lTimes, AT_SYMLINK_NOFOLLOW));
}
