// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <cstdint>
#include <netinet/in.h>
#include <string>

class cUdpSocket;

// Receives the reports of a cUdpSocket; they always arrive through the event loop.
class cUdpSocketDelegate
{
  public:
    virtual ~cUdpSocketDelegate() = default;
    // One received datagram and its sender (dotted-decimal IPv4). True takes it and uses up
    // the pending receive (ask for the next one from here); false drops the datagram and
    // keeps the same receive pending.
    virtual bool onUdpSocketDidReceiveData(cUdpSocket& zrSocket, const QByteArray& zData, long zTag,
                                           const std::string& zHost, uint16_t zPort) = 0;
};

// IPv4 UDP socket for multicast announcements. Datagrams leave in SendData itself, so no
// send is ever queued here. One that comes while no receive is pending is dropped.
class cUdpSocket
{
  public:
    explicit cUdpSocket(cUdpSocketDelegate* zpDelegate);
    cUdpSocket(const cUdpSocket&) = delete;
    cUdpSocket& operator=(const cUdpSocket&) = delete;

    // Every local IPv4 address, the port shared with other programs that bind it too.
    bool BindToPort(uint16_t zPort, std::string& zrError);
    // After a failed bind: another socket holds the port and does not share it.
    bool IsAddressInUse() const;
    // Joins on the default interface, on loopback and on every other up IPv4 multicast
    // interface. True when at least one join succeeded; otherwise zrError tells why not.
    bool JoinMulticastGroup(const std::string& zGroup, std::string& zrError);
    // The outcome is not reported.
    void SendData(const QByteArray& zData, const sockaddr_in& zrAddress, long zTag);
    // Asks for one report: the next datagram, however long it takes to come.
    void ReceiveWithTag(long zTag);
    // Nothing is queued for sending, so this closes now; a pending receive lapses.
    void CloseAfterSendingAndReceiving();
    // None stops every further report.
    void SetDelegate(cUdpSocketDelegate* zpDelegate);

  private:
    bool IsBound() const;
    void Deliver();
    void Report(const QNetworkDatagram& zrDatagram);

    QUdpSocket mSocket;
    cUdpSocketDelegate* mpDelegate;
    bool mReceivePending;
    long mReceiveTag;
};
