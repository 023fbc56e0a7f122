// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/FileWriter.h"

#include "local/FileDigest.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

// Here, where the digest's type is whole.
cFileWriter::cFileWriter() = default;

// Closes the descriptor but drops the held bytes, so an owner that wants them in the file calls
// Finish first.
cFileWriter::~cFileWriter()
{
    Close();
}

void cFileWriter::Open(int zFile, bool zDigest)
{
    // Also empties mHeld, so bytes held for an abandoned file can't end up at the start of this
    // one.
    Close();
    mBuffer.resize(FILE_WRITE_PIECE_BYTES);
    mFile = zFile;
    mDigestText.clear();
    mDigesting = zDigest;
    if (!zDigest)
        return;
    if (!mpDigest)
        mpDigest = std::make_unique<cRunningDigest>();
    // Waits for pieces of an abandoned file still being hashed, then resets the hash, so none of
    // them count in this digest.
    mpDigest->Start();
}

int cFileWriter::Write(const uint8_t* zpData, size_t zLength)
{
    if (mFile < 0)
        return EBADF;
    if (mDigesting)
        mpDigest->Add(zpData, zLength);
    const int lError = Gather(zpData, zLength);
    // A file that missed bytes has no digest, even when it is finished after all.
    if (lError != 0)
        mDigesting = false;
    return lError;
}

// With 100,000 bytes held, 300,000 more give 162,144 to fill the 262,144-byte piece, which is
// written, and 137,856 stay held. With nothing held, 600,000 bytes go out as two direct pieces and
// 75,712 are gathered.
int cFileWriter::Gather(const uint8_t* zpData, size_t zLength)
{
    while (zLength > 0)
    {
        // A whole piece goes straight from the caller's bytes; the rest is gathered first.
        if (mHeld == 0 && zLength >= FILE_WRITE_PIECE_BYTES)
        {
            const int lError = WriteOut(zpData, FILE_WRITE_PIECE_BYTES);
            if (lError != 0)
                return lError;
            zpData += FILE_WRITE_PIECE_BYTES;
            zLength -= FILE_WRITE_PIECE_BYTES;
            continue;
        }
        const size_t lTaken = std::min(zLength, FILE_WRITE_PIECE_BYTES - mHeld);
        std::memcpy(mBuffer.data() + mHeld, zpData, lTaken);
        mHeld += lTaken;
        zpData += lTaken;
        zLength -= lTaken;
        if (mHeld == FILE_WRITE_PIECE_BYTES)
        {
            // Emptied before the write, so a piece that fails is not written again by a later
            // Write or Finish.
            mHeld = 0;
            const int lError = WriteOut(mBuffer.data(), FILE_WRITE_PIECE_BYTES);
            if (lError != 0)
                return lError;
        }
    }
    return 0;
}

int cFileWriter::Finish()
{
    if (mFile < 0)
        return EBADF;
    const size_t lHeld = std::exchange(mHeld, 0);
    int lError = WriteOut(mBuffer.data(), lHeld);
    // Closes even after a failed write, and keeps the first error; close itself can report a write
    // that failed late.
    if (close(mFile) != 0 && lError == 0)
        lError = errno;
    mFile = -1;
    if (mDigesting && lError == 0)
        mDigestText = mpDigest->Finish();
    mDigesting = false;
    return lError;
}

void cFileWriter::Close()
{
    if (mFile >= 0)
        close(mFile);
    mFile = -1;
    mHeld = 0;
    mDigesting = false;
    mDigestText.clear();
}

int cFileWriter::WriteOut(const uint8_t* zpData, size_t zLength)
{
    while (zLength > 0)
    {
        // May take fewer bytes than asked: the loop goes on with the rest.
        const ssize_t lWritten = write(mFile, zpData, zLength);
        if (lWritten < 0 && errno == EINTR)
            continue;
        // A write that takes nothing would take nothing again.
        if (lWritten <= 0)
            return lWritten < 0 ? errno : EIO;
        zpData += lWritten;
        zLength -= static_cast<size_t>(lWritten);
    }
    return 0;
}
