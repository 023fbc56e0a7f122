// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A plain blocking TCP client for talking to the device byte for byte. Every read has a
// bound, so a device that stays silent fails the test instead of hanging it.
class cDeviceLink
{
  public:
    cDeviceLink() = default;
    ~cDeviceLink();
    cDeviceLink(const cDeviceLink&) = delete;
    cDeviceLink& operator=(const cDeviceLink&) = delete;

    bool Connect(const std::string& zAddress, uint16_t zPort);
    bool Send(const std::string& zBytes);
    // Everything up to and including the first zTag; empty when it does not come in time.
    std::string ReadUntil(const std::string& zTag, int zTimeoutMs = 5000);
    // Exactly zCount bytes; fewer when the peer closes or the time is up.
    std::string ReadExactly(size_t zCount, int zTimeoutMs = 5000);
    // Whatever arrives within zWaitMs.
    std::string ReadFor(int zWaitMs);
    // True when the peer closes the connection within the time (bytes before are dropped).
    bool WaitForClose(int zTimeoutMs = 5000);
    void Close();

  private:
    // Appends what arrives within zTimeoutMs to mPending; false on close, error or time out.
    bool Receive(int zTimeoutMs);

    int mFd = -1;
    bool mPeerClosed = false;
    std::string mPending;
};

// The welcome, a dir reply and the like: convenience for one command and its reply.
std::string DirCommand(const std::string& zPath);
