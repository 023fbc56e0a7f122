// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <deque>

class QTcpSocket;

// Everything the device sends goes through here, in order: reply texts and file bodies
// streamed from disk. Only a bounded amount waits in the socket at any time, so a big
// download never sits in memory, and --slow holds the rate to its bytes per second.
class cPacedWriter : public QObject
{
    Q_OBJECT

  public:
    cPacedWriter(QTcpSocket* zpSocket, uint64_t zBytesPerSecond, QObject* zpParent);
    ~cPacedWriter() override;

    void Send(const QByteArray& zData);
    // Streams zLength bytes of the open file zFd after what is queued; takes the descriptor.
    void SendFile(int zFd, uint64_t zLength);
    // Something has not been handed to the socket yet.
    bool IsBusy() const;
    // The peer is gone: drop what waits and everything sent from now on.
    void Stop();

  signals:
    // Reported from the event loop once everything has been handed to the socket.
    void Drained();
    // The file ended before its announced length.
    void SourceFailed();

  private:
    void Pump();
    void OnTick();
    void CloseSource();
    qint64 GetAllowance() const;
    QByteArray TakePiece(qint64 zMax);

    QTcpSocket* mpSocket;
    uint64_t mBytesPerSecond;
    std::deque<QByteArray> mQueue;
    int mSourceFd = -1;
    uint64_t mSourceLeft = 0;
    bool mStopped = false;
    double mBudget = 0;
    QTimer mTicker;
    QElapsedTimer mSinceTick;
};
