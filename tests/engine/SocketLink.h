// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/protocol/SocketDriver.h"
#include "engine/DeviceLink.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// The client on the socket, counting the downloads it asks for.
class cCountingDriver : public cSocketDriver
{
  public:
    int32_t SendBytes(const uint8_t* zpData, int32_t zLength) override;
    int mDownloadsSent = 0;
};

// The engine's connection over a real socket to a real device, without the window: each turn
// of a wait serves the socket a little, and a reply that does not end within the bound fails
// as a stalled device does. Cancel is the user's stop, as a test gives it.
class cSocketLink : public cDeviceLink
{
  public:
    // Connects and waits for the welcome.
    bool Open(const std::string& zAddress, uint16_t zPort);

    cClientProtocol& GetClient() override { return mClient; }
    bool IsConnected() const override;
    int CheckForReply() override;
    int WaitForReply() override;
    std::string GetTransferFailure() const override;
    void Reconnect() override;
    bool ConnectAgain() override;
    void Disconnect(const std::string& zReason) override;
    bool IsCancelled() const override { return mCancelled; }
    void ClearCancel() override { mCancelled = false; }
    bool IsEnding() const override { return false; }

    // The user stops the batch at the zTurns-th turn of a wait from now.
    void CancelAfterTurns(int zTurns) { mTurnsToCancel = zTurns; }
    int GetReconnects() const { return mReconnects; }
    // Download commands sent, over every connection.
    int GetDownloadsSent() const { return mClient.mDownloadsSent; }
    // Sessions opened, the first one too.
    int GetConnects() const { return mConnects; }
    const std::vector<std::string>& GetDisconnectReasons() const { return mDisconnectReasons; }

  private:
    bool HasReplyEnded() const;

    cCountingDriver mClient;
    std::string mAddress;
    uint16_t mPort = 0;
    bool mConnected = false;
    bool mCancelled = false;
    int mTurnsToCancel = -1;
    int mReconnects = 0;
    int mConnects = 0;
    std::vector<std::string> mDisconnectReasons;
    // When the running command's wait began; a turn with no command running has none.
    bool mWaiting = false;
    std::chrono::steady_clock::time_point mWaitStarted;
};
