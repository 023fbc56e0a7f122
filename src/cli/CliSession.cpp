// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliSession.h"

#include "cli/CliDiscovery.h"
#include "cli/CliExit.h"
#include "local/Translation.h"
#include "net/ConnectionLink.h"
#include "settings/Settings.h"

namespace
{
// Connects one command to its device and turns the way the connection ended into an exit code. The
// constructor publishes its link in a file-wide pointer, through which InterruptCliSession cancels
// what is being awaited. A flag, never cleared here, keeps the interruption for a session built
// later, for the failure Open tells and for GetExitCode. There is one pointer, so one session at a
// time can be cancelled.
const char* const CLI_NO_DEVICE_CHOSEN_TEXT =
    QT_TRANSLATE_NOOP("Cli", "no device given: name one with --host or --device (the window "
                             "has not connected to one yet)");
const char* const CLI_DEVICE_NOT_FOUND_TEXT =
    QT_TRANSLATE_NOOP("Cli", "no device called \"%s\" was heard on the network within %s "
                             "seconds");

const char* const CLI_INTERRUPTED_TEXT = QT_TRANSLATE_NOOP("Cli", "interrupted");

bool gInterrupted = false;
cConnectionLink* gpActiveLink = nullptr;
} // namespace

// Defined here so that the header needs only a forward declaration and does not include the
// connection's own header.
class cCliConnection
{
  public:
    cConnectionLink mLink;
};

void InterruptCliSession()
{
    // The flag goes first: a wait that the cancel ends must already find it set, or Open would
    // tell a connect failure instead of the interruption.
    gInterrupted = true;
    if (gpActiveLink != nullptr)
        gpActiveLink->RequestCancel();
}

bool WasCliInterrupted()
{
    return gInterrupted;
}

cCliSession::cCliSession(const sCliOptions& zrOptions)
    : mrOptions(zrOptions), mpConnection(std::make_unique<cCliConnection>())
{
    // Published before the flag is read. An interruption that came earlier found no link to
    // cancel, so the constructor makes up for it.
    gpActiveLink = &mpConnection->mLink;
    if (gInterrupted)
        mpConnection->mLink.RequestCancel();
}

cCliSession::~cCliSession()
{
    // Cleared before the link goes away, so that a late Ctrl+C finds null and not a destroyed
    // link.
    gpActiveLink = nullptr;
    if (mpConnection->mLink.IsConnected())
        mpConnection->mLink.Disconnect("");
}

std::string cCliSession::Open()
{
    cDeviceConnection& lrConnection = mpConnection->mLink.GetConnection();
    // The port of the options holds for --host and for the saved address; a device found by name
    // replaces it with its own port below.
    lrConnection.mPort = mrOptions.mPort;
    if (!mrOptions.mHost.empty())
        lrConnection.mAddress = mrOptions.mHost;
    else if (!mrOptions.mDevice.empty())
    {
        std::string lFailure;
        // Only an exact name counts, and the first match is taken.
        for (const HostRecord& lrDevice :
             DiscoverDevices(mrOptions.mWaitSeconds, mrOptions.mDevice, lFailure))
            if (lrDevice.nameValue == mrOptions.mDevice)
            {
                lrConnection.mAddress = lrDevice.hostValue;
                lrConnection.mPort = lrDevice.portValue;
                break;
            }
        // A failure of the discovery itself is told before "not found". With %g a wait of 2.5 is
        // shown as 2.5 and one of 3.0 as 3.
        if (lrConnection.mAddress.empty())
            return !lFailure.empty()
                       ? lFailure
                       : TranslateNamed("Cli", CLI_DEVICE_NOT_FOUND_TEXT, mrOptions.mDevice,
                                        StringFormat("%g", mrOptions.mWaitSeconds));
    }
    else
    {
        // Read only: the window's file is never written from here.
        lrConnection.mAddress = cSettings::GetSaved().mRecentDeviceIP;
        if (lrConnection.mAddress.empty())
            return TranslateText("Cli", CLI_NO_DEVICE_CHOSEN_TEXT);
    }
    if (mpConnection->mLink.Connect())
        return "";
    if (gInterrupted)
        return TranslateText("Cli", CLI_INTERRUPTED_TEXT);
    return lrConnection.GetConnectFailure();
}

cDeviceLink& cCliSession::GetLink()
{
    return mpConnection->mLink;
}

std::string cCliSession::GetDeviceName() const
{
    return mpConnection->mLink.GetConnection().mDeviceName;
}

std::string cCliSession::GetDeviceAddress() const
{
    return mpConnection->mLink.GetConnection().mAddress;
}

int cCliSession::GetExitCode(bool zProblems, bool zAnythingDone) const
{
    if (gInterrupted)
        return CLI_EXIT_INTERRUPTED;
    // The socket's close may still be on its way: a socket or session error tells the loss
    // as well.
    const cConnectionLink& lrLink = mpConnection->mLink;
    // Either sign is enough: a link that is down, or an error left on a connection that still
    // looks open.
    const bool lLost =
        !lrLink.IsConnected() || !mpConnection->mLink.GetConnection().GetLastError().empty();
    // A loss after some files were done is not told as a missing device: zProblems alone then
    // decides the code. An interruption has already won over both.
    if (lLost && !zAnythingDone)
        return CLI_EXIT_NO_DEVICE;
    return zProblems ? CLI_EXIT_ITEMS : CLI_EXIT_DONE;
}
