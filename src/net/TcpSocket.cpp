// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/TcpSocket.h"

#include "local/Assert.h"
#include "net/Clock.h"
#include "net/WaitBounds.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <linux/sockios.h>
#include <sys/ioctl.h>

namespace
{
// One data report carries at most this much, so its length always fits the report; the
// socket holds no more than that read ahead, so memory stays flat however fast bytes come.
constexpr int64_t SOCKET_READ_PIECE = 256 * 1024;

// One sentence for the user; "" where Qt's own text is the reason and is told instead.
const char* DescribeSocketError(QAbstractSocket::SocketError zError)
{
    switch (zError)
    {
    case QAbstractSocket::ConnectionRefusedError:
        return QT_TRANSLATE_NOOP("TcpSocket",
                                 "The device refused the connection: is its file server running?");
    case QAbstractSocket::RemoteHostClosedError:
        return QT_TRANSLATE_NOOP("TcpSocket", "The device closed the connection");
    case QAbstractSocket::HostNotFoundError:
        return QT_TRANSLATE_NOOP("TcpSocket", "The address could not be found");
    case QAbstractSocket::SocketTimeoutError:
        return QT_TRANSLATE_NOOP("TcpSocket", "The device did not answer in time");
    default:
        return "";
    }
}
} // namespace

cTcpSocket::cTcpSocket(cTcpSocketDelegate& zrDelegate)
    : mrDelegate(zrDelegate), mpSocket(new QTcpSocket), mpAlive(std::make_shared<bool>(true))
{
    // These handlers only queue reports, so no owner code ever runs inside a Qt signal.
    QObject::connect(mpSocket, &QTcpSocket::connected, mpSocket, [this]() { OnSocketConnected(); });
    QObject::connect(mpSocket, &QTcpSocket::readyRead, mpSocket, [this]() { OnSocketReadyRead(); });
    QObject::connect(mpSocket, &QTcpSocket::bytesWritten, mpSocket,
                     [this](qint64 zBytes) { OnSocketBytesWritten(zBytes); });
    QObject::connect(mpSocket, &QTcpSocket::errorOccurred, mpSocket, [this]() { OnSocketError(); });
    QObject::connect(mpSocket, &QTcpSocket::stateChanged, mpSocket,
                     [this](QAbstractSocket::SocketState zState)
                     {
                         if (zState == QAbstractSocket::UnconnectedState)
                             OnSocketUnconnected();
                     });
}

cTcpSocket::~cTcpSocket()
{
    *mpAlive = false;
    QObject::disconnect(mpSocket, nullptr, nullptr, nullptr);
    mpSocket->abort();
    // This may run inside a report delivered to mpSocket; it goes once that has returned.
    mpSocket->deleteLater();
}

void cTcpSocket::Connect(const std::string& zHost, uint16_t zPort)
{
    QB_ASSERT(!mConnectAsked);
    mConnectAsked = true;
    mHost = zHost;
    mPort = zPort;
    mLastActivity = GetCurrentTime();
    mpSocket->connectToHost(QString::fromStdString(zHost), zPort);
}

bool cTcpSocket::Write(const uint8_t* zpData, int32_t zLength)
{
    QB_ASSERT(zLength >= 0);
    if (mDisconnectAsked || mClosedQueued || mpSocket->state() == QAbstractSocket::UnconnectedState)
        return false;
    if (zLength > 0)
    {
        const qint64 lQueued = mpSocket->write(reinterpret_cast<const char*>(zpData), zLength);
        if (lQueued < 0)
            return false;
        // A buffered socket takes all or nothing.
        QB_ASSERT(lQueued == zLength);
    }
    mLastActivity = GetCurrentTime();
    mPendingWrites.push_back(zLength);
    // An empty write is done as soon as every earlier one is.
    if (zLength == 0 && mPendingWrites.size() == 1)
        CompleteWrites(0);
    // Out now rather than on the next turn of the event loop: a command reaches the device
    // one turn sooner. Its written report is still queued, never told inside this call.
    else if (zLength > 0 && mpSocket->state() == QAbstractSocket::ConnectedState)
        mpSocket->flush();
    return true;
}

void cTcpSocket::Disconnect()
{
    if (mDisconnectAsked)
        return;
    mDisconnectAsked = true;
    switch (mpSocket->state())
    {
    case QAbstractSocket::UnconnectedState:
        break;
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
        // Qt reports no disconnected() for this; OnSocketUnconnected still queues the report.
        mpSocket->abort();
        break;
    default:
        mpSocket->disconnectFromHost();
        if (mpSocket->state() != QAbstractSocket::UnconnectedState)
        {
            // A peer that stops reading would keep the close waiting for ever.
            QTimer::singleShot(SOCKET_CLOSE_BOUND_MS, mpSocket,
                               [this, lpAlive = mpAlive]()
                               {
                                   if (*lpAlive &&
                                       mpSocket->state() != QAbstractSocket::UnconnectedState)
                                       mpSocket->abort();
                               });
        }
        break;
    }
    if (mpSocket->state() == QAbstractSocket::UnconnectedState)
        QueueClosed();
}

bool cTcpSocket::IsConnected() const
{
    return !mDisconnectAsked && mpSocket->state() == QAbstractSocket::ConnectedState;
}

int64_t cTcpSocket::GetBytesToWrite() const
{
    return mpSocket->bytesToWrite();
}

double cTcpSocket::GetLastActivity()
{
    int lQueued = 0;
    const qintptr lDescriptor = mpSocket->socketDescriptor();
    if (lDescriptor >= 0 && ioctl(static_cast<int>(lDescriptor), SIOCOUTQ, &lQueued) == 0)
    {
        if (mSystemQueued >= 0 && lQueued != mSystemQueued)
            mLastActivity = GetCurrentTime();
        mSystemQueued = lQueued;
    }
    return mLastActivity;
}

void cTcpSocket::OnSocketConnected()
{
    mpSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    mpSocket->setReadBufferSize(SOCKET_READ_PIECE);
    QueueReport(REPORT_OPENED);
}

void cTcpSocket::OnSocketReadyRead()
{
    while (mpSocket->bytesAvailable() > 0)
    {
        // All that is held, in one block when it fits: Qt then hands over its buffer uncopied.
        QByteArray lData = mpSocket->bytesAvailable() <= SOCKET_READ_PIECE
                               ? mpSocket->readAll()
                               : mpSocket->read(SOCKET_READ_PIECE);
        if (lData.isEmpty())
            break;
        mLastActivity = GetCurrentTime();
        if (!mDisconnectAsked)
            QueueReport(REPORT_DATA, std::move(lData));
    }
}

void cTcpSocket::OnSocketBytesWritten(int64_t zBytes)
{
    if (zBytes > 0)
        mLastActivity = GetCurrentTime();
    CompleteWrites(zBytes);
}

void cTcpSocket::OnSocketError()
{
    const char* lpText = DescribeSocketError(mpSocket->error());
    // Qt's own text comes translated already; it says what the system said.
    const QString lText =
        *lpText != '\0' ? QCoreApplication::translate("TcpSocket", lpText)
                        : QCoreApplication::translate("TcpSocket", "The connection failed: %1")
                              .arg(mpSocket->errorString());
    QueueReport(REPORT_ERROR, QByteArray(), lText.toStdString());
}

void cTcpSocket::OnSocketUnconnected()
{
    QueueClosed();
}

void cTcpSocket::CompleteWrites(int64_t zBytes)
{
    while (!mPendingWrites.empty())
    {
        int64_t& lrLeft = mPendingWrites.front();
        const int64_t lTaken = std::min(lrLeft, zBytes);
        lrLeft -= lTaken;
        zBytes -= lTaken;
        if (lrLeft > 0)
            break;
        mPendingWrites.pop_front();
        QueueReport(REPORT_SENT);
    }
}

void cTcpSocket::QueueReport(eReportKind zKind, QByteArray zData, std::string zText)
{
    // After Disconnect only the disconnected report is still told.
    if (mDisconnectAsked && zKind != REPORT_CLOSED)
        return;
    if (mClosedQueued)
    {
        // Qt tells the reason of a failed connect just after the state change that queued
        // the disconnected report; the reason still goes before it.
        if (zKind == REPORT_ERROR && !mClosedReported)
        {
            QB_ASSERT(!mReports.empty() && mReports.back().mKind == REPORT_CLOSED);
            mReports.insert(mReports.end() - 1, sReport{zKind, std::move(zData), std::move(zText)});
        }
        return;
    }
    mReports.push_back(sReport{zKind, std::move(zData), std::move(zText)});
    ScheduleDelivery();
}

void cTcpSocket::QueueClosed()
{
    if (mClosedQueued)
        return;
    QueueReport(REPORT_CLOSED);
    mClosedQueued = true;
}

void cTcpSocket::ScheduleDelivery()
{
    if (mDeliveryScheduled)
        return;
    mDeliveryScheduled = true;
    QMetaObject::invokeMethod(
        mpSocket,
        [this, lpAlive = mpAlive]()
        {
            if (*lpAlive)
                DeliverNext();
        },
        Qt::QueuedConnection);
}

void cTcpSocket::DeliverNext()
{
    mDeliveryScheduled = false;
    // A report queued before Disconnect is not told afterwards.
    while (!mReports.empty() && mDisconnectAsked && mReports.front().mKind != REPORT_CLOSED)
        mReports.pop_front();
    if (mReports.empty() || mClosedReported)
        return;
    const sReport lReport = std::move(mReports.front());
    mReports.pop_front();
    // One report per turn of the event loop: each comes through the loop on its own.
    if (!mReports.empty())
        ScheduleDelivery();

    switch (lReport.mKind)
    {
    case REPORT_OPENED:
        mrDelegate.OnConnectionOpened(this, mHost, mPort);
        break;
    case REPORT_DATA:
        mrDelegate.OnDataReceived(this, reinterpret_cast<const uint8_t*>(lReport.mData.constData()),
                                  static_cast<int32_t>(lReport.mData.size()));
        break;
    case REPORT_SENT:
        mrDelegate.OnDataSent(this);
        break;
    case REPORT_ERROR:
        mrDelegate.OnConnectionError(this, lReport.mText);
        break;
    case REPORT_CLOSED:
        mClosedReported = true;
        mrDelegate.OnConnectionClosed(this);
        break;
    }
}
