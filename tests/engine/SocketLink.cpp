// SPDX-License-Identifier: GPL-3.0-or-later
#include "SocketLink.h"

namespace
{
// One turn of a wait serves the socket this long at most.
const int LINK_TURN_MS = 50;
// A reply the user no longer wants gets this long to come in.
const int LINK_GRACE_MS = 2000;

bool IsOver(const cClientProtocol& zrClient)
{
    return zrClient.mState == cClientProtocol::FTS_IDLE ||
           zrClient.mState == cClientProtocol::FTS_ERROR;
}
} // namespace

bool cSocketLink::Open(const std::string& zAddress, uint16_t zPort)
{
    mAddress = zAddress;
    mPort = zPort;
    mConnected = mDriver.OpenSession(zAddress, zPort);
    return mConnected;
}

bool cSocketLink::IsConnected() const
{
    return mConnected && !mDriver.mPeerClosed;
}

int cSocketLink::Fail(const std::string& zReason)
{
    mWaiting = false;
    mFailure = zReason;
    return REPLY_FAILED;
}

int cSocketLink::CheckForReply()
{
    if (!mWaiting)
    {
        mWaiting = true;
        mWaitStart = std::chrono::steady_clock::now();
    }
    mDriver.RunUntil([this] { return IsOver(mDriver); }, LINK_TURN_MS);
    if (mDriver.mState == cClientProtocol::FTS_IDLE)
    {
        mWaiting = false;
        return REPLY_DONE;
    }
    if (mDriver.mState == cClientProtocol::FTS_ERROR)
        return Fail(mDriver.mLastError.empty() ? "the device sent what the client cannot read"
                                               : mDriver.mLastError);
    if (!IsConnected())
        return Fail(mDriver.mSocketError.empty() ? "the device closed the connection"
                                                 : mDriver.mSocketError);
    if (std::chrono::steady_clock::now() - mWaitStart > std::chrono::milliseconds(mStallMs))
        return Fail("the device did not answer in time");
    return REPLY_WAITING;
}

int cSocketLink::WaitForReply()
{
    mWaiting = false;
    mDriver.RunUntil([this] { return IsOver(mDriver); }, LINK_GRACE_MS);
    return mDriver.mState == cClientProtocol::FTS_IDLE ? REPLY_DONE : REPLY_WAITING;
}

void cSocketLink::Reconnect()
{
    Disconnect("connected again");
    ConnectAgain();
}

bool cSocketLink::ConnectAgain()
{
    return Open(mAddress, mPort);
}

void cSocketLink::Disconnect(const std::string& zReason)
{
    mDriver.EndSession();
    mDriver.Close();
    mConnected = false;
    mFailure = zReason;
}
