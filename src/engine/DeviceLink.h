// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/ClientProtocol.h"

#include <string>

// Answers of CheckForReply and WaitForReply.
constexpr int REPLY_WAITING = 0;
constexpr int REPLY_DONE = 1;
constexpr int REPLY_FAILED = 2;
constexpr int REPLY_CANCELLED = 3;
// The client would not start the command: nothing was sent, and the reason is given.
constexpr int REPLY_REFUSED = 4;

// The connection to the device as a batch uses it: the client starts a command, the link
// waits for its reply within the program's bounds (connect, stall, cancel, quit). The window
// waits under its progress dialog, the command line in its own event loop.
class cDeviceLink
{
  public:
    virtual ~cDeviceLink() = default;
    virtual cClientProtocol& GetClient() = 0;
    virtual bool IsConnected() const = 0;
    // One turn of the wait for the running command: REPLY_WAITING while it runs, else
    // REPLY_DONE, REPLY_FAILED (the connection went, the device stalled, the program is
    // ending) or REPLY_CANCELLED (the user asked to stop).
    virtual int CheckForReply() = 0;
    // A reply the user no longer wants still gets a grace to come in; Cancel has no say.
    // REPLY_WAITING when it did not come.
    virtual int WaitForReply() = 0;
    // Why the running command failed; never empty once it did.
    virtual std::string GetTransferFailure() const = 0;
    // The protocol cannot stop a command: the connection is dropped and made again (the
    // window lists its folder again). A reconnect stuck again only disconnects.
    virtual void Reconnect() = 0;
    // Connects again after the connection was lost; false when that failed.
    virtual bool ConnectAgain() = 0;
    // Closes the connection, zReason telling why (a device left waiting for the rest of a
    // body would refuse every later command).
    virtual void Disconnect(const std::string& zReason) = 0;
    // The user asked to stop the batch; cleared when a step after it must still run.
    virtual bool IsCancelled() const = 0;
    virtual void ClearCancel() = 0;
    // The program is ending: nothing new starts.
    virtual bool IsEnding() const = 0;
};
