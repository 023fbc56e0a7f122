// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/ConnectionLink.h"

#include "net/Quitting.h"

cConnectionLink::cConnectionLink() : mConnection(*this) {}

bool cConnectionLink::Connect()
{
    // Whatever the device was busy with is dropped first, even when no new connect follows.
    Disconnect("");
    if (IsQuitting() || mCancelled)
        return false;
    mConnection.StartConnect();
    return mConnection.WaitForWelcome(nullptr);
}

cClientProtocol& cConnectionLink::GetClient()
{
    return mConnection.GetClient();
}

bool cConnectionLink::IsConnected() const
{
    return mConnection.IsConnected();
}

int cConnectionLink::CheckForReply()
{
    return mConnection.CheckForReply(nullptr);
}

int cConnectionLink::WaitForReply()
{
    return mConnection.WaitForReply();
}

std::string cConnectionLink::GetTransferFailure() const
{
    return mConnection.GetTransferFailure();
}

void cConnectionLink::Reconnect()
{
    // No folder to show again and no listing of its own: a reconnect cannot be cut off in
    // turn, so it needs no guard against a third try.
    Connect();
}

bool cConnectionLink::ConnectAgain()
{
    return Connect();
}

void cConnectionLink::Disconnect(const std::string& zReason)
{
    mConnection.GetClient().EndSession();
    if (mConnection.IsConnected())
        mConnection.Disconnect(zReason);
}

bool cConnectionLink::IsCancelled() const
{
    return mCancelled;
}

void cConnectionLink::ClearCancel()
{
    mCancelled = false;
}

bool cConnectionLink::IsEnding() const
{
    return IsQuitting();
}
