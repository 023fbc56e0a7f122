// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's link to the device, with no window: the same connect, stall, cancel and
// grace rules the window waits by, against the substitute device and a scripted one.
#include "net/ConnectionLink.h"
#include "engine/DeviceFolders.h"
#include "net/Clock.h"
#include "net/StopSignals.h"
#include "support/DeviceProcess.h"
#include "support/FileHelpers.h"
#include "support/ScriptedDevice.h"
#include "support/TestHome.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace
{
// Short bounds, in whole seconds as the texts show them.
constexpr double TEST_CONNECT_SECONDS = 1.0;
constexpr double TEST_STALL_SECONDS = 1.0;
// Each wait below ends within its bound, plus a generous margin for a busy machine.
constexpr double TEST_MARGIN_SECONDS = 5.0;

class ConnectionLinkTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        cDeviceConnection& lrConnection = mLink.GetConnection();
        lrConnection.mWaitBounds.mConnectSeconds = TEST_CONNECT_SECONDS;
        lrConnection.mWaitBounds.mStallSeconds = TEST_STALL_SECONDS;
        mRoot = MakeScratchFolder("root");
    }

    bool ConnectTo(const std::string& zAddress, uint16_t zPort)
    {
        mLink.GetConnection().mAddress = zAddress;
        mLink.GetConnection().mPort = zPort;
        return mLink.Connect();
    }

    bool ConnectToScripted(cScriptedDevice& zrDevice)
    {
        return ConnectTo(cScriptedDevice::GetAddress(), zrDevice.GetPort());
    }

    // Starts a listing of the top folder and waits for it as a batch does; the seconds it
    // took go to zrSeconds.
    int WaitForListing(double& zrSeconds)
    {
        EXPECT_EQ(mLink.GetClient().GetDirectory("", &mList), "");
        const double lStart = GetCurrentTime();
        int lCode = REPLY_WAITING;
        while (lCode == REPLY_WAITING)
            lCode = mLink.CheckForReply();
        zrSeconds = GetCurrentTime() - lStart;
        return lCode;
    }

    void TearDown() override { mLink.GetClient().ReleaseDirList(); }

    cConnectionLink mLink;
    std::string mRoot;
    cClientProtocol::cDeviceDirList mList;
};

TEST_F(ConnectionLinkTest, ConnectsWithTheWelcomeAndListsThroughTheEngine)
{
    WriteTestFile(mRoot + "/take.wav", std::string(1000, 'a'));
    cDeviceProcess lDevice;
    ASSERT_TRUE(lDevice.Start(mRoot, {"--name", "Desk Recorder"}));
    ASSERT_TRUE(ConnectTo(lDevice.GetAddress(), lDevice.GetPort()));
    EXPECT_TRUE(mLink.IsConnected());
    EXPECT_EQ(mLink.GetConnection().mDeviceName, "Desk Recorder");
    EXPECT_EQ(mLink.GetConnection().GetConnectFailure(), "");

    std::string lRefusal;
    ASSERT_EQ(ListDeviceFolder(mLink, "", mList, lRefusal, nullptr), REPLY_DONE);
    ASSERT_EQ(mList.mFile.size(), 1u);
    EXPECT_EQ(mList.mFile[0].mName, "take.wav");
    EXPECT_EQ(mList.mFile[0].mSize, 1000);

    mLink.Disconnect("");
    EXPECT_FALSE(mLink.IsConnected());
    EXPECT_EQ(mLink.GetClient().mState, cClientProtocol::FTS_IDLE);
}

// Every way a connect fails ends within the connect bound, closed, with the window's text.
TEST_F(ConnectionLinkTest, AConnectThatGetsNoWelcomeEndsAtTheBoundWithWhatToCheck)
{
    const std::string lAddress = "127.0.0.1";
    uint16_t lClosedPort = 0;
    {
        QTcpServer lServer;
        ASSERT_TRUE(lServer.listen(QHostAddress::LocalHost, 0));
        lClosedPort = lServer.serverPort();
    }
    cDeviceProcess lSilent;
    ASSERT_TRUE(lSilent.Start(mRoot, {"--no-welcome"}));
    cDeviceProcess lMalformed;
    ASSERT_TRUE(lMalformed.Start(mRoot, {"--bad-welcome"}));
    struct sCase
    {
        const char* mName;
        uint16_t mPort;
        std::string mFailure;
    } const lCases[] = {
        {"closed port", lClosedPort,
         "Could not connect to 127.0.0.1, port " + std::to_string(lClosedPort) +
             ". The device refused the connection: is its file server running?"},
        {"never greets", lSilent.GetPort(),
         "The device at 127.0.0.1 accepted the connection but did not greet within 1 s. "
         "Check that its file server is running and not busy with something else, or restart "
         "the device"},
        {"greets as something else", lMalformed.GetPort(),
         "The device at 127.0.0.1 answered, but not as a Quillbox device"},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mName);
        const double lStart = GetCurrentTime();
        EXPECT_FALSE(ConnectTo(lAddress, lrCase.mPort));
        EXPECT_LT(GetCurrentTime() - lStart, TEST_CONNECT_SECONDS + TEST_MARGIN_SECONDS);
        EXPECT_EQ(mLink.GetConnection().GetConnectFailure(), lrCase.mFailure);
        EXPECT_FALSE(mLink.IsConnected());
        EXPECT_EQ(mLink.GetClient().mState, cClientProtocol::FTS_IDLE);
    }
}

// A device that stops answering mid-reply fails the command once the stall bound passes, and
// the connection is closed: a batch moves on with the reason.
TEST_F(ConnectionLinkTest, AStalledReplyFailsAtTheStallBoundAndCloses)
{
    cScriptedDevice lDevice(
        [](const std::string&) {
            return cScriptedDevice::sReply{"<dir>Rights = \"cd-\"", 0, true};
        });
    ASSERT_TRUE(ConnectToScripted(lDevice));
    double lSeconds = 0;
    EXPECT_EQ(WaitForListing(lSeconds), REPLY_FAILED);
    EXPECT_GE(lSeconds, TEST_STALL_SECONDS - 0.2);
    EXPECT_LT(lSeconds, TEST_STALL_SECONDS + TEST_MARGIN_SECONDS);
    EXPECT_EQ(mLink.GetTransferFailure(),
              "The device has not answered for 1 s; the connection was closed");
    EXPECT_FALSE(mLink.IsConnected());
}

// A cancel ends the wait at once; the reply still gets its grace, which the cancel cannot
// cut short, and one that comes in leaves the connection usable.
TEST_F(ConnectionLinkTest, ACancelledListingStillTakesAReplyWithinTheGrace)
{
    cScriptedDevice lDevice(
        [](const std::string&) {
            return cScriptedDevice::sReply{"<dir>Rights = \"cd-\"</dir>", 1500};
        });
    ASSERT_TRUE(ConnectToScripted(lDevice));
    QTimer::singleShot(200, [this] { mLink.RequestCancel(); });
    double lSeconds = 0;
    EXPECT_EQ(WaitForListing(lSeconds), REPLY_CANCELLED);
    EXPECT_LT(lSeconds, 1.0);
    EXPECT_TRUE(mLink.IsCancelled());
    EXPECT_EQ(mLink.WaitForReply(), REPLY_DONE);
    EXPECT_TRUE(mLink.IsConnected());
    EXPECT_EQ(lDevice.GetConnectionCount(), 1);
}

// A reply that does not come within the grace is given up: the device may still be busy with
// it, so the connection is dropped; the user who stopped asked for no new one.
TEST_F(ConnectionLinkTest, AReplyMissingTheGraceDropsTheConnection)
{
    cScriptedDevice lDevice(
        [](const std::string&) {
            return cScriptedDevice::sReply{"", 0, true};
        });
    mLink.GetConnection().mWaitBounds.mStallSeconds = 60.0;
    ASSERT_TRUE(ConnectToScripted(lDevice));
    QTimer::singleShot(200, [this] { mLink.RequestCancel(); });
    std::string lRefusal;
    bool lReconnected = false;
    const double lStart = GetCurrentTime();
    EXPECT_EQ(ListDeviceFolder(mLink, "", mList, lRefusal, &lReconnected), REPLY_CANCELLED);
    const double lSeconds = GetCurrentTime() - lStart;
    EXPECT_GE(lSeconds, REPLY_GRACE_SECONDS);
    EXPECT_LT(lSeconds, REPLY_GRACE_SECONDS + TEST_MARGIN_SECONDS);
    EXPECT_TRUE(lReconnected);
    EXPECT_TRUE(mList.mFile.empty());
    EXPECT_FALSE(mLink.IsConnected());
    EXPECT_EQ(lDevice.GetConnectionCount(), 1);

    // Once the cancel is cleared, the link connects again.
    mLink.ClearCancel();
    EXPECT_TRUE(mLink.ConnectAgain());
    EXPECT_EQ(lDevice.GetConnectionCount(), 2);
}

// The command line's SIGINT reaches the wait through the stop signals' call on the event loop.
TEST_F(ConnectionLinkTest, SigintCancelsTheWaitUnderWay)
{
    cScriptedDevice lDevice(
        [](const std::string&) {
            return cScriptedDevice::sReply{"", 0, true};
        });
    mLink.GetConnection().mWaitBounds.mStallSeconds = 60.0;
    ASSERT_TRUE(ConnectToScripted(lDevice));
    cStopSignals lSignals([this] { mLink.RequestCancel(); });
    ASSERT_TRUE(lSignals.Install());
    QTimer::singleShot(200, [] { std::raise(SIGINT); });
    double lSeconds = 0;
    EXPECT_EQ(WaitForListing(lSeconds), REPLY_CANCELLED);
    EXPECT_LT(lSeconds, TEST_MARGIN_SECONDS);
    EXPECT_TRUE(mLink.IsConnected());
    mLink.Disconnect("");
}
} // namespace
