// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, started as a user would, against a device announcing on this machine.
#include "support/DeviceProcess.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
const int PROGRAM_WAIT_MS = 15000;
const int TOOL_WAIT_MS = 20000;
const int TOOL_RETRY_MS = 100;
// How often keys that met a window still busy listing are tried again, and how long apart.
const int KEY_TRIES = 40;
const int KEY_RETRY_MS = 500;
// How long a window that a key opens may take to show.
const int KEY_WAIT_MS = 3000;
// The port the selection dialog hands over for a typed address.
const char* const PROGRAM_DEVICE_PORT = "10240";

// A loopback address of this test process's own, so that suites run side by side never meet
// on the fixed device port.
std::string OwnLoopbackAddress()
{
    const unsigned lPid = static_cast<unsigned>(getpid());
    return "127.0." + std::to_string(lPid / 250 % 250 + 1) + "." + std::to_string(lPid % 250 + 2);
}

// Reads the program's standard error until zText shows up or the bound passes.
bool WaitForText(int zFd, const std::string& zText, std::string& zrSeen, int zBoundMs)
{
    const auto lEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(zBoundMs);
    while (zrSeen.find(zText) == std::string::npos && std::chrono::steady_clock::now() < lEnd)
    {
        pollfd lPoll = {zFd, POLLIN, 0};
        if (poll(&lPoll, 1, 100) <= 0)
            continue;
        char lBuffer[512];
        const ssize_t lRead = read(zFd, lBuffer, sizeof lBuffer);
        if (lRead <= 0)
            break;
        zrSeen.append(lBuffer, static_cast<size_t>(lRead));
    }
    return zrSeen.find(zText) != std::string::npos;
}

// Starts zArgs with its standard error (or, with zOutFd, another descriptor) on a pipe;
// 0 when it cannot.
pid_t Spawn(const std::vector<std::string>& zArgs, int& zrReadFd, int zOutFd = STDERR_FILENO)
{
    int lPipe[2];
    if (pipe(lPipe) != 0)
        return 0;
    posix_spawn_file_actions_t lActions;
    posix_spawn_file_actions_init(&lActions);
    posix_spawn_file_actions_addclose(&lActions, lPipe[0]);
    posix_spawn_file_actions_adddup2(&lActions, lPipe[1], zOutFd);
    std::vector<char*> lArgv;
    for (const std::string& lArg : zArgs)
        lArgv.push_back(const_cast<char*>(lArg.c_str()));
    lArgv.push_back(nullptr);
    pid_t lPid = 0;
    const int lError = posix_spawnp(&lPid, lArgv[0], &lActions, nullptr, lArgv.data(), environ);
    posix_spawn_file_actions_destroy(&lActions);
    close(lPipe[1]);
    if (lError != 0)
    {
        close(lPipe[0]);
        return 0;
    }
    zrReadFd = lPipe[0];
    return lPid;
}

// The exit status, or -1 when the process is still there after the bound (it is killed).
int WaitForExit(pid_t zPid, int zBoundMs)
{
    const auto lEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(zBoundMs);
    int lStatus = 0;
    while (waitpid(zPid, &lStatus, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() >= lEnd)
        {
            kill(zPid, SIGKILL);
            waitpid(zPid, &lStatus, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return lStatus;
}

bool ExitedWithZero(int zStatus)
{
    return zStatus >= 0 && WIFEXITED(zStatus) && WEXITSTATUS(zStatus) == 0;
}

// A home of its own for the program, on the offscreen platform unless a display is given.
std::string PrepareProgramHome(const std::string& zHint)
{
    const std::string lHome = MakeScratchFolder(zHint);
    setenv("HOME", lHome.c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (lHome + "/Documents").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return lHome;
}

std::string SettingsPathIn(const std::string& zHome)
{
    return zHome + "/Documents/Quillbox/Settings.xml";
}

TEST(QuillboxProgram, FindsTheDeviceAndSavesItsSettingsWhenToldToQuit)
{
    cDeviceProcess lDevice;
    ASSERT_TRUE(lDevice.Start(MakeScratchFolder("smoke-device"),
                              {"--announce", "loopback", "--announce-interval", "1"}));
    const std::string lHome = PrepareProgramHome("smoke-home");

    int lErrors = -1;
    const pid_t lPid = Spawn({QUILLBOX_PROGRAM_PATH}, lErrors);
    ASSERT_NE(lPid, 0);
    std::string lSeen;
    const bool lFound = WaitForText(lErrors, "New device host: 127.0.0.1", lSeen, PROGRAM_WAIT_MS);
    kill(lPid, SIGTERM);
    const int lStatus = WaitForExit(lPid, PROGRAM_WAIT_MS);
    close(lErrors);

    EXPECT_TRUE(lFound) << lSeen;
    EXPECT_TRUE(ExitedWithZero(lStatus)) << lStatus;
    EXPECT_NE(ReadTestFile(SettingsPathIn(lHome)).find("<Settings ConnectionAuto=\"true\""),
              std::string::npos);
}

// What the program cannot understand on its command line is said, with a usage exit code.
TEST(QuillboxProgram, AnUnknownOptionIsNamedAndExitsWithTwo)
{
    PrepareProgramHome("option-home");
    int lErrors = -1;
    const pid_t lPid = Spawn({QUILLBOX_PROGRAM_PATH, "--no-such-option"}, lErrors);
    ASSERT_NE(lPid, 0);
    std::string lSeen;
    WaitForText(lErrors, "--help", lSeen, PROGRAM_WAIT_MS);
    const int lStatus = WaitForExit(lPid, PROGRAM_WAIT_MS);
    close(lErrors);

    ASSERT_TRUE(lStatus >= 0 && WIFEXITED(lStatus)) << lStatus;
    EXPECT_EQ(WEXITSTATUS(lStatus), 2);
    EXPECT_NE(lSeen.find("Unknown option 'no-such-option'"), std::string::npos) << lSeen;
}

// The program on a virtual X display, driven with the keyboard as a user would: the only
// way into its waits from outside.
class QuillboxOnDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
            GTEST_SKIP() << "needs Xvfb and xdotool (./run deps)";
        int lDisplayFd = -1;
        mXvfb = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten",
                       "tcp"},
                      lDisplayFd, 3);
        ASSERT_NE(mXvfb, 0);
        std::string lNumber;
        WaitForText(lDisplayFd, "\n", lNumber, PROGRAM_WAIT_MS);
        close(lDisplayFd);
        ASSERT_FALSE(lNumber.empty());
        mDisplay = ":" + lNumber.substr(0, lNumber.find('\n'));
        mDeviceRoot = MakeScratchFolder("display-device");
        mDestination = MakeScratchFolder("display-destination");
        mHome = PrepareProgramHome("display-home");
    }

    void TearDown() override
    {
        if (mProgram != 0)
        {
            kill(mProgram, SIGKILL);
            waitpid(mProgram, nullptr, 0);
        }
        if (mXvfb != 0)
        {
            kill(mXvfb, SIGTERM);
            waitpid(mXvfb, nullptr, 0);
        }
    }

    // The selection dialog opens on the typed address of mAddress; downloads start in the
    // destination folder.
    void StartProgram()
    {
        mkdir((mHome + "/Documents").c_str(), 0700);
        mkdir((mHome + "/Documents/Quillbox").c_str(), 0700);
        WriteTestFile(SettingsPathIn(mHome),
                      "<?xml version=\"1.0\" ?>\n<Quillbox>\n    <Settings ConnectionAuto=\"false\" "
                      "RecentDeviceName=\"\" RecentDeviceIP=\"" + mAddress + "\" RecentUploadPath=\"\" "
                      "RecentDownloadPath=\"" + mDestination + "\" />\n</Quillbox>\n");
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("DISPLAY", mDisplay.c_str(), 1);
        mProgram = Spawn({QUILLBOX_PROGRAM_PATH}, mErrors);
        ASSERT_NE(mProgram, 0);
        ASSERT_TRUE(WaitForWindow("Quillbox"));
    }

    static bool RunTool(const std::vector<std::string>& zArgs)
    {
        std::vector<std::string> lArgs{"xdotool"};
        lArgs.insert(lArgs.end(), zArgs.begin(), zArgs.end());
        int lOutput = -1;
        const pid_t lPid = Spawn(lArgs, lOutput, STDOUT_FILENO);
        if (lPid == 0)
            return false;
        const int lStatus = WaitForExit(lPid, TOOL_WAIT_MS);
        close(lOutput);
        return ExitedWithZero(lStatus);
    }

    // The tool's window search gives up on a window that goes while it looks (a progress
    // dialog closing, say): it is asked again until it finds what it looks for.
    static bool RunToolUntilDone(const std::vector<std::string>& zArgs)
    {
        for (int lWaited = 0; lWaited < TOOL_WAIT_MS; lWaited += TOOL_RETRY_MS)
        {
            if (RunTool(zArgs))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(TOOL_RETRY_MS));
        }
        return false;
    }

    static bool WaitForWindow(const std::string& zTitlePrefix)
    {
        return RunToolUntilDone({"search", "--onlyvisible", "--name", "^" + zTitlePrefix});
    }

    // Once connected the title starts with the device's name.
    static bool PressKeyInMainWindow(const char* zpKey)
    {
        return RunToolUntilDone({"search", "--onlyvisible", "--name", "Quillbox$", "windowfocus",
                                 "--sync", "%1"}) &&
               RunTool({"key", zpKey});
    }

    static bool PressKeyIn(const std::string& zTitlePrefix, const char* zpKey)
    {
        return RunToolUntilDone({"search", "--onlyvisible", "--name", "^" + zTitlePrefix,
                                 "windowfocus", "--sync", "%1"}) &&
               RunTool({"key", zpKey});
    }

    static bool IsWindowShown(const std::string& zTitlePrefix)
    {
        return RunTool({"search", "--onlyvisible", "--name", "^" + zTitlePrefix});
    }

    // Select All (the folder holds one file), then Download's key, until the folder panel
    // asks: the listing may still be under way, and the window takes no key before it ends.
    static bool AskToDownloadTheOnlyRow()
    {
        for (int lTry = 0; lTry < KEY_TRIES; ++lTry)
        {
            if (!PressKeyInMainWindow("ctrl+a") || !PressKeyInMainWindow("alt+w"))
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(KEY_RETRY_MS));
            if (IsWindowShown("Choose file download destination folder"))
                return true;
        }
        return false;
    }

    // Polls for a window for a few seconds; false when it is not there by then.
    static bool IsWindowShownSoon(const std::string& zTitlePrefix)
    {
        for (int lWaited = 0; lWaited < KEY_WAIT_MS; lWaited += TOOL_RETRY_MS)
        {
            if (IsWindowShown(zTitlePrefix))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(TOOL_RETRY_MS));
        }
        return false;
    }

    // Connect's key, then OK on the preset address. A busy window may lose a key that comes
    // before it can take it: each is pressed again until what it does shows.
    bool ConnectThroughTheDialog()
    {
        const std::string lDialog = "Connect to Device";
        bool lAsked = false;
        for (int lTry = 0; lTry < KEY_TRIES && !lAsked; ++lTry)
            lAsked = PressKeyInMainWindow("alt+c") && IsWindowShownSoon(lDialog);
        for (int lTry = 0; lTry < KEY_TRIES && lAsked; ++lTry)
        {
            if (!IsWindowShown(lDialog))
                return true;
            PressKeyIn(lDialog, "Return");
            std::this_thread::sleep_for(std::chrono::milliseconds(KEY_RETRY_MS));
        }
        return false;
    }

    // SIGTERM now: the exit status.
    int Terminate()
    {
        kill(mProgram, SIGTERM);
        const int lStatus = WaitForExit(mProgram, PROGRAM_WAIT_MS);
        mProgram = 0;
        close(mErrors);
        return lStatus;
    }

    // The settings as the program wrote them (the preset had no comment line).
    std::string WrittenSettings() const
    {
        const std::string lText = ReadTestFile(SettingsPathIn(mHome));
        return lText.find("<!-- Settings -->") != std::string::npos ? lText : std::string();
    }

    const std::string mAddress = OwnLoopbackAddress();
    pid_t mXvfb = 0;
    pid_t mProgram = 0;
    int mErrors = -1;
    std::string mDisplay;
    std::string mDeviceRoot;
    std::string mDestination;
    std::string mHome;
};

TEST_F(QuillboxOnDisplay, SigtermWhileSearchingForTheDeviceQuitsCleanly)
{
    cDeviceProcess lDevice;
    ASSERT_TRUE(lDevice.Start(mDeviceRoot, {"--listen", mAddress, "--port", PROGRAM_DEVICE_PORT,
                                            "--no-welcome"}));
    StartProgram();
    ASSERT_TRUE(ConnectThroughTheDialog());
    ASSERT_TRUE(WaitForWindow("Searching for '" + mAddress + "'"));
    const int lStatus = Terminate();
    EXPECT_TRUE(ExitedWithZero(lStatus)) << lStatus;
    EXPECT_NE(WrittenSettings(), "");
}

TEST_F(QuillboxOnDisplay, SigtermWhileDownloadingQuitsCleanlyAndLeavesNoTemporaryFile)
{
    WriteTestFile(mDeviceRoot + "/big.bin", std::string(4 * 1024 * 1024, 'b'));
    cDeviceProcess lDevice;
    ASSERT_TRUE(lDevice.Start(mDeviceRoot, {"--listen", mAddress, "--port", PROGRAM_DEVICE_PORT,
                                            "--slow", "20000"}));
    StartProgram();
    ASSERT_TRUE(ConnectThroughTheDialog());
    std::string lSeen;
    ASSERT_TRUE(WaitForText(mErrors, "Connected to " + mAddress, lSeen, PROGRAM_WAIT_MS)) << lSeen;
    // The only row, then Download, then the panel's Choose on the preset destination.
    ASSERT_TRUE(AskToDownloadTheOnlyRow());
    ASSERT_TRUE(PressKeyIn("Choose file download destination folder", "Return"));
    ASSERT_TRUE(WaitForWindow("Downloading to"));
    const int lStatus = Terminate();
    EXPECT_TRUE(ExitedWithZero(lStatus)) << lStatus;
    EXPECT_NE(WrittenSettings(), "");
    EXPECT_EQ(ListFolder(mDestination), std::vector<std::string>{});
}
} // namespace
