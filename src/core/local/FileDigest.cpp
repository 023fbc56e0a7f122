// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/FileDigest.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace
{
std::string FinishDigestText(sha256_ctx& zrContext)
{
    uint8_t lDigest[SHA256_DIGEST_SIZE];
    sha256_digest(&zrContext, sizeof lDigest, lDigest);
    static const char* const sHexDigits = "0123456789abcdef";
    std::string lText;
    lText.reserve(2 * sizeof lDigest);
    for (const uint8_t lByte : lDigest)
    {
        lText += sHexDigits[lByte >> 4];
        lText += sHexDigits[lByte & 15];
    }
    return lText;
}
} // namespace

cRunningDigest::~cRunningDigest()
{
    if (!mThread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    mThread.join();
}

void cRunningDigest::Start()
{
    if (!mThread.joinable())
    {
        for (std::vector<uint8_t>& lrPiece : mPieces)
            lrPiece.resize(DIGEST_PIECE_BYTES);
        // Without a thread to be had, the pieces are hashed in line: slower, never wrong.
        try
        {
            mThread = std::thread(&cRunningDigest::HashPieces, this);
        }
        catch (const std::system_error&)
        {
        }
    }
    WaitUntilHashed();
    // The thread is idle until the next hand-over, so the context is this thread's now.
    sha256_init(&mContext);
    mPieceFill[mFillIndex] = 0;
}

void cRunningDigest::Add(const uint8_t* zpData, size_t zLength)
{
    while (zLength > 0)
    {
        size_t& lrFill = mPieceFill[mFillIndex];
        const size_t lTaken = std::min(zLength, DIGEST_PIECE_BYTES - lrFill);
        std::memcpy(mPieces[mFillIndex].data() + lrFill, zpData, lTaken);
        lrFill += lTaken;
        zpData += lTaken;
        zLength -= lTaken;
        if (lrFill == DIGEST_PIECE_BYTES)
            HandOver();
    }
}

std::string cRunningDigest::Finish()
{
    // The last piece is hashed here once the thread is done with those before it: a file
    // smaller than a piece, as most recordings of an import are, costs no hand-over at all.
    WaitUntilHashed();
    sha256_update(&mContext, mPieceFill[mFillIndex], mPieces[mFillIndex].data());
    mPieceFill[mFillIndex] = 0;
    return FinishDigestText(mContext);
}

void cRunningDigest::HandOver()
{
    if (!mThread.joinable())
    {
        sha256_update(&mContext, mPieceFill[mFillIndex], mPieces[mFillIndex].data());
        mPieceFill[mFillIndex] = 0;
        return;
    }
    std::unique_lock<std::mutex> lLock(mMutex);
    ++mQueued;
    mFillIndex = (mFillIndex + 1) % DIGEST_PIECES;
    mChanged.notify_all();
    // When every piece waits, this waits until half of them are hashed: woken for each one,
    // the two threads would take turns piece by piece.
    if (mQueued == DIGEST_PIECES)
        mChanged.wait(lLock, [this] { return mQueued <= DIGEST_PIECES / 2; });
    mPieceFill[mFillIndex] = 0;
}

void cRunningDigest::WaitUntilHashed()
{
    std::unique_lock<std::mutex> lLock(mMutex);
    mChanged.wait(lLock, [this] { return mQueued == 0; });
}

void cRunningDigest::HashPieces()
{
    std::unique_lock<std::mutex> lLock(mMutex);
    for (;;)
    {
        mChanged.wait(lLock, [this] { return mQueued > 0 || mStopping; });
        if (mQueued == 0)
            return;
        // The piece is the thread's until mQueued counts it off: Add fills only free pieces.
        const size_t lIndex = mHashIndex;
        lLock.unlock();
        sha256_update(&mContext, mPieceFill[lIndex], mPieces[lIndex].data());
        lLock.lock();
        mHashIndex = (mHashIndex + 1) % DIGEST_PIECES;
        --mQueued;
        mChanged.notify_all();
    }
}

int HashLocalFile(const std::string& zPath, std::string& zrDigest)
{
    if (zPath.find('\0') != std::string::npos)
        return ENOENT;
    const int lFile = open(zPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (lFile < 0)
        return errno;
    sha256_ctx lContext;
    sha256_init(&lContext);
    std::vector<uint8_t> lBuffer(cRunningDigest::DIGEST_PIECE_BYTES);
    int lError = 0;
    for (;;)
    {
        const ssize_t lRead = read(lFile, lBuffer.data(), lBuffer.size());
        if (lRead < 0 && errno == EINTR)
            continue;
        if (lRead < 0)
            lError = errno;
        if (lRead <= 0)
            break;
        sha256_update(&lContext, static_cast<size_t>(lRead), lBuffer.data());
    }
    close(lFile);
    if (lError == 0)
        zrDigest = FinishDigestText(lContext);
    return lError;
}
