// SPDX-License-Identifier: GPL-3.0-or-later
#include "SocketLink.h"

#include <string_view>

namespace
{
// Far past what any test's reply takes from a device on this machine.
const std::chrono::seconds LINK_REPLY_BOUND{20};
const int LINK_TURN_MS = 20;
const int LINK_GRACE_MS = 2000;
} // namespace

int32_t cCountingDriver::SendBytes(const uint8_t* zpData, int32_t zLength)
{
    // A command leaves in one piece.
    const std::string_view lBytes(reinterpret_cast<const char*>(zpData),
                                  static_cast<size_t>(zLength));
    // Counted before the send, so a download whose send fails is counted too.
    if (lBytes.rfind("<cmd download>", 0) == 0)
        ++mDownloadsSent;
    return cSocketDriver::SendBytes(zpData, zLength);
}

bool cSocketLink::Open(const std::string& zAddress, uint16_t zPort)
{
    // Kept before the attempt, so ConnectAgain can try the same device after a failed Open.
    mAddress = zAddress;
    mPort = zPort;
    ++mConnects;
    mConnected = mClient.OpenSession(zAddress, zPort);
    return mConnected;
}

bool cSocketLink::IsConnected() const
{
    return mConnected && !mClient.mPeerClosed;
}

bool cSocketLink::HasReplyEnded() const
{
    return mClient.mState == cClientProtocol::FTS_IDLE ||
           mClient.mState == cClientProtocol::FTS_ERROR || mClient.mPeerClosed;
}

// One polling turn: an ended reply is reported at once; otherwise a cancel is looked for, then the
// time limit, and then the client runs with a bound of LINK_TURN_MS. A reply that ends during that
// run is reported by the next call. Every final answer clears mWaiting, so the next reply starts
// its own clock.
int cSocketLink::CheckForReply()
{
    if (!IsConnected() || mClient.mState == cClientProtocol::FTS_ERROR)
    {
        mWaiting = false;
        return REPLY_FAILED;
    }
    if (mClient.mState == cClientProtocol::FTS_IDLE)
    {
        mWaiting = false;
        return REPLY_DONE;
    }
    // Only turns with the reply still open count: from 2, two calls go on waiting and the third
    // cancels. A negative value cancels nothing.
    if (mTurnsToCancel == 0)
        mCancelled = true;
    if (mTurnsToCancel >= 0)
        --mTurnsToCancel;
    if (mCancelled)
    {
        mWaiting = false;
        return REPLY_CANCELLED;
    }
    if (!mWaiting)
    {
        mWaiting = true;
        mWaitStarted = std::chrono::steady_clock::now();
    }
    if (std::chrono::steady_clock::now() - mWaitStarted > LINK_REPLY_BOUND)
    {
        mClient.SetError("the device did not answer in time");
        // Relies on SetError leaving the client in FTS_ERROR, so that this second pass ends in the
        // failure branch at the top.
        return CheckForReply();
    }
    mClient.RunUntil([this] { return HasReplyEnded(); }, LINK_TURN_MS);
    return REPLY_WAITING;
}

// Waits on whatever mCancelled says, and answers REPLY_WAITING if the reply is still open after
// LINK_GRACE_MS. A finished reply is done here even if the peer has closed since, while
// CheckForReply looks at the connection first.
int cSocketLink::WaitForReply()
{
    mClient.RunUntil([this] { return HasReplyEnded(); }, LINK_GRACE_MS);
    if (mClient.mState == cClientProtocol::FTS_IDLE)
        return REPLY_DONE;
    return HasReplyEnded() ? REPLY_FAILED : REPLY_WAITING;
}

std::string cSocketLink::GetTransferFailure() const
{
    if (!mClient.mLastError.empty())
        return mClient.mLastError;
    if (!mClient.mSocketError.empty())
        return mClient.mSocketError;
    return "the device closed the connection";
}

void cSocketLink::Reconnect()
{
    // ConnectAgain raises mConnects as well; whether it succeeded is told by IsConnected.
    ++mReconnects;
    ConnectAgain();
}

bool cSocketLink::ConnectAgain()
{
    mClient.EndSession();
    mClient.Close();
    // The old reply's clock must not run on into the new session.
    mWaiting = false;
    ++mConnects;
    mConnected = mClient.OpenSession(mAddress, mPort);
    return mConnected;
}

void cSocketLink::Disconnect(const std::string& zReason)
{
    mDisconnectReasons.push_back(zReason);
    mClient.EndSession();
    mClient.Close();
    mConnected = false;
}
