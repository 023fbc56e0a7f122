// SPDX-License-Identifier: GPL-3.0-or-later
#include "discovery/Discover.h"
#include "net/Clock.h"
#include "net/Log.h"
#include "support/DeviceProcess.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QTest>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>
#include <vector>

// Real sockets on the discovery port: these cases run one at a time (ctest resource lock).
namespace
{
const QHostAddress TEST_GROUP{QString(DISCOVER_GROUP)};
const int TEST_WAIT_MS = 10000;
// The test's own announcements come from here, apart from the devices on 127.0.0.1.
const char* const TEST_SENDER_ADDRESS = "127.0.0.95";

bool WaitFor(const std::function<bool()>& zCondition, int zTimeoutMs = TEST_WAIT_MS)
{
    const double lDeadline = GetCurrentTime() + zTimeoutMs / 1000.0;
    while (!zCondition())
    {
        if (GetCurrentTime() > lDeadline)
            return false;
        QTest::qWait(10);
    }
    return true;
}

const HostRecord* FindHost(const std::vector<HostRecord>& zrList, const std::string& zHost)
{
    for (const HostRecord& lRecord : zrList)
        if (lRecord.hostValue == zHost)
            return &lRecord;
    return nullptr;
}

// Announces the way a device on this machine does: from a loopback address, out of the
// loopback interface.
class cLoopbackSender
{
  public:
    bool Open()
    {
        for (const QNetworkInterface& lInterface : QNetworkInterface::allInterfaces())
            if (lInterface.flags() & QNetworkInterface::IsLoopBack)
            {
                if (!mSocket.bind(QHostAddress(TEST_SENDER_ADDRESS), 0))
                    return false;
                mSocket.setMulticastInterface(lInterface);
                return true;
            }
        return false;
    }
    void Send(const QByteArray& zPayload)
    {
        mSocket.writeDatagram(zPayload, TEST_GROUP, DISCOVER_UDP_PORT);
    }

  private:
    QUdpSocket mSocket;
};

// A network namespace joined to this one by a veth pair: a second machine on a link of its own,
// not the default interface's. Set up with iproute2, which needs root.
class cFarNetwork
{
  public:
    cFarNetwork()
        : mName("qbdisc" + std::to_string(getpid())),
          mNearLink("qbd" + std::to_string(getpid()) + "n"),
          mFarLink("qbd" + std::to_string(getpid()) + "f"),
          mSubnet("10.213." + std::to_string(getpid() % 200 + 20) + ".")
    {
    }
    ~cFarNetwork()
    {
        // Deleting the namespace deletes the pair; the near end is left only when moving the
        // far end failed.
        Run({"netns", "del", mName});
        if (Run({"link", "show", mNearLink}, true))
            Run({"link", "del", mNearLink});
    }

    bool Create()
    {
        return Run({"netns", "add", mName}) &&
               Run({"link", "add", mNearLink, "type", "veth", "peer", "name", mFarLink}) &&
               Run({"link", "set", mFarLink, "netns", mName}) &&
               Run({"addr", "add", GetNearAddress() + "/24", "dev", mNearLink}) &&
               Run({"link", "set", mNearLink, "up"}) &&
               Run({"-n", mName, "addr", "add", GetFarAddress() + "/24", "dev", mFarLink}) &&
               Run({"-n", mName, "link", "set", mFarLink, "up"}) &&
               Run({"-n", mName, "link", "set", "lo", "up"}) &&
               Run({"-n", mName, "route", "add", "default", "via", GetNearAddress()});
    }
    std::string GetNearAddress() const { return mSubnet + "1"; }
    std::string GetFarAddress() const { return mSubnet + "2"; }
    const std::string& GetName() const { return mName; }

  private:
    static bool Run(const std::vector<std::string>& zrArgs, bool zQuiet = false)
    {
        QStringList lArgs;
        for (const std::string& lArg : zrArgs)
            lArgs << QString::fromStdString(lArg);
        QProcess lIp;
        if (!zQuiet)
            lIp.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        lIp.start("ip", lArgs);
        return lIp.waitForFinished(10000) && lIp.exitStatus() == QProcess::NormalExit &&
               lIp.exitCode() == 0;
    }

    std::string mName, mNearLink, mFarLink, mSubnet;
};

class DiscoverNetworkTest : public testing::Test
{
  protected:
    // The steady clock, moved on by the test when it needs time to pass.
    void StartDiscover()
    {
        mpDiscover = Discover::initWithType(DISCOVER_TYPE_DESKTOP, 10241,
                                            [this] { return GetCurrentTime() + mClockOffset; });
        ASSERT_TRUE(mpDiscover);
        ASSERT_TRUE(mpDiscover->connectSocket());
    }

    // Datagrams are handled in the order they came: once a later one is listed, every
    // earlier one has been handled.
    void SendMarkerAndWait(const std::string& zName)
    {
        mSender.Send(QByteArray::fromStdString(zName + ":FileServer:1;"));
        ASSERT_TRUE(WaitFor(
            [&]
            {
                const HostRecord* lpHost =
                    FindHost(mpDiscover->GetDeviceList(), TEST_SENDER_ADDRESS);
                return lpHost != nullptr && lpHost->nameValue == zName;
            }))
            << "marker " << zName << " was not listed";
    }

    void SetUp() override
    {
        // Some cases look at the lines it writes.
        QLoggingCategory::setFilterRules(QString::fromLatin1(LOG_CATEGORY_NAME) + "=true");
        ASSERT_TRUE(mSender.Open());
    }

    double mClockOffset = 0;
    cLoopbackSender mSender;
    std::unique_ptr<Discover> mpDiscover;
};

// Every device on this machine announces from 127.0.0.1, so another one running beside the test
// shares the record; the checks hold all the same.
TEST_F(DiscoverNetworkTest, LoopbackDeviceIsListedAndDroppedWhenSilent)
{
    cDeviceProcess lDevice;
    ASSERT_TRUE(lDevice.Start(
        MakeScratchFolder("device-root"),
        {"--announce", "loopback", "--announce-interval", "1", "--name", "Shelf Device"}));
    StartDiscover();
    auto lIsOurs = [&]
    {
        const HostRecord* lpHost = FindHost(mpDiscover->GetDeviceList(), "127.0.0.1");
        return lpHost != nullptr && lpHost->nameValue == "Shelf Device" &&
               lpHost->portValue == lDevice.GetPort();
    };
    ASSERT_TRUE(WaitFor(lIsOurs)) << "the device on loopback was not listed";

    lDevice.Stop();
    SendMarkerAndWait("after-stop");
    mClockOffset += DISCOVER_EXPIRY_SECONDS + 1;
    testing::internal::CaptureStderr();
    mpDiscover->sendString();
    const std::string lLog = testing::internal::GetCapturedStderr();
    EXPECT_NE(lLog.find("Discover - Removing device host: "), std::string::npos) << lLog;
    EXPECT_EQ(FindHost(mpDiscover->GetDeviceList(), "127.0.0.1"), nullptr);
    // Silent for good: nothing of it comes back within two of its intervals.
    EXPECT_FALSE(WaitFor(lIsOurs, 2500));
}

TEST_F(DiscoverNetworkTest, OwnAnnouncementGoesOutAndIsNotTaken)
{
    QUdpSocket lListener;
    ASSERT_TRUE(lListener.bind(QHostAddress::AnyIPv4, DISCOVER_UDP_PORT,
                               QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
    if (!lListener.joinMulticastGroup(TEST_GROUP))
        GTEST_SKIP() << "no default multicast interface: " << lListener.errorString().toStdString();
    testing::internal::CaptureStderr();
    StartDiscover();
    if (mpDiscover->GetLocalIPs().empty())
    {
        testing::internal::GetCapturedStderr();
        GTEST_SKIP() << "this machine has no IPv4 address besides loopback";
    }

    bool lHeardOwn = false;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            while (lListener.hasPendingDatagrams())
            {
                const QNetworkDatagram lDatagram = lListener.receiveDatagram();
                const std::string lSender = lDatagram.senderAddress().toString().toStdString();
                lHeardOwn = lHeardOwn || (lDatagram.data() == "mac:ReziviZuzori:10241;" &&
                                          mpDiscover->GetLocalIPs().count(lSender) != 0);
            }
            return lHeardOwn;
        }));
    SendMarkerAndWait("marker");
    const std::string lLog = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lLog.find("New desktop host"), std::string::npos) << lLog;
}

TEST_F(DiscoverNetworkTest, ReceivingGoesOnAfterBadDatagrams)
{
    StartDiscover();
    QByteArray lNoise(65000, '\0');
    for (int i = 0; i < lNoise.size(); ++i)
        lNoise[i] = static_cast<char>((i * 7919) >> 3);
    const QByteArray lBadPayloads[] = {QByteArray(),           ";",
                                       QByteArray(65000, ';'), lNoise,
                                       "\xFF:FileServer:1;",   "Phone:FileServer:10240"};
    int lRound = 0;
    for (const QByteArray& lPayload : lBadPayloads)
    {
        mSender.Send(lPayload);
        SendMarkerAndWait("good" + std::to_string(lRound++));
    }
}
TEST_F(DiscoverNetworkTest, DeviceOnAnotherLinkIsListed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "network namespaces need root";
    cFarNetwork lNetwork;
    if (!lNetwork.Create())
        GTEST_SKIP() << "ip netns is not available here";
    // Discover joins the group on the interfaces that are up when it starts.
    StartDiscover();
    EXPECT_EQ(mpDiscover->GetLocalIPs().count(lNetwork.GetNearAddress()), 1u);

    QProcess lDevice;
    lDevice.start("ip", {"netns", "exec", QString::fromStdString(lNetwork.GetName()),
                         QUILLBOX_DEVICE_PATH, "--root",
                         QString::fromStdString(MakeScratchFolder("far-root")), "--listen",
                         QString::fromStdString(lNetwork.GetFarAddress()), "--port", "0",
                         "--announce", "lan", "--announce-interval", "1", "--name", "Far Device"});
    ASSERT_TRUE(lDevice.waitForStarted(10000));
    const bool lListed =
        WaitFor([&] { return FindHost(mpDiscover->GetDeviceList(), lNetwork.GetFarAddress()); });
    lDevice.terminate();
    lDevice.waitForFinished(5000);
    ASSERT_TRUE(lListed) << lDevice.readAllStandardError().toStdString();
    EXPECT_EQ(FindHost(mpDiscover->GetDeviceList(), lNetwork.GetFarAddress())->nameValue,
              "Far Device");
}
} // namespace
