// SPDX-License-Identifier: GPL-3.0-or-later
// The faults a test can ask of the device, and how it starts and stops.
#include "DeviceFixture.h"

#include "support/TestHome.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Checks what the device sends and stores when started with a fault option, and how its process
// starts, stops and reports mistakes. The fault tests use the fixture with two known entries, so
// expected replies can be written out in full. Tests that need an exit code use cRawDevice, which
// spawns the program, reads its first output line and collects its status. A pause or a Sync lets
// the device catch up before the disk is looked at.
extern char** environ;

namespace
{
// Holds the pairs without tags, so both the whole welcome and the one lacking its opening tag can
// be built from it.
const std::string FAULT_WELCOME_PAIRS =
    "Version = \"1.10\" ID = \"QBX-0001\" Name = \"Quillbox Test Device\"";

// Gives the header only; the body follows it as raw bytes. The length is what the test announces,
// so it can promise 1000 bytes and send 500.
std::string UploadCommand(const std::string& zName, size_t zLength)
{
    return "<cmd upload>Name = \"" + zName + "\" Length = \"" + std::to_string(zLength) +
           "\"</cmd>";
}

// The device started by hand, to see its exit status: cDeviceProcess hides it.
class cRawDevice
{
  public:
    ~cRawDevice()
    {
        if (mPid > 0)
        {
            // SIGKILL cannot be ignored, so the wait after it ends and leaves no zombie. The check
            // on mPid skips a process WaitForExit has already collected.
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
        }
        if (mStdout >= 0)
            close(mStdout);
    }

    // Runs the device and gives its first line of standard output (empty when none).
    std::string Start(const std::vector<std::string>& zArgs)
    {
        std::vector<std::string> lArgs{QUILLBOX_DEVICE_PATH};
        lArgs.insert(lArgs.end(), zArgs.begin(), zArgs.end());
        std::vector<char*> lArgv;
        // The pointers lead into the strings of lArgs, so lArgs must not change from here until
        // the spawn.
        for (std::string& lrArg : lArgs)
            lArgv.push_back(lrArg.data());
        lArgv.push_back(nullptr);
        int lPipe[2];
        // Close-on-exec keeps both pipe ends out of the device; the copy made by dup2 lacks the
        // flag and stays open as its standard output.
        if (pipe2(lPipe, O_CLOEXEC) != 0)
            return {};
        posix_spawn_file_actions_t lActions;
        posix_spawn_file_actions_init(&lActions);
        posix_spawn_file_actions_adddup2(&lActions, lPipe[1], STDOUT_FILENO);
        const int lError = posix_spawn(&mPid, lArgv[0], &lActions, nullptr, lArgv.data(), environ);
        posix_spawn_file_actions_destroy(&lActions);
        // Were this write end left open, read would never see the end of the output when the
        // device exits without printing a line.
        close(lPipe[1]);
        mStdout = lPipe[0];
        if (lError != 0)
            mPid = -1;
        std::string lLine;
        char lChar = 0;
        pollfd lPoll{mStdout, POLLIN, 0};
        // Reads single bytes to stop right at the line end. The 10 s limit applies to each
        // character, not to the line.
        while (mPid > 0 && poll(&lPoll, 1, 10000) > 0 && read(mStdout, &lChar, 1) == 1 &&
               lChar != '\n')
            lLine += lChar;
        return lLine;
    }

    // Needs a running device: with mPid at -1, kill would address every process the caller may
    // signal.
    void Signal(int zSignal) const { kill(mPid, zSignal); }

    // The exit code, or -1 when it did not exit normally within 10 s.
    int WaitForExit()
    {
        for (int lTry = 0; lTry < 1000; ++lTry)
        {
            int lStatus = 0;
            // WNOHANG gives 0 while the device still runs, so the loop polls 1000 times at 10 ms.
            if (waitpid(mPid, &lStatus, WNOHANG) == mPid)
            {
                mPid = -1;
                // A device killed by the signal itself gives -1, so a 0 means that it caught the
                // signal and left in order.
                return WIFEXITED(lStatus) ? WEXITSTATUS(lStatus) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

  private:
    pid_t mPid = -1;
    int mStdout = -1;
};

uint16_t GetPortOf(const std::string& zListeningLine)
{
    return static_cast<uint16_t>(std::stoi(zListeningLine.substr(zListeningLine.rfind(':') + 1)));
}

class cFaultsTest : public cDeviceTest
{
  protected:
    void SetUp() override
    {
        cDeviceTest::SetUp();
        WriteFile("hundred.bin", std::string(100, 'h'));
        MakeFolder("Empty");
    }
};
} // namespace

TEST_F(cFaultsTest, NoWelcomeStillServesCommands)
{
    // The false is needed: waiting for a welcome that never comes would fail the start.
    StartDevice({"--no-welcome"}, false);
    EXPECT_EQ(mLink.ReadFor(400), "");
    EXPECT_EQ(ListFolder("User/Empty"), "<dir>Rights = \"cd-\"</dir>");
}

TEST_F(cFaultsTest, BadWelcomeLacksItsOpeningTag)
{
    StartDevice({"--bad-welcome"}, false);
    EXPECT_EQ(mLink.ReadUntil("</welcome>"), FAULT_WELCOME_PAIRS + "</welcome>");
}

TEST_F(cFaultsTest, BadListingLacksItsOpeningTag)
{
    StartDevice({"--bad-listing"});
    EXPECT_EQ(ListFolder("User/Empty"), "Rights = \"cd-\"</dir>");
    // Only dir replies are spoilt.
    EXPECT_EQ(Request("<cmd dir_recurse>Path = \"User/Empty\"</cmd>", "</dir_recurse>"),
              "<dir_recurse>Size = \"0\" NumFiles = \"0\"</dir_recurse>");
}

TEST_F(cFaultsTest, GarbageFollowsEveryReply)
{
    StartDevice({"--garbage-after-reply"});
    EXPECT_EQ(mWelcome, "<welcome>" + FAULT_WELCOME_PAIRS + "</welcome>");
    const std::string lAfterWelcome = mLink.ReadFor(300);
    EXPECT_FALSE(lAfterWelcome.empty());
    // The garbage may be any text without '<', so it cannot be taken for the start of a tag.
    EXPECT_EQ(lAfterWelcome.find('<'), std::string::npos);
    ASSERT_TRUE(mLink.Send(DirCommand("User/Empty")));
    // The same garbage is expected behind each reply, so the first sample serves for this one too.
    EXPECT_EQ(mLink.ReadFor(300), "<dir>Rights = \"cd-\"</dir>" + lAfterWelcome);
    // A download body is no reply: it comes clean.
    ASSERT_TRUE(mLink.Send("<cmd download>Name = \"User/hundred.bin\"</cmd>"));
    EXPECT_EQ(mLink.ReadFor(300), DownloadBody(std::string(100, 'h')));
}

TEST_F(cFaultsTest, CloseAfterBytesCutsADownload)
{
    WriteFile("five.bin", "12345");
    StartDevice({"--close-after-bytes", "10"});
    // A file within the limit comes whole and the connection stays.
    ASSERT_TRUE(mLink.Send("<cmd download>Name = \"User/five.bin\"</cmd>"));
    // 4 length bytes and 5 of content. The limit of 10 counts content only, which is why the cut
    // download below has 14 bytes.
    EXPECT_EQ(mLink.ReadExactly(9), DownloadBody("12345"));
    ASSERT_TRUE(mLink.Send("<cmd download>Name = \"User/hundred.bin\"</cmd>"));
    // The full length is announced, then 10 bytes, then the end.
    EXPECT_EQ(mLink.ReadExactly(200), DownloadBody(std::string(100, 'h')).substr(0, 14));
    EXPECT_TRUE(mLink.WaitForClose());
}

TEST_F(cFaultsTest, CloseAfterBytesCutsAnUploadAndLeavesNothing)
{
    StartDevice({"--close-after-bytes", "10"});
    const std::vector<std::string> lBefore = ListTree();
    // The folder New does not exist yet, so the later comparison also shows whether a folder made
    // for the upload stayed behind.
    ASSERT_TRUE(mLink.Send(UploadCommand("User/New/cut.bin", 100) + std::string(100, 'u')));
    EXPECT_TRUE(mLink.WaitForClose());
    Reconnect();
    Sync();
    EXPECT_EQ(ListTree(), lBefore);
    // Exactly 10 bytes: reaching the limit is allowed, only going beyond it cuts the connection.
    ASSERT_TRUE(mLink.Send(UploadCommand("User/small.bin", 10) + std::string(10, 's')));
    Sync();
    EXPECT_EQ(ReadFile("small.bin"), std::string(10, 's'));
}

TEST_F(cFaultsTest, SlowHoldsTheRate)
{
    WriteFile("slow.bin", std::string(3000, 's'));
    StartDevice({"--slow", "2000"});
    ASSERT_TRUE(mLink.Send("<cmd download>Name = \"User/slow.bin\"</cmd>"));
    // 2000 bytes per second cannot deliver 3004 bytes in half a second.
    const std::string lEarly = mLink.ReadFor(500);
    // Half a second at this rate is about 1000 bytes; the bound of 2000 leaves room for bursts.
    EXPECT_LT(lEarly.size(), 2000u);
    const std::string lRest = mLink.ReadExactly(3004 - lEarly.size(), 10000);
    EXPECT_TRUE(lEarly + lRest == DownloadBody(std::string(3000, 's')));
}

TEST_F(cFaultsTest, SlowReadHoldsAnUploadBack)
{
    StartDevice({"--slow-read", "2000"});
    ASSERT_TRUE(mLink.Send(UploadCommand("User/held.bin", 3000) + std::string(3000, 'h')));
    // 2000 bytes per second cannot take 3000 bytes in half a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The file must not show under its name before its body is complete, which takes about 1.5 s
    // here.
    EXPECT_FALSE(Exists("held.bin"));
    // The dir command queues behind the body, so its reply comes only after the upload is
    // finished.
    Sync();
    EXPECT_EQ(ReadFile("held.bin"), std::string(3000, 'h'));
}

TEST(cDeviceProcessTest, StopSignalsEndTheDeviceWithExitCodeZero)
{
    const std::string lRoot = MakeScratchFolder("signals");
    for (int lSignal : {SIGTERM, SIGINT})
    {
        // A new device for each signal, on the same folder; the check for emptiness at the end
        // also gives the next round a clean start.
        cRawDevice lDevice;
        const std::string lLine =
            lDevice.Start({"--root", lRoot, "--port", "0", "--announce", "off"});
        // A search from position 0 can match only at the start, so this means "begins with". Port
        // 0 lets the system choose, and this line tells which port it was.
        ASSERT_EQ(lLine.rfind("listening on 127.0.0.1:", 0), 0u) << lLine;
        // Even with a client connected and an upload half done.
        cDeviceLink lLink;
        ASSERT_TRUE(lLink.Connect("127.0.0.1", GetPortOf(lLine)));
        ASSERT_FALSE(lLink.ReadUntil("</welcome>").empty());
        ASSERT_TRUE(lLink.Send(UploadCommand("User/New/half.bin", 1000) + std::string(500, 'x')));
        // Gives the device time to take in the first half, so the signal meets an upload in
        // progress.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        lDevice.Signal(lSignal);
        EXPECT_EQ(lDevice.WaitForExit(), 0) << lSignal;
        EXPECT_TRUE(std::filesystem::is_empty(lRoot)) << lSignal;
    }
}

TEST(cDeviceProcessTest, CommandLineMistakesAreRefused)
{
    const std::string lRoot = MakeScratchFolder("options");
    const struct
    {
        std::vector<std::string> mArgs;
        int mExitCode;
    } lCases[] = {
        {{}, 2},
        {{"--root", lRoot, "--bogus"}, 2},
        {{"--root", lRoot, "--port", "70000"}, 2},
        {{"--root", lRoot, "--listen", "not-an-address"}, 2},
        {{"--root", lRoot + "/missing"}, 1},
        {{"--help"}, 0},
    };
    for (const auto& lrCase : lCases)
    {
        cRawDevice lDevice;
        const std::string lLine = lDevice.Start(lrCase.mArgs);
        EXPECT_EQ(lDevice.WaitForExit(), lrCase.mExitCode)
            << (lrCase.mArgs.empty() ? "" : lrCase.mArgs.back());
        // Mistakes in the arguments end with 2, a root that does not exist with 1 and the help
        // with 0; in none of these cases may the device begin to listen.
        EXPECT_EQ(lLine.rfind("listening on", 0), std::string::npos);
    }
}

TEST(cDeviceProcessTest, HelperStartsOnAFreePortAndStops)
{
    const std::string lRoot = MakeScratchFolder("helper");
    cDeviceProcess lFirst;
    cDeviceProcess lSecond;
    ASSERT_TRUE(lFirst.Start(lRoot));
    ASSERT_TRUE(lSecond.Start(lRoot, {"--listen", "127.0.0.2"}));
    EXPECT_EQ(lFirst.GetAddress(), "127.0.0.1");
    EXPECT_EQ(lSecond.GetAddress(), "127.0.0.2");
    EXPECT_NE(lFirst.GetPort(), 0);
    cDeviceLink lLink;
    ASSERT_TRUE(lLink.Connect(lSecond.GetAddress(), lSecond.GetPort()));
    EXPECT_FALSE(lLink.ReadUntil("</welcome>").empty());
    // Kept before Stop, which sets the port back to 0.
    const uint16_t lPort = lFirst.GetPort();
    lFirst.Stop();
    EXPECT_EQ(lFirst.GetPort(), 0);
    EXPECT_FALSE(lLink.Connect("127.0.0.1", lPort));
    EXPECT_FALSE(lFirst.Start(lRoot + "/missing"));
}
