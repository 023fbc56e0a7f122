// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceLink.h"

#include "support/LoopbackConnect.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Keeps one TCP connection and a buffer of bytes received but not yet handed out. Receive alone
// reads the socket and appends to mPending; the reading methods loop over it, then take their part
// from the front, so surplus bytes wait for the next call. Each loop works against one fixed
// deadline, so many small arrivals cannot stretch the wait. Close resets all state, which lets
// Connect use the object again.
int GetRemainingMs(std::chrono::steady_clock::time_point zDeadline)
{
    const auto lLeft = std::chrono::duration_cast<std::chrono::milliseconds>(
        zDeadline - std::chrono::steady_clock::now());
    return lLeft.count() > 0 ? static_cast<int>(lLeft.count()) : 0;
}
} // namespace

cDeviceLink::~cDeviceLink()
{
    Close();
}

bool cDeviceLink::Connect(const std::string& zAddress, uint16_t zPort)
{
    Close();
    std::string lError;
    mFd = ConnectTcp(zAddress, zPort, lError);
    return mFd >= 0;
}

bool cDeviceLink::Send(const std::string& zBytes)
{
    return SendAllBytes(mFd, zBytes);
}

bool cDeviceLink::Receive(int zTimeoutMs)
{
    if (mFd < 0 || mPeerClosed)
        return false;
    pollfd lPoll{mFd, POLLIN, 0};
    const int lReady = poll(&lPoll, 1, zTimeoutMs);
    if (lReady <= 0)
        return false;
    char lBuffer[65536];
    const ssize_t lCount = recv(mFd, lBuffer, sizeof(lBuffer), 0);
    // Zero is the peer's orderly end, a negative count an error. Both mark the link as closed, so
    // later calls return without touching the socket.
    if (lCount <= 0)
    {
        mPeerClosed = true;
        return false;
    }
    mPending.append(lBuffer, static_cast<size_t>(lCount));
    return true;
}

std::string cDeviceLink::ReadUntil(const std::string& zTag, int zTimeoutMs)
{
    const auto lDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(zTimeoutMs);
    for (;;)
    {
        // Searching the whole buffer before waiting finds a tag that came with an earlier read, or
        // one split over two. On a time out the bytes stay in mPending.
        const size_t lFound = mPending.find(zTag);
        if (lFound != std::string::npos)
        {
            const std::string lText = mPending.substr(0, lFound + zTag.size());
            mPending.erase(0, lFound + zTag.size());
            return lText;
        }
        if (!Receive(GetRemainingMs(lDeadline)))
            return {};
    }
}

std::string cDeviceLink::ReadExactly(size_t zCount, int zTimeoutMs)
{
    const auto lDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(zTimeoutMs);
    while (mPending.size() < zCount && Receive(GetRemainingMs(lDeadline)))
    {
    }
    const std::string lText = mPending.substr(0, zCount);
    // Erases the length really taken, which is below zCount after a time out.
    mPending.erase(0, lText.size());
    return lText;
}

std::string cDeviceLink::ReadFor(int zWaitMs)
{
    const auto lDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(zWaitMs);
    while (GetRemainingMs(lDeadline) > 0 && Receive(GetRemainingMs(lDeadline)))
    {
    }
    std::string lText;
    lText.swap(mPending);
    return lText;
}

bool cDeviceLink::WaitForClose(int zTimeoutMs)
{
    const auto lDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(zTimeoutMs);
    // The end shows only once the bytes before it have been read, hence the repeated Receive.
    while (!mPeerClosed && GetRemainingMs(lDeadline) > 0)
    {
        Receive(GetRemainingMs(lDeadline));
        mPending.clear();
    }
    return mPeerClosed;
}

void cDeviceLink::Close()
{
    if (mFd >= 0)
        close(mFd);
    mFd = -1;
    mPeerClosed = false;
    mPending.clear();
}

std::string DirCommand(const std::string& zPath)
{
    return "<cmd dir>Path = \"" + zPath + "\"</cmd>";
}
