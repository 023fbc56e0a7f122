// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/ClientProtocol.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

// A protocol client on a real TCP socket, served by a poll loop of its own. SendBytes only
// queues (one entry per call); once every byte of an entry has gone to the kernel the loop
// calls ProcessSend, as the application's data-written report does. Bytes read go to
// ReceiveBytes in arrival order.
class cSocketDriver : public cClientProtocol
{
  public:
    ~cSocketDriver() override;

    bool Connect(const std::string& zAddress, uint16_t zPort);
    void Close();
    int32_t SendBytes(const uint8_t* zpData, int32_t zLength) override;

    // Serves the socket until zDone answers true, the peer closes or the time runs out;
    // answers zDone's last answer.
    bool RunUntil(const std::function<bool()>& zDone, int zTimeoutMs = 30000);
    // Runs until the client is idle again or has failed; true when idle.
    bool WaitForOperation(int zTimeoutMs = 30000);
    // Connects, begins the session and waits for the welcome.
    bool OpenSession(const std::string& zAddress, uint16_t zPort);
    bool HasQueuedBytes() const { return !mWrites.empty(); }

    bool mPeerClosed = false;
    std::string mSocketError;

  private:
    void ServeOnce(int zWaitMs);
    void WriteQueued();
    void ReadAvailable();

    int mSocket = -1;
    std::deque<std::string> mWrites;
    size_t mWriteOffset = 0;
};
