// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include "DeviceLog.h"
#include "protocol/NetworkNumbers.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace
{
// Announces the device by UDP multicast. Start binds the socket, chooses the outgoing interface,
// builds the datagram once and sends it, then starts the timer, whose timeouts call Announce
// again. Announce works from the stored socket and datagram, so Start must have set up both before
// the timer runs.
const char* const ANNOUNCE_SERVICE = "FileServer";
} // namespace

cAnnouncer::cAnnouncer(QObject* zpParent) : QObject(zpParent)
{
    connect(&mTimer, &QTimer::timeout, this, &cAnnouncer::Announce);
}

// Sent out of the loopback interface the datagrams come from a loopback address (127.0.0.1
// unless bound to another), which a desktop program on this machine does not take for one of
// its own addresses.
std::string cAnnouncer::UseLoopback()
{
    for (const QNetworkInterface& lInterface : QNetworkInterface::allInterfaces())
        if (lInterface.flags().testFlag(QNetworkInterface::IsLoopBack) &&
            lInterface.flags().testFlag(QNetworkInterface::IsUp))
        {
            mSocket.setMulticastInterface(lInterface);
            return {};
        }
    return "no loopback interface is up";
}

std::string cAnnouncer::Start(eAnnounceMode zMode, const QHostAddress& zListenAddress,
                              const std::string& zName, uint16_t zPort, double zIntervalSeconds)
{
    if (zMode == ANNOUNCE_OFF)
        return {};
    // Other cases, an IPv6 loopback listen address among them, bind to the IPv4 wildcard, because
    // the discovery group is an IPv4 address.
    const QHostAddress lSource = zMode == ANNOUNCE_LOOPBACK && zListenAddress.isLoopback() &&
                                         zListenAddress.protocol() == QAbstractSocket::IPv4Protocol
                                     ? zListenAddress
                                     : QHostAddress(QHostAddress::AnyIPv4);
    // Port 0 lets the system pick the source port. The bind comes first because Qt applies the
    // multicast settings below to a socket that already exists.
    if (!mSocket.bind(lSource, 0))
        return "cannot bind the announcement socket: " + mSocket.errorString().toStdString();
    // A TTL of 1 keeps the datagrams from being forwarded by routers; the loopback option below
    // lets programs on this same machine hear them.
    mSocket.setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
    mSocket.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    if (zMode == ANNOUNCE_LOOPBACK)
    {
        const std::string lError = UseLoopback();
        if (!lError.empty())
            return lError;
    }
    mDatagram = QByteArray::fromStdString(zName + ":" + ANNOUNCE_SERVICE + ":" +
                                          std::to_string(zPort) + ";");
    Announce();
    // Rounded to whole milliseconds, so 0.25 s gives 250. A tiny interval such as 0.0001 s rounds
    // to 0 and is raised to 1, since a 0 ms timer would fire on every pass of the event loop.
    mTimer.start(static_cast<int>(std::max(1L, std::lround(zIntervalSeconds * 1000.0))));
    return {};
}

void cAnnouncer::Announce()
{
    const qint64 lSent =
        mSocket.writeDatagram(mDatagram, QHostAddress(DISCOVER_GROUP), DISCOVER_UDP_PORT);
    // A failed write returns -1 and so never matches the size. A full send clears the flag, so the
    // next outage is reported again.
    if (lSent == mDatagram.size())
        mReportedFailure = false;
    else if (!mReportedFailure)
    {
        // Said once per outage; the timer keeps trying.
        LogLine("announcement not sent: " + mSocket.errorString().toStdString());
        mReportedFailure = true;
    }
}
