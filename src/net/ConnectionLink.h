// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/DeviceLink.h"
#include "net/DeviceConnection.h"

#include <string>

// The command line's connection as a batch waits on it: no dialog and no modal session, the
// event loop served between turns by the time slices. The waits are the connection's, as the
// window's are; the user stops a batch through RequestCancel (on SIGINT), the program through
// BeginQuitting.
class cConnectionLink : public cDeviceLink, private cConnectionHooks
{
  public:
    cConnectionLink();

    // Where to connect and how long to wait, and why a connect failed.
    cDeviceConnection& GetConnection() { return mConnection; }
    // Connects to the connection's device and waits for its welcome, within the connect bound;
    // false, with the connection's GetConnectFailure telling why, when it did not come. The
    // connection before is closed first; a cancelled link connects no more until the cancel
    // is cleared.
    bool Connect();
    // The wait under way ends as cancelled, and so does every later one until ClearCancel.
    void RequestCancel() { mCancelled = true; }

    cClientProtocol& GetClient() override;
    bool IsConnected() const override;
    int CheckForReply() override;
    int WaitForReply() override;
    std::string GetTransferFailure() const override;
    void Reconnect() override;
    bool ConnectAgain() override;
    void Disconnect(const std::string& zReason) override;
    // The cancel both the batch and the connection's waits ask for.
    bool IsCancelled() const override;
    void ClearCancel() override;
    bool IsEnding() const override;

  private:
    cDeviceConnection mConnection;
    bool mCancelled = false;
};
