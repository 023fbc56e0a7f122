// SPDX-License-Identifier: GPL-3.0-or-later
#include "SocketDriver.h"

#include "support/LoopbackConnect.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// The most one recv takes. If 150000 bytes wait, they reach ReceiveBytes in at least three calls.
const size_t DRIVER_READ_SIZE = 65536;
}

cSocketDriver::~cSocketDriver()
{
    // Ended here, while SendBytes still reaches this class and the queue exists; in the base
    // destructor neither would hold.
    EndSession();
    Close();
}

bool cSocketDriver::Connect(const std::string& zAddress, uint16_t zPort)
{
    // Drops the old descriptor and its unsent entries, which must not go to the new peer.
    Close();
    mSocket = ConnectTcp(zAddress, zPort, mSocketError);
    if (mSocket < 0)
        return false;
    // ReadAvailable reads until recv reports EAGAIN; on a blocking socket it would hang there and
    // RunUntil would miss its deadline.
    fcntl(mSocket, F_SETFL, fcntl(mSocket, F_GETFL) | O_NONBLOCK);
    mPeerClosed = false;
    return true;
}

void cSocketDriver::Close()
{
    if (mSocket >= 0)
        close(mSocket);
    mSocket = -1;
    mWrites.clear();
    mWriteOffset = 0;
}

int32_t cSocketDriver::SendBytes(const uint8_t* zpData, int32_t zLength)
{
    // The bytes are copied, so the caller may reuse its buffer. Nothing is sent here, which keeps
    // ProcessSend from running inside SendBytes.
    mWrites.emplace_back(reinterpret_cast<const char*>(zpData), static_cast<size_t>(zLength));
    return zLength;
}

bool cSocketDriver::RunUntil(const std::function<bool()>& zDone, int zTimeoutMs)
{
    const auto lDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(zTimeoutMs);
    while (!zDone() && !mPeerClosed && mSocket >= 0)
    {
        const auto lLeft = std::chrono::duration_cast<std::chrono::milliseconds>(
            lDeadline - std::chrono::steady_clock::now());
        if (lLeft.count() <= 0)
            break;
        // Waits are capped at 100 ms so that zDone is asked again even on a silent socket: 250 ms
        // left become about 100, 100 and 50.
        ServeOnce(static_cast<int>(std::min<long long>(lLeft.count(), 100)));
    }
    return zDone();
}

bool cSocketDriver::WaitForOperation(int zTimeoutMs)
{
    RunUntil([this] { return mState == FTS_IDLE || mState == FTS_ERROR; }, zTimeoutMs);
    return mState == FTS_IDLE;
}

bool cSocketDriver::OpenSession(const std::string& zAddress, uint16_t zPort)
{
    if (!Connect(zAddress, zPort))
        return false;
    EndSession();
    BeginSession();
    return WaitForOperation();
}

void cSocketDriver::ServeOnce(int zWaitMs)
{
    // POLLOUT is asked for only with entries queued; an idle socket is usually writable, and poll
    // would return at once in a busy loop.
    pollfd lPoll{mSocket, static_cast<short>(POLLIN | (mWrites.empty() ? 0 : POLLOUT)), 0};
    const int lReady = poll(&lPoll, 1, zWaitMs);
    if (lReady <= 0)
        return;
    if (lPoll.revents & (POLLIN | POLLHUP | POLLERR))
        ReadAvailable();
    // Checked again because reading may have found the peer gone.
    if (mSocket >= 0 && !mPeerClosed && (lPoll.revents & POLLOUT))
        WriteQueued();
}

void cSocketDriver::WriteQueued()
{
    while (!mWrites.empty())
    {
        const std::string& lFront = mWrites.front();
        // Without MSG_NOSIGNAL, sending to a closed peer would raise SIGPIPE and end the test
        // process.
        const ssize_t lSent =
            send(mSocket, lFront.data() + mWriteOffset, lFront.size() - mWriteOffset, MSG_NOSIGNAL);
        if (lSent < 0)
        {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            {
                mSocketError = std::strerror(errno);
                mPeerClosed = true;
            }
            return;
        }
        // If 50000 of 131072 bytes go out, the entry stays in front and the next send offers the
        // remaining 81072.
        mWriteOffset += static_cast<size_t>(lSent);
        if (mWriteOffset < lFront.size())
            return;
        // Removed before ProcessSend, which may queue the next piece through SendBytes; the loop
        // then sends that too.
        mWrites.pop_front();
        mWriteOffset = 0;
        // This write call has left entirely: the data-written report.
        ProcessSend();
    }
}

void cSocketDriver::ReadAvailable()
{
    uint8_t lBuffer[DRIVER_READ_SIZE];
    for (;;)
    {
        const ssize_t lRead = recv(mSocket, lBuffer, sizeof(lBuffer), 0);
        if (lRead > 0)
        {
            ReceiveBytes(lBuffer, static_cast<int32_t>(lRead));
            continue;
        }
        // Zero is the peer's orderly end; everything read before it has already been delivered.
        if (lRead == 0)
            mPeerClosed = true;
        else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        {
            mSocketError = std::strerror(errno);
            mPeerClosed = true;
        }
        return;
    }
}
