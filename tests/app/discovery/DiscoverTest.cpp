// SPDX-License-Identifier: GPL-3.0-or-later
#include "discovery/Discover.h"
#include "net/Log.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// The handler and the expiry, driven directly with a clock of the test's own.
class DiscoverHandlerTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The lines it writes are what some cases look at.
        QLoggingCategory::setFilterRules(QString::fromLatin1(LOG_CATEGORY_NAME) + "=true");
        mpDiscover = Discover::initWithType(DISCOVER_TYPE_DESKTOP, 10241, [this] { return mNow; });
        ASSERT_TRUE(mpDiscover);
    }

    // The handler's answer; the log lines written meanwhile go to mLog.
    bool Receive(const std::string& zPayload, const std::string& zHost)
    {
        testing::internal::CaptureStderr();
        const bool lTaken = mpDiscover->onUdpSocketDidReceiveData(
            mSocket, QByteArray::fromStdString(zPayload), 0, zHost, 10245);
        mLog = testing::internal::GetCapturedStderr();
        return lTaken;
    }

    void Tick()
    {
        testing::internal::CaptureStderr();
        mpDiscover->sendString();
        mLog = testing::internal::GetCapturedStderr();
    }

    // Steps that binary fractions hold exactly, so "exactly ten seconds" is exact.
    void Advance(double zSeconds) { mNow += zSeconds; }

    const std::vector<HostRecord>& Devices() const { return mpDiscover->GetDeviceList(); }

    double mNow = 3600;
    // Never bound: the handler asks it for the next receive, which is all it needs here.
    cUdpSocket mSocket{nullptr};
    std::unique_ptr<Discover> mpDiscover;
    std::string mLog;
};

TEST(DiscoverCreate, OnlyTypesOneAndTwoGiveAnObject)
{
    EXPECT_TRUE(Discover::initWithType(DISCOVER_TYPE_DESKTOP, 10241));
    EXPECT_TRUE(Discover::initWithType(DISCOVER_TYPE_DEVICE, 10240));
    EXPECT_FALSE(Discover::initWithType(0, 10241));
    EXPECT_FALSE(Discover::initWithType(3, 10241));
}

TEST_F(DiscoverHandlerTest, NewDeviceIsListedAndLaterRefreshedInPlace)
{
    EXPECT_TRUE(Receive("Phone:FileServer:10240;", "192.168.1.5"));
    ASSERT_EQ(Devices().size(), 1u);
    EXPECT_EQ(Devices()[0].hostValue, "192.168.1.5");
    EXPECT_EQ(Devices()[0].nameValue, "Phone");
    EXPECT_EQ(Devices()[0].portValue, 10240);
    EXPECT_EQ(Devices()[0].dateValue, mNow);
    EXPECT_EQ(mLog, "New device host: 192.168.1.5\n");

    Advance(3);
    EXPECT_TRUE(Receive("Phone:FileServer:10240;", "192.168.1.5"));
    ASSERT_EQ(Devices().size(), 1u);
    EXPECT_EQ(Devices()[0].dateValue, mNow);
    EXPECT_EQ(mLog, "");
}

TEST_F(DiscoverHandlerTest, RefreshTakesTheNewNameAndPortAndKeepsTheOrder)
{
    for (const char* lpHost : {"10.0.0.1", "10.0.0.2", "10.0.0.3"})
        Receive("Phone:FileServer:10240;", lpHost);
    Receive("Renamed:FileServer:4000;", "10.0.0.2");
    ASSERT_EQ(Devices().size(), 3u);
    EXPECT_EQ(Devices()[1].hostValue, "10.0.0.2");
    EXPECT_EQ(Devices()[1].nameValue, "Renamed");
    EXPECT_EQ(Devices()[1].portValue, 4000);
    EXPECT_EQ(Devices()[2].hostValue, "10.0.0.3");
}

TEST_F(DiscoverHandlerTest, RecordsOfOneDatagramAreFiledUnderItsSender)
{
    Receive("a:FileServer:1;b:ReziviZuzori:2;", "10.0.0.9");
    ASSERT_EQ(Devices().size(), 1u);
    EXPECT_EQ(Devices()[0].hostValue, "10.0.0.9");
    EXPECT_EQ(Devices()[0].nameValue, "a");
    EXPECT_EQ(mLog, "New device host: 10.0.0.9\nNew desktop host: 10.0.0.9\n");

    Receive("first:FileServer:1;second:FileServer:2;", "10.0.0.8");
    ASSERT_EQ(Devices().size(), 2u);
    EXPECT_EQ(Devices()[1].nameValue, "second");
    EXPECT_EQ(Devices()[1].portValue, 2);
}

TEST_F(DiscoverHandlerTest, UnknownServiceTypeIsLoggedAndDropped)
{
    EXPECT_TRUE(Receive("Phone:Printer:1;", "10.0.0.4"));
    EXPECT_EQ(mLog, "Unknown option name received: Printer\n");
    EXPECT_TRUE(Devices().empty());
}

TEST_F(DiscoverHandlerTest, OwnAddressesAreNotTakenButLoopbackIs)
{
    EXPECT_EQ(mpDiscover->GetLocalIPs().count("127.0.0.1"), 0u);
    EXPECT_TRUE(Receive("Local:FileServer:10240;", "127.0.0.1"));
    EXPECT_EQ(Devices().size(), 1u);
    if (mpDiscover->GetLocalIPs().empty())
        GTEST_SKIP() << "this machine has no IPv4 address besides loopback";
    EXPECT_FALSE(Receive("mac:ReziviZuzori:10241;", *mpDiscover->GetLocalIPs().begin()));
    EXPECT_FALSE(Receive("Self:FileServer:10240;", *mpDiscover->GetLocalIPs().begin()));
    EXPECT_EQ(Devices().size(), 1u);
    EXPECT_EQ(mLog, "");
}

TEST_F(DiscoverHandlerTest, BadPayloadsLeaveTheListsAloneAndAreStillTaken)
{
    Receive("Phone:FileServer:10240;", "10.0.0.1");
    const std::string lBadPayloads[] = {"",
                                        ";",
                                        ":;:",
                                        "Phone:FileServer:10240",
                                        "\xFF\xFE\x00\x01:FileServer:1;",
                                        std::string(65507, ';'),
                                        std::string(65507, '\xC3'),
                                        std::string(65507, 'x')};
    for (const std::string& lPayload : lBadPayloads)
    {
        EXPECT_TRUE(Receive(lPayload, "10.0.0.2"));
        EXPECT_EQ(mLog, "");
    }
    ASSERT_EQ(Devices().size(), 1u);
    EXPECT_EQ(Devices()[0].nameValue, "Phone");
    EXPECT_TRUE(Receive("Tablet:FileServer:10240;", "10.0.0.2"));
    EXPECT_EQ(Devices().size(), 2u);
}

TEST_F(DiscoverHandlerTest, HostsSilentForMoreThanTenSecondsGoAtTheNextTick)
{
    Receive("Phone:FileServer:10240;", "10.0.0.1");
    Receive("Mac:ReziviZuzori:10241;", "10.0.0.1");
    Advance(0.75);
    Receive("Tablet:FileServer:10240;", "10.0.0.2");
    Advance(9.75);
    Tick();
    EXPECT_EQ(mLog,
              "Discover - Removing desktop host: Mac\nDiscover - Removing device host: Phone\n");
    ASSERT_EQ(Devices().size(), 1u);
    EXPECT_EQ(Devices()[0].nameValue, "Tablet");

    // Exactly ten seconds is not enough.
    Advance(0.25);
    Tick();
    EXPECT_EQ(Devices().size(), 1u);
    Advance(0.125);
    Tick();
    EXPECT_TRUE(Devices().empty());
    EXPECT_EQ(mLog, "Discover - Removing device host: Tablet\n");
}

// A flood of records keeps the log to a few lines a second for each kind of line, and the
// next tick tells how many were left out; a quiet second lets lines through again.
TEST_F(DiscoverHandlerTest, FloodsOfRecordsLogAFewLinesAndCountTheRest)
{
    std::string lFlood;
    for (int i = 0; i < 2000; ++i)
        lFlood += "x:Printer:1;";
    std::string lLog;
    for (int i = 0; i < 10; ++i)
    {
        Receive(lFlood, "10.0.0.9");
        lLog += mLog;
        Receive("d" + std::to_string(i) + ":FileServer:1;", "10.2.0." + std::to_string(i));
        lLog += mLog;
    }
    EXPECT_EQ(Devices().size(), 10u);
    EXPECT_EQ(std::count(lLog.begin(), lLog.end(), '\n'), 2 * cLogThrottle::LOG_LINES_PER_SECOND);
    EXPECT_NE(lLog.find("Unknown option name received: Printer\n"), std::string::npos);
    EXPECT_NE(lLog.find("New device host: 10.2.0.4\n"), std::string::npos);
    EXPECT_EQ(lLog.find("New device host: 10.2.0.5\n"), std::string::npos);

    Advance(0.5);
    Tick();
    EXPECT_EQ(mLog, "5 more lines \"New device host\" left out\n"
                    "19995 more lines \"Unknown option name received\" left out\n");
    Tick();
    EXPECT_EQ(mLog, "");

    Advance(0.5);
    Receive("x:Printer:1;y:Printer:2;", "10.0.0.9");
    EXPECT_EQ(mLog,
              "Unknown option name received: Printer\nUnknown option name received: Printer\n");
}

// The dialog's list follows these calls: one for each change a user could see, none for a
// device that only repeats itself or for a desktop program.
TEST_F(DiscoverHandlerTest, ListenerHearsOfDevicesThatComeChangeAndGo)
{
    int lCalls = 0;
    mpDiscover->SetDeviceListListener([&] { ++lCalls; });
    Receive("Phone:FileServer:10240;Tab:FileServer:1;", "10.0.0.1");
    EXPECT_EQ(lCalls, 1);
    Receive("Tab:FileServer:1;", "10.0.0.1");
    Receive("Mac:ReziviZuzori:10241;", "10.0.0.2");
    Receive("Phone:Printer:1;", "10.0.0.3");
    Tick();
    EXPECT_EQ(lCalls, 1);
    Receive("Tab:FileServer:2;", "10.0.0.1");
    EXPECT_EQ(lCalls, 2);
    Receive("Tablet:FileServer:2;", "10.0.0.1");
    EXPECT_EQ(lCalls, 3);
    Advance(DISCOVER_EXPIRY_SECONDS + 1);
    Tick();
    EXPECT_TRUE(Devices().empty());
    EXPECT_EQ(lCalls, 4);

    mpDiscover->SetDeviceListListener(nullptr);
    Receive("Phone:FileServer:10240;", "10.0.0.1");
    EXPECT_EQ(lCalls, 4);
}

TEST_F(DiscoverHandlerTest, LongNamesAreKeptCutAtACharacter)
{
    std::string lName = "\u00e9" + std::string(60000, 'p');
    EXPECT_TRUE(Receive(lName + ":FileServer:10240;", "10.0.0.3"));
    ASSERT_EQ(Devices().size(), 1u);
    EXPECT_EQ(Devices()[0].nameValue, lName.substr(0, 255));
    lName = std::string(254, 'q') + "\u20ac";
    EXPECT_TRUE(Receive(lName + ":FileServer:10240;", "10.0.0.3"));
    EXPECT_EQ(Devices()[0].nameValue, std::string(254, 'q'));
}

std::string FloodHost(size_t zIndex)
{
    return "10.1." + std::to_string(zIndex / 256) + "." + std::to_string(zIndex % 256);
}

// A full list takes a new sender in the place of the one heard least recently; the hosts it
// holds are refreshed in place, and the other list is apart.
TEST_F(DiscoverHandlerTest, FullListTakesANewSenderInPlaceOfTheStalest)
{
    for (size_t i = 0; i < DISCOVER_MAX_HOSTS; ++i)
    {
        Receive("d" + std::to_string(i) + ":FileServer:1;", FloodHost(i));
        Advance(0.001953125);
    }
    ASSERT_EQ(Devices().size(), DISCOVER_MAX_HOSTS);
    Advance(1);
    Receive("Kept:FileServer:2;Desk:ReziviZuzori:3;", FloodHost(0));
    EXPECT_EQ(Devices()[0].nameValue, "Kept");
    EXPECT_EQ(mLog, "New desktop host: " + FloodHost(0) + "\n");

    int lCalls = 0;
    mpDiscover->SetDeviceListListener([&] { ++lCalls; });
    EXPECT_TRUE(Receive("Late:FileServer:1;", FloodHost(DISCOVER_MAX_HOSTS)));
    ASSERT_EQ(Devices().size(), DISCOVER_MAX_HOSTS);
    EXPECT_EQ(lCalls, 1);
    EXPECT_NE(mLog.find("Discover - Dropping device host for room: d1\n"), std::string::npos);
    EXPECT_NE(mLog.find("New device host: " + FloodHost(DISCOVER_MAX_HOSTS) + "\n"),
              std::string::npos);
    EXPECT_EQ(Devices()[0].nameValue, "Kept");
    EXPECT_EQ(Devices()[1].nameValue, "d2");
    EXPECT_EQ(Devices().back().nameValue, "Late");

    // All but the refreshed ones expire in one tick.
    Advance(DISCOVER_EXPIRY_SECONDS);
    Tick();
    ASSERT_EQ(Devices().size(), 2u);
    EXPECT_EQ(Devices()[0].nameValue, "Kept");
}

// A thousand senders announcing over and over never push out the device the user chose, nor
// a device that is silent for a moment: it is there after every datagram of the flood.
TEST_F(DiscoverHandlerTest, FloodNeverPushesOutTheKeptHost)
{
    const std::string lKept = "192.168.1.5";
    mpDiscover->SetKeptHost(lKept);
    for (size_t i = 0; i < DISCOVER_MAX_HOSTS; ++i)
        Receive("fake:FileServer:10240;", FloodHost(i));
    Receive("Recorder:FileServer:10240;", lKept);
    const auto lIsListed = [&]
    {
        return std::any_of(Devices().begin(), Devices().end(),
                           [&](const HostRecord& zrRecord) { return zrRecord.hostValue == lKept; });
    };
    ASSERT_TRUE(lIsListed());
    for (int lRound = 0; lRound < 3; ++lRound)
    {
        for (size_t i = 0; i < 1000; ++i)
        {
            Receive("Recorder:FileServer:10240;", FloodHost(i));
            Advance(0.00390625);
            ASSERT_TRUE(lIsListed()) << "round " << lRound << ", sender " << i;
        }
        EXPECT_EQ(Devices().size(), DISCOVER_MAX_HOSTS);
        Receive("Recorder:FileServer:10240;", lKept);
    }
    // Kept only while it announces: once silent it goes as any other host.
    Advance(DISCOVER_EXPIRY_SECONDS + 0.5);
    Tick();
    EXPECT_FALSE(lIsListed());

    // Without a kept host the same flood takes its place.
    mpDiscover->SetKeptHost("");
    Receive("Recorder:FileServer:10240;", lKept);
    for (size_t i = 0; i < 1000; ++i)
    {
        Advance(0.00390625);
        Receive("fake:FileServer:10240;", FloodHost(i));
    }
    EXPECT_FALSE(lIsListed());
}
} // namespace
