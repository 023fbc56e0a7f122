// SPDX-License-Identifier: GPL-3.0-or-later
#include "IncomingFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
mode_t GetNewFileMode()
{
    // The mask can be read only by setting another, so 0 goes in for a moment and the old one
    // comes back. A mask of 022 gives 0644.
    const mode_t lMask = umask(0);
    umask(lMask);
    return 0666 & ~lMask;
}
} // namespace

cIncomingFile::~cIncomingFile()
{
    Discard();
}

std::string cIncomingFile::Open(const cUploadPlan& zrPlan)
{
    // Has to run before the copy below, as it clears mPlan along with any earlier upload.
    Discard();
    mPlan = zrPlan;
    std::string lTemplate = mPlan.mFolder + "/.quillbox-upload-XXXXXX";
    mFd = mkostemp(lTemplate.data(), O_CLOEXEC);
    if (mFd < 0)
    {
        // Taken before Discard, whose system calls can change errno.
        const std::string lError = std::strerror(errno);
        Discard();
        return lError;
    }
    mTempPath = lTemplate;
    // mkostemp makes the file with mode 0600, so the usual mode has to be set here.
    fchmod(mFd, GetNewFileMode());
    mFailed = false;
    return {};
}

bool cIncomingFile::Write(const char* zpData, size_t zLength)
{
    while (!mFailed && zLength > 0)
    {
        // A write may take fewer bytes than asked; the loop goes on with the rest.
        const ssize_t lWritten = write(mFd, zpData, zLength);
        if (lWritten < 0 && errno == EINTR)
            continue;
        if (lWritten <= 0)
            mFailed = true;
        else
        {
            zpData += lWritten;
            zLength -= static_cast<size_t>(lWritten);
        }
    }
    return !mFailed;
}

std::string cIncomingFile::Commit()
{
    if (mFd < 0)
        return "no file open";
    const bool lClosed = close(mFd) == 0;
    // Cleared before Discard can run, so the descriptor is not closed twice.
    mFd = -1;
    if (mFailed || !lClosed)
    {
        Discard();
        return "write failed";
    }
    if (rename(mTempPath.c_str(), mPlan.mTarget.c_str()) != 0)
    {
        const std::string lError = std::strerror(errno);
        Discard();
        return lError;
    }
    // With path and plan emptied, a later Discard has nothing to remove.
    mTempPath.clear();
    mPlan = cUploadPlan();
    return {};
}

void cIncomingFile::Discard()
{
    if (mFd >= 0)
        close(mFd);
    mFd = -1;
    if (!mTempPath.empty())
        unlink(mTempPath.c_str());
    mTempPath.clear();
    // Only folders still empty go; rmdir refuses the others.
    for (auto lFolder = mPlan.mCreatedFolders.rbegin(); lFolder != mPlan.mCreatedFolders.rend();
         ++lFolder)
        rmdir(lFolder->c_str());
    mPlan = cUploadPlan();
}

bool cIncomingFile::IsOpen() const
{
    return mFd >= 0;
}
