// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "local/Translation.h"
#include "net/SocketClientProtocol.h"
#include "net/TcpSocket.h"
#include "net/WaitBounds.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// An operation that finds the connection gone, with no other text to give.
constexpr const char* CONNECTION_CLOSED_TEXT =
    QT_TRANSLATE_NOOP("Controller", "Connection has been closed");

// What a device connection asks of the one who holds it, and tells it. Only the cancel is
// asked of everyone; the rest is what a window shows, and a holder with no screen of its own
// leaves it.
class cConnectionHooks
{
  public:
    virtual ~cConnectionHooks() = default;
    // The user asked to stop what is awaited.
    virtual bool IsCancelled() const = 0;
    // A connect under way: what is awaited, and how much of the bound has passed.
    virtual void ShowConnectWait(const std::string& /*zLine*/, const std::string& /*zCount*/) {}
    // The awaited device has been silent this long; 0 while that is too short to count.
    virtual void ShowSilence(int /*zSeconds*/) {}
    // The connection's news for the status line: connected, or answered without a welcome.
    virtual void ShowStatus(const std::string& /*zText*/) {}
    // The connection is being closed, zText telling why ("" when nothing went wrong).
    virtual void OnClosing(const std::string& /*zText*/) {}
    // The connection has closed; zAsked when this side closed it.
    virtual void OnClosed(bool /*zAsked*/) {}
    // A block of the device's bytes has come, and the client is about to take it; then it
    // has. For timing how long the client takes.
    virtual void OnBlockArrived(const uint8_t* /*zpData*/, int32_t /*zLength*/) {}
    virtual void OnBlockTaken() {}
};

// One turn of the holder's own loop before each look at the device (the window's modal
// session); false once that loop has ended. Empty for a holder with none: the time slices
// serve the events between turns either way.
using tWaitTurn = std::function<bool()>;

// The connection to one device: the socket, the protocol client on it, and the waits for the
// welcome and for each reply, within the bounds (connect, stall, cancel with its grace, quit).
// The window and the command line connect, wait and time out through this one class.
class cDeviceConnection : public cTcpSocketDelegate
{
  public:
    explicit cDeviceConnection(cConnectionHooks& zrHooks);
    ~cDeviceConnection() override;
    cDeviceConnection(const cDeviceConnection&) = delete;
    cDeviceConnection& operator=(const cDeviceConnection&) = delete;

    cSocketClientProtocol& GetClient() { return mClient; }
    bool IsConnected() const;
    // The socket's error, else the client's; "" while neither has one.
    std::string GetLastError() const;
    // Why a running transfer failed: the client's text, else the socket's; a device that just
    // closed the connection leaves both empty, and that must not read as success.
    std::string GetTransferFailure() const;
    // The client's bytes, refused (0) while there is no connection to take them.
    int32_t SendBytes(const uint8_t* zpData, int32_t zLength);

    // Starts connecting to mAddress, port mPort, and the client's session; nothing may be
    // connected then. WaitForWelcome follows.
    void StartConnect();
    // Waits for the device's welcome until the connect bound from StartConnect: true once it
    // came (mDeviceName is then the name it gave). Otherwise the connection is closed, and
    // GetConnectFailure tells why.
    bool WaitForWelcome(const tWaitTurn& zTurn);
    // Why the last connect failed, as the user is told it; "" after a cancel or a quit.
    const std::string& GetConnectFailure() const { return mConnectFailure; }
    // Closes the connection, zText telling why ("" for nothing), and returns once it is gone.
    void Disconnect(const std::string& zText);
    // One turn of the wait for the running command: REPLY_WAITING while it runs, else
    // REPLY_DONE, REPLY_FAILED or REPLY_CANCELLED. Silence is shown only with a turn.
    int CheckForReply(const tWaitTurn& zTurn);
    // A reply the user no longer wants still gets REPLY_GRACE_SECONDS to come in; the cancel
    // has no say. REPLY_WAITING when it did not come.
    int WaitForReply();
    // The socket while there is one, as its reports name it.
    cTcpSocket* GetSocket() const { return mpTcpSocket.get(); }

    // Socket reports.
    void OnConnectionOpened(cTcpSocket* zpSocket, const std::string& zHost,
                            uint16_t zPort) override;
    void OnDataReceived(cTcpSocket* zpSocket, const uint8_t* zpData, int32_t zLength) override;
    void OnDataSent(cTcpSocket* zpSocket) override;
    void OnConnectionError(cTcpSocket* zpSocket, const std::string& zError) override;
    void OnConnectionClosed(cTcpSocket* zpSocket) override;

    // The device connected to; mDeviceName is the name its welcome gave.
    std::string mAddress;
    int32_t mPort = 0;
    std::string mDeviceName;
    sWaitBounds mWaitBounds;

  private:
    // A connect that failed, with the address and port it went to.
    std::string MakeConnectFailureText(const std::string& zError) const;
    // A connect that reached the bound: what did not answer, and what to check.
    std::string MakeConnectTimeoutText() const;
    // Names the device that answered the connect, but not with a welcome; "" otherwise.
    std::string GetWelcomeRefusal() const;
    // What is awaited, and the seconds passed of the bound.
    void ShowConnectWait() const;
    // The connect attempt ends, zText telling why ("" for nothing).
    void GiveUpConnect(const std::string& zText);
    // Counts the device's silence (when zShown); silence past the stall bound fails the
    // operation with its text.
    void WatchSilence(bool zShown);
    // The awaited operation is over one way or another: done, failed or cut off.
    bool HasReplyEnded() const;

    cConnectionHooks& mrHooks;
    cSocketClientProtocol mClient;
    std::unique_ptr<cTcpSocket> mpTcpSocket;
    std::string mLastSocketError;
    std::string mConnectFailure;
    double mConnectStartedAt = 0;
};
