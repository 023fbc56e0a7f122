// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/UdpSocket.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>

namespace
{
// Datagrams handled per turn of the event loop, so a flood cannot starve the window.
const int UDP_DELIVER_BATCH = 64;

bool HasIPv4Address(const QNetworkInterface& zrInterface)
{
    for (const QNetworkAddressEntry& lEntry : zrInterface.addressEntries())
        if (lEntry.ip().protocol() == QAbstractSocket::IPv4Protocol)
            return true;
    return false;
}

// Loopback carries no multicast flag on Linux, yet a device on this machine announces there.
bool IsJoinableInterface(const QNetworkInterface& zrInterface)
{
    const QNetworkInterface::InterfaceFlags lFlags = zrInterface.flags();
    if (!(lFlags & QNetworkInterface::IsUp) || !HasIPv4Address(zrInterface))
        return false;
    return (lFlags & QNetworkInterface::IsLoopBack) || (lFlags & QNetworkInterface::CanMulticast);
}

std::string ToDottedIPv4(const QHostAddress& zrAddress)
{
    bool lIsIPv4 = false;
    const quint32 lIPv4 = zrAddress.toIPv4Address(&lIsIPv4);
    return (lIsIPv4 ? QHostAddress(lIPv4) : zrAddress).toString().toStdString();
}
} // namespace

cUdpSocket::cUdpSocket(cUdpSocketDelegate* zpDelegate)
    : mpDelegate(zpDelegate), mReceivePending(false), mReceiveTag(0)
{
    QObject::connect(&mSocket, &QUdpSocket::readyRead, &mSocket, [this] { Deliver(); });
}

bool cUdpSocket::BindToPort(uint16_t zPort, std::string& zrError)
{
    if (mSocket.bind(QHostAddress::AnyIPv4, zPort,
                     QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
        return true;
    zrError = mSocket.errorString().toStdString();
    return false;
}

bool cUdpSocket::IsAddressInUse() const
{
    return mSocket.error() == QAbstractSocket::AddressInUseError;
}

bool cUdpSocket::JoinMulticastGroup(const std::string& zGroup, std::string& zrError)
{
    const QHostAddress lGroup(QString::fromStdString(zGroup));
    bool lJoined = mSocket.joinMulticastGroup(lGroup);
    std::string lFirstError = lJoined ? "" : mSocket.errorString().toStdString();
    // The default interface is one of these too: joining it twice fails harmlessly.
    for (const QNetworkInterface& lInterface : QNetworkInterface::allInterfaces())
    {
        if (!IsJoinableInterface(lInterface))
            continue;
        if (mSocket.joinMulticastGroup(lGroup, lInterface))
            lJoined = true;
        else if (lFirstError.empty())
            lFirstError = mSocket.errorString().toStdString();
    }
    if (!lJoined)
        zrError =
            lFirstError.empty()
                ? QCoreApplication::translate("UdpSocket", "no interface to join on").toStdString()
                : lFirstError;
    return lJoined;
}

void cUdpSocket::SendData(const QByteArray& zData, const sockaddr_in& zrAddress, long)
{
    const QHostAddress lAddress(reinterpret_cast<const sockaddr*>(&zrAddress));
    mSocket.writeDatagram(zData, lAddress, ntohs(zrAddress.sin_port));
}

void cUdpSocket::ReceiveWithTag(long zTag)
{
    mReceivePending = true;
    mReceiveTag = zTag;
}

void cUdpSocket::CloseAfterSendingAndReceiving()
{
    mReceivePending = false;
    mSocket.close();
}

bool cUdpSocket::IsBound() const
{
    return mSocket.state() == QAbstractSocket::BoundState;
}

void cUdpSocket::SetDelegate(cUdpSocketDelegate* zpDelegate)
{
    mpDelegate = zpDelegate;
}

// Reads happen only here, in the socket's own read report. A read anywhere else can leave Qt
// a later report that finds nothing to read, and after such a one Qt reports nothing more.
void cUdpSocket::Deliver()
{
    for (int i = 0; i < UDP_DELIVER_BATCH && IsBound() && mSocket.hasPendingDatagrams(); ++i)
    {
        const QNetworkDatagram lDatagram = mSocket.receiveDatagram();
        if (!lDatagram.isValid())
            return;
        if (mReceivePending && mpDelegate != nullptr)
            Report(lDatagram);
    }
}

void cUdpSocket::Report(const QNetworkDatagram& zrDatagram)
{
    const long lTag = mReceiveTag;
    mReceivePending = false;
    const bool lTaken = mpDelegate->onUdpSocketDidReceiveData(
        *this, zrDatagram.data(), lTag, ToDottedIPv4(zrDatagram.senderAddress()),
        static_cast<uint16_t>(zrDatagram.senderPort()));
    if (!lTaken)
        mReceivePending = true;
}
