// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeviceOptions.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

#include <string>

// Makes the device known to the discovery group 225.1.1.1:10245: one record
// "NAME:FileServer:PORT;" at start and then at every interval.
class cAnnouncer : public QObject
{
    Q_OBJECT

  public:
    explicit cAnnouncer(QObject* zpParent = nullptr);

    // Empty text on success; with ANNOUNCE_OFF nothing is sent at all. On loopback the
    // announcements come from zListenAddress when it is a loopback address of its own, so the
    // address a program hears is the one this device serves on.
    std::string Start(eAnnounceMode zMode, const QHostAddress& zListenAddress,
                      const std::string& zName, uint16_t zPort, double zIntervalSeconds);

  private:
    void Announce();
    std::string UseLoopback();

    QUdpSocket mSocket;
    QTimer mTimer;
    QByteArray mDatagram;
    bool mReportedFailure = false;
};
