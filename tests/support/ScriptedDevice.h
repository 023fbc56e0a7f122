// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A device that says whatever a test scripts: a TCP server on 127.0.0.1 (a free port) on a
// thread of its own, one connection at a time. Each connection first gets a welcome; then
// every command text ("<cmd ...>...</cmd>", whole) goes to the responder, and the reply it
// scripts is sent back. The responder runs on the server's thread.
class cScriptedDevice
{
  public:
    struct sReply
    {
        // Sent as they are: any text, lengths that lie, NUL bytes.
        std::string mBytes;
        // Waited before the bytes leave.
        int mDelayMs = 0;
        // After the bytes, this connection answers nothing more, as a device stuck in a loop.
        bool mThenStall = false;
        // After the bytes, the connection is closed, as by a device that vanishes mid-reply.
        bool mThenClose = false;
    };
    using tResponder = std::function<sReply(const std::string& zCommand)>;

    explicit cScriptedDevice(tResponder zResponder, std::string zName = "Scripted Device",
                             std::string zVersion = "1.10");
    ~cScriptedDevice();
    cScriptedDevice(const cScriptedDevice&) = delete;
    cScriptedDevice& operator=(const cScriptedDevice&) = delete;

    // 0 when the server could not listen.
    uint16_t GetPort() const { return mPort; }
    static const char* GetAddress() { return "127.0.0.1"; }
    int GetConnectionCount() const { return mConnections; }
    // Every command received so far, over all connections, in order.
    std::vector<std::string> GetCommands() const;

    // The quoted value of zKey in a command or reply text ("" when absent).
    static std::string GetValue(const std::string& zText, const std::string& zKey);
    // The 4-byte little-endian length that starts a download body.
    static std::string FormatLength(uint32_t zLength);

  private:
    void Serve();
    void ServeConnection(int zSocket);

    tResponder mResponder;
    std::string mWelcome;
    int mListener = -1;
    uint16_t mPort = 0;
    std::atomic<bool> mStop{false};
    std::atomic<int> mConnections{0};
    mutable std::mutex mMutex;
    std::vector<std::string> mCommands;
    std::thread mThread;
};
