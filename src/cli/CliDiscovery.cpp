// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliDiscovery.h"

#include "cli/CliSession.h"
#include "discovery/Discover.h"
#include "net/Clock.h"
#include "protocol/NetworkNumbers.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace
{
// How often the wait looks at the clock and the list between datagrams.
const int CLI_DISCOVERY_TICK_MS = 50;

bool HasName(const std::vector<HostRecord>& zrDevices, const std::string& zName)
{
    return std::any_of(zrDevices.begin(), zrDevices.end(),
                       [&zName](const HostRecord& zrDevice)
                       { return zrDevice.nameValue == zName; });
}
} // namespace

std::vector<HostRecord> DiscoverDevices(double zSeconds, const std::string& zName,
                                        std::string& zrFailure)
{
    std::unique_ptr<Discover> lpDiscover =
        Discover::initWithType(DISCOVER_TYPE_DESKTOP, DESKTOP_DISCOVERY_PORT);
    if (lpDiscover == nullptr || !lpDiscover->connectSocket())
    {
        zrFailure = lpDiscover == nullptr ? std::string() : lpDiscover->GetFailure();
        return {};
    }
    // Nothing is connected to this timer: its ticks only wake processEvents below. Without them a
    // quiet network would leave the loop asleep past lEnd, or after Ctrl+C.
    QTimer lTick;
    lTick.start(CLI_DISCOVERY_TICK_MS);
    const double lEnd = GetCurrentTime() + zSeconds;
    // The conditions are looked at again after each batch of events, so the wait can run over
    // zSeconds by about one tick. With an empty zName it lasts the full time.
    while (GetCurrentTime() < lEnd && !WasCliInterrupted() &&
           (zName.empty() || !HasName(lpDiscover->GetDeviceList(), zName)))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Copied before the socket is closed, so the result does not depend on what disconnecting does
    // to the list.
    std::vector<HostRecord> lDevices = lpDiscover->GetDeviceList();
    lpDiscover->disconnectSocket();
    return lDevices;
}
