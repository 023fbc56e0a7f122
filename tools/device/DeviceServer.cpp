// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceServer.h"

#include "DeviceSession.h"

#include <QTcpSocket>

cDeviceServer::cDeviceServer(const cDeviceOptions& zrOptions, const cDeviceTree& zrTree,
                             QObject* zpParent)
    : QObject(zpParent), mrOptions(zrOptions), mrTree(zrTree)
{
    connect(&mServer, &QTcpServer::newConnection, this, &cDeviceServer::ServeNext);
}

std::string cDeviceServer::Listen(const QHostAddress& zAddress, uint16_t zPort)
{
    if (!mServer.listen(zAddress, zPort))
        return mServer.errorString().toStdString();
    return {};
}

uint16_t cDeviceServer::GetPort() const
{
    return mServer.serverPort();
}

QHostAddress cDeviceServer::GetAddress() const
{
    return mServer.serverAddress();
}

void cDeviceServer::ServeNext()
{
    if (mpSession || !mServer.hasPendingConnections())
        return;
    QTcpSocket* lpSocket = mServer.nextPendingConnection();
    // A download's length and a small body leave as two writes; with Nagle's rule the body
    // would wait for the client's delayed acknowledgement of the length (about 40 ms a file).
    lpSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    mpSession = new cDeviceSession(lpSocket, mrOptions, mrTree, this);
    connect(mpSession, &cDeviceSession::Finished, this, &cDeviceServer::OnSessionFinished);
    mpSession->Begin();
}

void cDeviceServer::OnSessionFinished()
{
    // The session may still be on the stack; it goes once the event loop has it back.
    mpSession->deleteLater();
    mpSession = nullptr;
    QMetaObject::invokeMethod(this, &cDeviceServer::ServeNext, Qt::QueuedConnection);
}
