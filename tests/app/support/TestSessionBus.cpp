// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSessionBus.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <cstdlib>

namespace
{
// Runs one dbus-daemon for the whole process, held with its address in two file-level variables.
// Start launches it and takes the address from the first line it prints; Stop ends it and clears
// both, so a later Start launches a new one.
const int BUS_START_MS = 5000;

QProcess* gpDaemon = nullptr;
QByteArray gAddress;
} // namespace

bool cTestSessionBus::Start()
{
    // A repeated call launches nothing: it answers whether the first one got an address.
    if (gpDaemon != nullptr)
        return !gAddress.isEmpty();
    const QString lDaemon = QStandardPaths::findExecutable("dbus-daemon");
    if (lDaemon.isEmpty())
        return false;
    gpDaemon = new QProcess;
    gpDaemon->start(lDaemon, {"--session", "--nofork", "--print-address=1"});
    if (!gpDaemon->waitForStarted() || !gpDaemon->waitForReadyRead(BUS_START_MS))
        return false;
    gAddress = gpDaemon->readLine().trimmed();
    setenv("DBUS_SESSION_BUS_ADDRESS", gAddress.constData(), 1);
    return !gAddress.isEmpty();
}

void cTestSessionBus::Stop()
{
    if (gpDaemon == nullptr)
        return;
    gpDaemon->terminate();
    gpDaemon->waitForFinished(BUS_START_MS);
    delete gpDaemon;
    gpDaemon = nullptr;
    gAddress.clear();
}

QByteArray cTestSessionBus::GetAddress()
{
    return gAddress;
}
