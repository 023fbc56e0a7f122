// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cRunningDigest;

// Writes a file from pieces of any size, in writes of at most FILE_WRITE_PIECE_BYTES at
// offsets that are multiples of it, with no stdio stream in between. It owns the descriptor
// it is given. The operations answer 0, or the errno of the first failure.
class cFileWriter
{
  public:
    // Page-cache pages are taken in the size of each write. Larger writes make the kernel take
    // large blocks of free memory, which a virtual machine that hands free memory back to its
    // host must have faulted in again by the host: 1 GiB in 1 MiB writes cost 1.8 s of system
    // time there, in 256 KiB writes 0.2 s, as on a machine of its own.
    static constexpr size_t FILE_WRITE_PIECE_BYTES = 256 * 1024;

    cFileWriter();
    ~cFileWriter();
    cFileWriter(const cFileWriter&) = delete;
    cFileWriter& operator=(const cFileWriter&) = delete;

    // Takes zFile, open for writing at its start; a file still open is closed first. With
    // zDigest the bytes given are hashed on the way, for GetDigest.
    void Open(int zFile, bool zDigest = false);
    bool IsOpen() const { return mFile >= 0; }
    int Write(const uint8_t* zpData, size_t zLength);
    // Writes what is held and closes the file: only a 0 means every byte reached it.
    int Finish();
    // Closes the file; what is held is dropped.
    void Close();
    // The SHA-256 (hex) of the file the last Finish completed with 0, when it was opened with
    // zDigest; "" otherwise.
    const std::string& GetDigest() const { return mDigestText; }

  private:
    int Gather(const uint8_t* zpData, size_t zLength);
    int WriteOut(const uint8_t* zpData, size_t zLength);

    int mFile = -1;
    // Gathers the pieces smaller than a write; kept from file to file.
    std::vector<uint8_t> mBuffer;
    size_t mHeld = 0;
    // Made on first use, kept from file to file with its thread.
    std::unique_ptr<cRunningDigest> mpDigest;
    bool mDigesting = false;
    std::string mDigestText;
};
