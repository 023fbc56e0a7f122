// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ReplacingFile.h"

#include "local/LocalFiles.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const int REPLACE_NAME_ATTEMPTS = 100;

// A link is kept: the file it leads to is the one replaced. Empty when it cannot be resolved.
std::string ResolveLink(const std::string& zPath)
{
    struct stat lInfo;
    if (lstat(zPath.c_str(), &lInfo) == 0 && !S_ISLNK(lInfo.st_mode))
        return zPath;
    char lResolved[PATH_MAX];
    return realpath(zPath.c_str(), lResolved) != nullptr ? lResolved : "";
}

// Only a file of ours is replaced, or made where nothing stands; empty for anything else.
std::string FindReplaceableTarget(const std::string& zPath)
{
    switch (InspectOwnFile(zPath))
    {
    case OWN_FILE_NONE:
        return zPath;
    case OWN_FILE_REGULAR:
        return ResolveLink(zPath);
    case OWN_FILE_OTHER:
        break;
    }
    return "";
}

// The new file gets the old one's permissions, as rewriting it in place would keep them.
void CopyTargetMode(const std::string& zTargetPath, int zFile)
{
    struct stat lInfo;
    if (stat(zTargetPath.c_str(), &lInfo) == 0 && S_ISREG(lInfo.st_mode))
        fchmod(zFile, lInfo.st_mode & 07777);
}

// O_EXCL never opens what is already there, a planted link included.
int CreateFreshFile(const std::string& zTargetPath, std::string& zrTempPath)
{
    const std::string lPrefix = zTargetPath + "." + std::to_string(getpid()) + "-";
    for (int lAttempt = 0; lAttempt < REPLACE_NAME_ATTEMPTS; ++lAttempt)
    {
        zrTempPath = lPrefix + std::to_string(lAttempt) + ".tmp";
        const int lFile =
            open(zrTempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (lFile >= 0 || errno != EEXIST)
            return lFile;
    }
    return -1;
}
} // namespace

cReplacingFile::cReplacingFile(const std::string& zTargetPath)
    : mTargetPath(FindReplaceableTarget(zTargetPath)), mpFile(nullptr)
{
    if (mTargetPath.empty())
        return;
    const int lFile = CreateFreshFile(mTargetPath, mTempPath);
    if (lFile < 0)
    {
        mError = errno;
        mTempPath.clear();
        return;
    }
    CopyTargetMode(mTargetPath, lFile);
    mpFile = fdopen(lFile, "w");
    if (mpFile == nullptr)
    {
        mError = errno;
        close(lFile);
        Discard();
    }
}

cReplacingFile::~cReplacingFile()
{
    if (mpFile != nullptr)
        std::fclose(mpFile);
    mpFile = nullptr;
    Discard();
}

bool cReplacingFile::Commit()
{
    if (mpFile == nullptr)
        return false;
    // A write that failed before (a full disk) fails the flush again, with its errno.
    bool lWritten =
        std::fflush(mpFile) == 0 && std::ferror(mpFile) == 0 && fsync(fileno(mpFile)) == 0;
    if (!lWritten)
        mError = errno;
    if (std::fclose(mpFile) != 0 && lWritten)
    {
        mError = errno;
        lWritten = false;
    }
    mpFile = nullptr;
    if (lWritten && !RenameLocalFile(mTempPath, mTargetPath))
    {
        mError = errno;
        lWritten = false;
    }
    if (!lWritten)
    {
        Discard();
        return false;
    }
    mTempPath.clear();
    return true;
}

void cReplacingFile::Discard()
{
    if (!mTempPath.empty())
        unlink(mTempPath.c_str());
    mTempPath.clear();
}
