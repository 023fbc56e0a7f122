// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeviceOptions.h"
#include "DeviceTree.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <string>

class cDeviceSession;

// Accepts connections and serves one at a time; a connection that arrives meanwhile
// waits (accepted by the system, not yet read) until the one before has ended.
class cDeviceServer : public QObject
{
    Q_OBJECT

  public:
    cDeviceServer(const cDeviceOptions& zrOptions, const cDeviceTree& zrTree,
                  QObject* zpParent = nullptr);

    // Empty text on success.
    std::string Listen(const QHostAddress& zAddress, uint16_t zPort);
    uint16_t GetPort() const;
    QHostAddress GetAddress() const;

  private:
    void ServeNext();
    void OnSessionFinished();

    const cDeviceOptions& mrOptions;
    const cDeviceTree& mrTree;
    QTcpServer mServer;
    cDeviceSession* mpSession = nullptr;
};
