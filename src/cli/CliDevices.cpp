// SPDX-License-Identifier: GPL-3.0-or-later
// devices: what the discovery group hears, each device asked for its version.
#include "cli/CliCommands.h"
#include "cli/CliDiscovery.h"
#include "cli/CliExit.h"
#include "cli/CliSession.h"
#include "local/Translation.h"
#include "net/ConnectionLink.h"

namespace
{
// A device heard but not answering must not hold the list up for the whole connect bound.
const double CLI_VERSION_CONNECT_SECONDS = 2.0;

// The version a device's welcome gives; "" when it did not answer.
std::string AskVersion(const HostRecord& zrDevice)
{
    cConnectionLink lLink;
    cDeviceConnection& lrConnection = lLink.GetConnection();
    lrConnection.mAddress = zrDevice.hostValue;
    lrConnection.mPort = zrDevice.portValue;
    lrConnection.mWaitBounds.mConnectSeconds = CLI_VERSION_CONNECT_SECONDS;
    if (WasCliInterrupted() || !lLink.Connect())
        return "";
    const std::string lVersion = lLink.GetClient().mServerVersionText;
    lLink.Disconnect("");
    return lVersion;
}
} // namespace

int RunDevices(const sCliContext& zrContext)
{
    std::string lFailure;
    const std::vector<HostRecord> lDevices =
        DiscoverDevices(zrContext.mrOptions.mWaitSeconds, "", lFailure);
    if (!lFailure.empty())
    {
        zrContext.mrOutput.Error(lFailure);
        return CLI_EXIT_NO_DEVICE;
    }
    if (lDevices.empty() && !WasCliInterrupted())
    {
        zrContext.mrOutput.Error(TranslateFormat(
            "Cli", QT_TRANSLATE_NOOP("Cli", "no device was heard on the network within %g seconds"),
            zrContext.mrOptions.mWaitSeconds));
        return CLI_EXIT_NO_DEVICE;
    }
    for (const HostRecord& lrDevice : lDevices)
        zrContext.mrOutput.Device(lrDevice.nameValue, lrDevice.hostValue,
                                  static_cast<uint16_t>(lrDevice.portValue), AskVersion(lrDevice));
    return WasCliInterrupted() ? CLI_EXIT_INTERRUPTED : CLI_EXIT_DONE;
}
