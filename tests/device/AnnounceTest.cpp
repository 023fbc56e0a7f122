// SPDX-License-Identifier: GPL-3.0-or-later
// Announcements to the discovery group, heard the way a desktop program on this machine
// hears them: joined to 225.1.1.1 on the loopback interface.
#include "support/DeviceProcess.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// A listener joined to the discovery group records what a real device process announces, and the
// tests check the text, the sender's address and the silence when announcing is off. Each test
// joins the group first and starts the device afterwards, so that early announcements are not
// missed. Collect then gathers datagrams for a fixed time and keeps those carrying the device's
// name, each paired with the address it came from. The names differ between tests, which keeps
// other traffic in the group out of the results.
struct cDatagram
{
    std::string mPayload;
    std::string mSender;
};

class cGroupListener
{
  public:
    cGroupListener()
    {
        mFd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const int lOn = 1;
        // Lets this socket share the port with another program on the machine that listens there
        // with the same option.
        setsockopt(mFd, SOL_SOCKET, SO_REUSEADDR, &lOn, sizeof(lOn));
        sockaddr_in lAddress{};
        lAddress.sin_family = AF_INET;
        lAddress.sin_port = htons(10245);
        lAddress.sin_addr.s_addr = htonl(INADDR_ANY);
        mReady = bind(mFd, reinterpret_cast<sockaddr*>(&lAddress), sizeof(lAddress)) == 0;
        ip_mreq lGroup{};
        inet_pton(AF_INET, "225.1.1.1", &lGroup.imr_multiaddr);
        inet_pton(AF_INET, "127.0.0.1", &lGroup.imr_interface);
        // Keeps an earlier failure of bind. A constructor returns nothing, so tests ask IsReady
        // before they rely on the listener.
        mReady =
            mReady && setsockopt(mFd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &lGroup, sizeof(lGroup)) == 0;
    }
    ~cGroupListener() { close(mFd); }

    bool IsReady() const { return mReady; }

    // The datagrams of the next zWaitMs that carry zNeedle.
    std::vector<cDatagram> Collect(int zWaitMs, const std::string& zNeedle)
    {
        std::vector<cDatagram> lFound;
        const auto lDeadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(zWaitMs);
        for (;;)
        {
            // Worked out again in each round, so datagrams without the needle cannot stretch the
            // wait past the deadline.
            const auto lLeft = std::chrono::duration_cast<std::chrono::milliseconds>(
                lDeadline - std::chrono::steady_clock::now());
            pollfd lPoll{mFd, POLLIN, 0};
            // poll gives 0 when the time is up and -1 on an error; both end the collection with
            // what was found so far.
            if (lLeft.count() <= 0 || poll(&lPoll, 1, static_cast<int>(lLeft.count())) <= 0)
                return lFound;
            char lBuffer[2048];
            sockaddr_in lSender{};
            socklen_t lSenderSize = sizeof(lSender);
            const ssize_t lSize = recvfrom(mFd, lBuffer, sizeof(lBuffer), 0,
                                           reinterpret_cast<sockaddr*>(&lSender), &lSenderSize);
            char lSenderText[INET_ADDRSTRLEN] = {};
            inet_ntop(AF_INET, &lSender.sin_addr, lSenderText, sizeof(lSenderText));
            // A failed receive becomes an empty payload, which contains no needle and is dropped
            // below.
            const std::string lPayload(lBuffer, lSize > 0 ? static_cast<size_t>(lSize) : 0);
            if (lPayload.find(zNeedle) != std::string::npos)
                lFound.push_back({lPayload, lSenderText});
        }
    }

  private:
    int mFd = -1;
    bool mReady = false;
};
} // namespace

TEST(cAnnounceTest, LoopbackAnnouncementsRepeatFrom127001)
{
    cGroupListener lListener;
    ASSERT_TRUE(lListener.IsReady());
    cDeviceProcess lDevice;
    ASSERT_TRUE(
        lDevice.Start(MakeScratchFolder("announce"), {"--name", "Bench Recorder", "--announce",
                                                      "loopback", "--announce-interval", "0.2"}));
    const std::string lExpected =
        "Bench Recorder:FileServer:" + std::to_string(lDevice.GetPort()) + ";";
    const std::vector<cDatagram> lHeard = lListener.Collect(1500, "Bench Recorder:");
    // At 0.2 seconds apart, about seven fit into 1500 ms; asking for three leaves room for a slow
    // start.
    ASSERT_GE(lHeard.size(), 3u);
    for (const cDatagram& lrDatagram : lHeard)
    {
        EXPECT_EQ(lrDatagram.mPayload, lExpected);
        EXPECT_EQ(lrDatagram.mSender, "127.0.0.1");
    }
}

// A device on a loopback address of its own announces from it, so the address a program
// hears is the one it can connect to.
TEST(cAnnounceTest, LoopbackAnnouncementsComeFromTheListenAddress)
{
    cGroupListener lListener;
    ASSERT_TRUE(lListener.IsReady());
    cDeviceProcess lDevice;
    ASSERT_TRUE(lDevice.Start(MakeScratchFolder("announce-own"),
                              {"--listen", "127.0.0.97", "--name", "Shelf Recorder", "--announce",
                               "loopback", "--announce-interval", "0.2"}));
    const std::vector<cDatagram> lHeard = lListener.Collect(1000, "Shelf Recorder:");
    ASSERT_GE(lHeard.size(), 2u);
    for (const cDatagram& lrDatagram : lHeard)
        EXPECT_EQ(lrDatagram.mSender, "127.0.0.97");
}

TEST(cAnnounceTest, AnnounceOffSendsNothing)
{
    cGroupListener lListener;
    ASSERT_TRUE(lListener.IsReady());
    cDeviceProcess lDevice;
    // No --announce is given, only an interval. If that alone switched announcing on, about eight
    // datagrams would arrive within the 800 ms.
    ASSERT_TRUE(lDevice.Start(MakeScratchFolder("silent"),
                              {"--name", "Silent Recorder", "--announce-interval", "0.1"}));
    EXPECT_TRUE(lListener.Collect(800, "Silent Recorder:").empty());
}
