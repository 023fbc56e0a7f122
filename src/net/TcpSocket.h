// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class QTcpSocket;
class cTcpSocket;

// What a cTcpSocket tells its owner. Every report comes from the event loop, one per event,
// never inside a call made on the socket; the receiver may destroy the socket in any report.
class cTcpSocketDelegate
{
  public:
    virtual ~cTcpSocketDelegate() = default;
    virtual void OnConnectionOpened(cTcpSocket* zpSocket, const std::string& zHost,
                                    uint16_t zPort) = 0;
    // The bytes that had arrived, all of them, in order.
    virtual void OnDataReceived(cTcpSocket* zpSocket, const uint8_t* zpData, int32_t zLength) = 0;
    // Once per Write, after all of that write's bytes have gone to the system.
    virtual void OnDataSent(cTcpSocket* zpSocket) = 0;
    // One sentence saying what happened; a disconnected report follows when the error ended the
    // connection.
    virtual void OnConnectionError(cTcpSocket* zpSocket, const std::string& zError) = 0;
    // Exactly once per socket that was told to connect or to disconnect; nothing follows it.
    virtual void OnConnectionClosed(cTcpSocket* zpSocket) = 0;
};

// A TCP client connection driven by the event loop. It reads whatever arrives from the
// connected report on. After Disconnect it reports nothing but the disconnected report.
// The delegate outlives the socket.
class cTcpSocket
{
  public:
    explicit cTcpSocket(cTcpSocketDelegate& zrDelegate);
    // Drops the connection at once; the owner normally waits for the disconnected report.
    ~cTcpSocket();
    cTcpSocket(const cTcpSocket&) = delete;
    cTcpSocket& operator=(const cTcpSocket&) = delete;

    // Starts the connect and returns at once; the outcome arrives as reports. Once per socket.
    void Connect(const std::string& zHost, uint16_t zPort);
    // Queues a copy of the bytes (allowed while connecting). False, with no report to come,
    // when the connection is closed or closing.
    bool Write(const uint8_t* zpData, int32_t zLength);
    // Closes gracefully so queued bytes still reach the peer, but for SOCKET_CLOSE_BOUND_MS at
    // most; a connect under way is abandoned. Safe to call more than once.
    void Disconnect();

    bool IsConnected() const;
    // Disconnect was called: a close that follows was this side's, not the peer's.
    bool WasDisconnectAsked() const { return mDisconnectAsked; }
    // Bytes written but not yet gone to the system.
    int64_t GetBytesToWrite() const;
    // When (GetCurrentTime) a byte last moved either way, or the connect or a write was asked
    // for: how long the peer has been silent is measured from here. Bytes the system still
    // holds for the peer count as they leave, so a slow link draining them is not silence.
    double GetLastActivity();

  private:
    enum eReportKind
    {
        REPORT_OPENED,
        REPORT_DATA,
        REPORT_SENT,
        REPORT_ERROR,
        REPORT_CLOSED
    };
    struct sReport
    {
        eReportKind mKind;
        QByteArray mData;
        std::string mText;
    };

    void OnSocketConnected();
    void OnSocketReadyRead();
    void OnSocketBytesWritten(int64_t zBytes);
    void OnSocketError();
    void OnSocketUnconnected();

    void CompleteWrites(int64_t zBytes);
    void QueueReport(eReportKind zKind, QByteArray zData = QByteArray(),
                     std::string zText = std::string());
    void QueueClosed();
    void ScheduleDelivery();
    void DeliverNext();

    cTcpSocketDelegate& mrDelegate;
    QTcpSocket* mpSocket;
    // Cleared by the destructor; reports already posted to the event loop check it.
    std::shared_ptr<bool> mpAlive;
    std::string mHost;
    uint16_t mPort = 0;
    double mLastActivity = 0;
    // What the system held for the peer when last looked at; -1 before.
    int64_t mSystemQueued = -1;
    bool mConnectAsked = false;
    bool mDisconnectAsked = false;
    bool mClosedQueued = false;
    bool mClosedReported = false;
    bool mDeliveryScheduled = false;
    // Bytes of each Write not yet gone, oldest first.
    std::deque<int64_t> mPendingWrites;
    std::deque<sReport> mReports;
};
