// SPDX-License-Identifier: GPL-3.0-or-later
#include "PacedWriter.h"

#include <QTcpSocket>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace
{
constexpr qint64 WRITER_PIECE_SIZE = 1024 * 1024;
constexpr qint64 WRITER_HIGH_WATER = 4 * 1024 * 1024;
constexpr int WRITER_TICK_MS = 20;
// From this size on a piece is handed to the socket without being copied.
constexpr qint64 WRITER_SHARED_SIZE = 64 * 1024;
} // namespace

cPacedWriter::cPacedWriter(QTcpSocket* zpSocket, uint64_t zBytesPerSecond, QObject* zpParent)
    : QObject(zpParent), mpSocket(zpSocket), mBytesPerSecond(zBytesPerSecond)
{
    connect(mpSocket, &QTcpSocket::bytesWritten, this,
            [this]()
            {
                const bool lWasBusy = IsBusy();
                Pump();
                if (lWasBusy && !IsBusy())
                    emit Drained();
            });
    if (mBytesPerSecond > 0)
    {
        connect(&mTicker, &QTimer::timeout, this, &cPacedWriter::OnTick);
        mTicker.start(WRITER_TICK_MS);
        mSinceTick.start();
    }
}

cPacedWriter::~cPacedWriter()
{
    CloseSource();
}

void cPacedWriter::Send(const QByteArray& zData)
{
    if (mStopped || zData.isEmpty())
        return;
    mQueue.push_back(zData);
    Pump();
}

void cPacedWriter::SendFile(int zFd, uint64_t zLength)
{
    CloseSource();
    if (mStopped || zLength == 0)
    {
        close(zFd);
        return;
    }
    mSourceFd = zFd;
    mSourceLeft = zLength;
    Pump();
}

bool cPacedWriter::IsBusy() const
{
    return !mQueue.empty() || mSourceFd >= 0;
}

void cPacedWriter::Stop()
{
    mStopped = true;
    mQueue.clear();
    CloseSource();
}

void cPacedWriter::CloseSource()
{
    if (mSourceFd >= 0)
        close(mSourceFd);
    mSourceFd = -1;
    mSourceLeft = 0;
}

// With --slow a tick grants its share of the rate; a quiet link saves up at most a tenth
// of a second's worth, so the rate holds over any stretch.
void cPacedWriter::OnTick()
{
    const double lCap = std::max(1.0, static_cast<double>(mBytesPerSecond) / 10.0);
    mBudget = std::min(lCap, mBudget + static_cast<double>(mBytesPerSecond) * mSinceTick.restart() /
                                           1000.0);
    const bool lWasBusy = IsBusy();
    Pump();
    if (lWasBusy && !IsBusy())
        emit Drained();
}

qint64 cPacedWriter::GetAllowance() const
{
    if (mpSocket->state() != QAbstractSocket::ConnectedState ||
        mpSocket->bytesToWrite() >= WRITER_HIGH_WATER)
        return 0;
    if (mBytesPerSecond == 0)
        return WRITER_PIECE_SIZE;
    return std::min<qint64>(WRITER_PIECE_SIZE, static_cast<qint64>(mBudget));
}

QByteArray cPacedWriter::TakePiece(qint64 zMax)
{
    if (!mQueue.empty())
    {
        QByteArray& lrFront = mQueue.front();
        if (lrFront.size() <= zMax)
        {
            QByteArray lPiece = lrFront;
            mQueue.pop_front();
            return lPiece;
        }
        QByteArray lPiece = lrFront.left(zMax);
        lrFront.remove(0, zMax);
        return lPiece;
    }
    // Filled by the read below: no need to clear it first.
    QByteArray lPiece(
        static_cast<qsizetype>(std::min<uint64_t>(mSourceLeft, static_cast<uint64_t>(zMax))),
        Qt::Uninitialized);
    ssize_t lRead = -1;
    do
        lRead = read(mSourceFd, lPiece.data(), static_cast<size_t>(lPiece.size()));
    while (lRead < 0 && errno == EINTR);
    if (lRead <= 0)
    {
        CloseSource();
        emit SourceFailed();
        return {};
    }
    lPiece.resize(lRead);
    mSourceLeft -= static_cast<uint64_t>(lRead);
    if (mSourceLeft == 0)
        CloseSource();
    return lPiece;
}

void cPacedWriter::Pump()
{
    while (!mStopped && IsBusy())
    {
        const qint64 lAllowance = GetAllowance();
        if (lAllowance <= 0)
            return;
        const QByteArray lPiece = TakePiece(lAllowance);
        if (lPiece.isEmpty())
            return;
        // A small piece joins what waits in the socket's last block, so a download's length
        // and a small body leave in one write (one wake-up of the client, not two); a large
        // one is handed over as it is, without a copy.
        if (lPiece.size() < WRITER_SHARED_SIZE)
            mpSocket->write(lPiece.constData(), lPiece.size());
        else
            mpSocket->write(lPiece);
        if (mBytesPerSecond > 0)
            mBudget -= static_cast<double>(lPiece.size());
    }
}
