// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/protocol/SocketDriver.h"
#include "engine/DeviceLink.h"

#include <chrono>
#include <cstdint>
#include <string>

// The engine's connection over a socket driver: a real session with a device, waited on in
// the driver's own poll loop, each command given up on after a stall of zStallMs.
class cSocketLink : public cDeviceLink
{
  public:
    explicit cSocketLink(int zStallMs = 10000) : mStallMs(zStallMs) {}

    bool Open(const std::string& zAddress, uint16_t zPort);

    cClientProtocol& GetClient() override { return mDriver; }
    bool IsConnected() const override;
    int CheckForReply() override;
    int WaitForReply() override;
    std::string GetTransferFailure() const override { return mFailure; }
    void Reconnect() override;
    bool ConnectAgain() override;
    void Disconnect(const std::string& zReason) override;
    bool IsCancelled() const override { return false; }
    void ClearCancel() override {}
    bool IsEnding() const override { return false; }

  private:
    int Fail(const std::string& zReason);

    cSocketDriver mDriver;
    std::string mAddress;
    uint16_t mPort = 0;
    bool mConnected = false;
    int mStallMs;
    // When the running command's wait began; unset between commands.
    bool mWaiting = false;
    std::chrono::steady_clock::time_point mWaitStart;
    std::string mFailure;
};
