// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <nettle/sha2.h>
#include <string>
#include <thread>
#include <vector>

// The SHA-256 of a stream of bytes, as 64 lower-case hex digits.
//
// The hash runs on a thread of its own: on one core SHA-256 is slower than a download over
// loopback, so hashing in line would make the download take the sum of both times, and beside
// it the download takes only the longer of them. Add copies the bytes into a few pieces the
// thread hashes in turn, so the caller's buffer is free again at once; memory stays at
// DIGEST_PIECES pieces whatever the stream's length.
class cRunningDigest
{
  public:
    static constexpr size_t DIGEST_PIECE_BYTES = 256 * 1024;
    static constexpr size_t DIGEST_PIECES = 8;

    cRunningDigest() = default;
    ~cRunningDigest();
    cRunningDigest(const cRunningDigest&) = delete;
    cRunningDigest& operator=(const cRunningDigest&) = delete;

    // Begins a new stream; what was added before and not finished is dropped.
    void Start();
    void Add(const uint8_t* zpData, size_t zLength);
    // The digest of everything added since Start; a new Start comes before the next stream.
    std::string Finish();

  private:
    void HandOver();
    void WaitUntilHashed();
    void HashPieces();

    std::vector<uint8_t> mPieces[DIGEST_PIECES];
    size_t mPieceFill[DIGEST_PIECES] = {};
    // The piece Add fills; mQueued pieces after mHashIndex wait for the thread or are being hashed.
    size_t mFillIndex = 0;
    size_t mHashIndex = 0;
    size_t mQueued = 0;
    bool mStopping = false;
    sha256_ctx mContext;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::thread mThread;
};

// The SHA-256 of a local file's bytes into zrDigest (hex); 0, or the errno of the failure.
int HashLocalFile(const std::string& zPath, std::string& zrDigest);
