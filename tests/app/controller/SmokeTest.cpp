// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, started as a user would, against a device announcing on this machine.
#include "protocol/NetworkNumbers.h"
#include "support/DeviceProcess.h"
#include "support/DisplaySession.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
const int PROGRAM_WAIT_MS = 15000;
const int TOOL_RETRY_MS = 100;
// How often keys that met a window still busy listing are tried again, and how long apart.
const int KEY_TRIES = 40;
const int KEY_RETRY_MS = 500;
// How long a window that a key opens may take to show.
const int KEY_WAIT_MS = 3000;
// The port the selection dialog hands over for a typed address.
const std::string PROGRAM_DEVICE_PORT = std::to_string(DEVICE_PORT);
// A download that lasts about six seconds: long enough to be closed on, short enough to wait
// for.
const size_t CLOSE_FILE_BYTES = 1536 * 1024;
const char* const CLOSE_BYTES_PER_SECOND = "256000";
const int ARRIVAL_WAIT_MS = 60000;
// The title of the program's message boxes; once connected the main window's title is longer.
const char* const BOX_TITLE = "Quillbox$";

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

    cDisplaySession lSession;
    const pid_t lPid = lSession.Run({QUILLBOX_PROGRAM_PATH});
    ASSERT_NE(lPid, 0);
    std::string lSeen;
    const bool lFound =
        lSession.WaitForText(lPid, "New device host: 127.0.0.1", lSeen, PROGRAM_WAIT_MS);
    const int lStatus = lSession.End(lPid, PROGRAM_WAIT_MS);

    EXPECT_TRUE(lFound) << lSeen;
    EXPECT_TRUE(ExitedWithZero(lStatus)) << lStatus;
    EXPECT_NE(ReadTestFile(SettingsPathIn(lHome)).find("<Settings ConnectionAuto=\"true\""),
              std::string::npos);
}

// What the program cannot understand on its command line is said, with a usage exit code.
TEST(QuillboxProgram, AnUnknownOptionIsNamedAndExitsWithTwo)
{
    PrepareProgramHome("option-home");
    cDisplaySession lSession;
    const pid_t lPid = lSession.Run({QUILLBOX_PROGRAM_PATH, "--no-such-option"});
    ASSERT_NE(lPid, 0);
    std::string lSeen;
    lSession.WaitForText(lPid, "--help", lSeen, PROGRAM_WAIT_MS);
    const int lStatus = cDisplaySession::WaitForExit(lPid, PROGRAM_WAIT_MS);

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
        if (!cDisplaySession::HasTools({"Xvfb", "xdotool"}))
            GTEST_SKIP() << "needs Xvfb and xdotool (./run deps)";
        // Keeps devices of other runs away; without it the own loopback address still does.
        cDisplaySession::UseOwnNetwork();
        ASSERT_TRUE(mSession.Start());
        mDeviceRoot = MakeScratchFolder("display-device");
        mDestination = MakeScratchFolder("display-destination");
        mHome = PrepareProgramHome("display-home");
    }

    // The selection dialog opens on the typed address of mAddress; downloads start in the
    // destination folder.
    void StartProgram()
    {
        mkdir((mHome + "/Documents").c_str(), 0700);
        mkdir((mHome + "/Documents/Quillbox").c_str(), 0700);
        WriteTestFile(
            SettingsPathIn(mHome),
            "<?xml version=\"1.0\" ?>\n<Quillbox>\n    <Settings ConnectionAuto=\"false\" "
            "RecentDeviceName=\"\" RecentDeviceIP=\"" +
                mAddress +
                "\" RecentUploadPath=\"\" "
                "RecentDownloadPath=\"" +
                mDestination + "\" />\n</Quillbox>\n");
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        mProgram = mSession.Run({QUILLBOX_PROGRAM_PATH});
        ASSERT_NE(mProgram, 0);
        ASSERT_TRUE(WaitForWindow("Quillbox"));
    }

    static bool WaitForWindow(const std::string& zTitlePrefix)
    {
        return !cDisplaySession::FindWindow("^" + zTitlePrefix).empty();
    }

    // Once connected the title starts with the device's name.
    static bool PressKeyInMainWindow(const char* zpKey)
    {
        return cDisplaySession::RunToolUntilDone({"search", "--onlyvisible", "--name", "Quillbox$",
                                                  "windowfocus", "--sync", "%1"}) &&
               cDisplaySession::RunTool({"key", zpKey});
    }

    static bool PressKeyIn(const std::string& zTitlePrefix, const char* zpKey)
    {
        return cDisplaySession::RunToolUntilDone({"search", "--onlyvisible", "--name",
                                                  "^" + zTitlePrefix, "windowfocus", "--sync",
                                                  "%1"}) &&
               cDisplaySession::RunTool({"key", zpKey});
    }

    static bool IsWindowShown(const std::string& zTitlePrefix)
    {
        return cDisplaySession::RunTool({"search", "--onlyvisible", "--name", "^" + zTitlePrefix});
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

    // The device serving mDeviceRoot with zDeviceArgs as well, the program connected to it, and
    // the only row asked for into the destination.
    void StartTheDownload(const std::vector<std::string>& zDeviceArgs)
    {
        std::vector<std::string> lArgs{"--listen", mAddress, "--port", PROGRAM_DEVICE_PORT};
        lArgs.insert(lArgs.end(), zDeviceArgs.begin(), zDeviceArgs.end());
        ASSERT_TRUE(mDevice.Start(mDeviceRoot, lArgs));
        StartProgram();
        ASSERT_TRUE(ConnectThroughTheDialog());
        std::string lSeen;
        ASSERT_TRUE(
            mSession.WaitForText(mProgram, "Connected to " + mAddress, lSeen, PROGRAM_WAIT_MS))
            << lSeen;
        mMainWindow = cDisplaySession::FindWindow(".Quillbox$");
        ASSERT_NE(mMainWindow, "");
        ASSERT_TRUE(AskToDownloadTheOnlyRow());
        ASSERT_TRUE(PressKeyIn("Choose file download destination folder", "Return"));
    }

    // The window manager's close on the main window, once zTitlePrefix shows: the program's
    // box shows.
    void CloseTheMainWindowAt(const std::string& zTitlePrefix)
    {
        ASSERT_TRUE(WaitForWindow(zTitlePrefix));
        ASSERT_TRUE(cDisplaySession::AskWindowManagerToClose(mMainWindow));
        ASSERT_TRUE(WaitForWindow(BOX_TITLE)) << "no question after the close request";
    }

    // Quit in the box: the program ends with 0 and has written its settings.
    void AnswerQuit()
    {
        ASSERT_TRUE(PressKeyIn(BOX_TITLE, "alt+q"));
        const int lStatus = cDisplaySession::WaitForExit(mProgram, PROGRAM_WAIT_MS);
        mProgram = 0;
        EXPECT_TRUE(ExitedWithZero(lStatus)) << lStatus;
        EXPECT_NE(WrittenSettings(), "");
    }

    // The downloaded file once it is complete; false when it is not within the bound.
    bool WaitForTheDownload(size_t zBytes) const
    {
        for (int lWaited = 0; lWaited < ARRIVAL_WAIT_MS; lWaited += TOOL_RETRY_MS)
        {
            if (ListFolder(mDestination) == std::vector<std::string>{"big.bin"} &&
                ReadTestFile(mDestination + "/big.bin").size() == zBytes)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(TOOL_RETRY_MS));
        }
        return false;
    }

    // SIGTERM now: the exit status.
    int Terminate()
    {
        const int lStatus = mSession.End(mProgram, PROGRAM_WAIT_MS);
        mProgram = 0;
        return lStatus;
    }

    // The settings as the program wrote them (the preset had no comment line).
    std::string WrittenSettings() const
    {
        const std::string lText = ReadTestFile(SettingsPathIn(mHome));
        return lText.find("<!-- Settings -->") != std::string::npos ? lText : std::string();
    }

    const std::string mAddress = cDisplaySession::OwnLoopbackAddress();
    cDisplaySession mSession;
    cDeviceProcess mDevice;
    pid_t mProgram = 0;
    std::string mMainWindow;
    std::string mDeviceRoot;
    std::string mDestination;
    std::string mHome;
};

TEST_F(QuillboxOnDisplay, SigtermWhileSearchingForTheDeviceQuitsCleanly)
{
    cDeviceProcess lDevice;
    ASSERT_TRUE(lDevice.Start(
        mDeviceRoot, {"--listen", mAddress, "--port", PROGRAM_DEVICE_PORT, "--no-welcome"}));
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
    ASSERT_TRUE(lDevice.Start(
        mDeviceRoot, {"--listen", mAddress, "--port", PROGRAM_DEVICE_PORT, "--slow", "20000"}));
    StartProgram();
    ASSERT_TRUE(ConnectThroughTheDialog());
    std::string lSeen;
    ASSERT_TRUE(mSession.WaitForText(mProgram, "Connected to " + mAddress, lSeen, PROGRAM_WAIT_MS))
        << lSeen;
    // The only row, then Download, then the panel's Choose on the preset destination.
    ASSERT_TRUE(AskToDownloadTheOnlyRow());
    ASSERT_TRUE(PressKeyIn("Choose file download destination folder", "Return"));
    ASSERT_TRUE(WaitForWindow("Downloading to"));
    const int lStatus = Terminate();
    EXPECT_TRUE(ExitedWithZero(lStatus)) << lStatus;
    EXPECT_NE(WrittenSettings(), "");
    EXPECT_EQ(ListFolder(mDestination), std::vector<std::string>{});
}
// The window's close button during a download asks as the quit key does; Quit stops the
// download as SIGTERM does.
TEST_F(QuillboxOnDisplay, ClosingTheWindowDuringADownloadAsksAndQuitEndsItCleanly)
{
    WriteTestFile(mDeviceRoot + "/big.bin", std::string(4 * 1024 * 1024, 'b'));
    ASSERT_NO_FATAL_FAILURE(StartTheDownload({"--slow", "20000"}));
    ASSERT_NO_FATAL_FAILURE(CloseTheMainWindowAt("Downloading to"));
    AnswerQuit();
    EXPECT_EQ(ListFolder(mDestination), std::vector<std::string>{});
}

TEST_F(QuillboxOnDisplay, ClosingTheWindowDuringADownloadAndCancellingLetsItComplete)
{
    WriteTestFile(mDeviceRoot + "/big.bin", std::string(CLOSE_FILE_BYTES, 'b'));
    ASSERT_NO_FATAL_FAILURE(StartTheDownload({"--slow", CLOSE_BYTES_PER_SECOND}));
    ASSERT_NO_FATAL_FAILURE(CloseTheMainWindowAt("Downloading to"));
    // Asked while the download still runs.
    EXPECT_NE(ListFolder(mDestination), std::vector<std::string>{"big.bin"});
    ASSERT_TRUE(PressKeyIn(BOX_TITLE, "Escape"));
    EXPECT_TRUE(WaitForTheDownload(CLOSE_FILE_BYTES)) << ListFolder(mDestination).size();
    EXPECT_TRUE(cDisplaySession::IsRunning(mProgram));
    EXPECT_FALSE(IsWindowShown(BOX_TITLE));
    EXPECT_TRUE(ExitedWithZero(Terminate()));
}

// Closed while the download asks about a file already there: asked on top of that question,
// and Quit leaves the old file as it was.
TEST_F(QuillboxOnDisplay, ClosingTheWindowAtAnOverwriteQuestionAsksAndQuitKeepsTheOldFile)
{
    WriteTestFile(mDestination + "/big.bin", "old");
    WriteTestFile(mDeviceRoot + "/big.bin", std::string(CLOSE_FILE_BYTES, 'b'));
    ASSERT_NO_FATAL_FAILURE(StartTheDownload({}));
    ASSERT_NO_FATAL_FAILURE(CloseTheMainWindowAt("Copy File"));
    AnswerQuit();
    EXPECT_EQ(ListFolder(mDestination), std::vector<std::string>{"big.bin"});
    EXPECT_EQ(ReadTestFile(mDestination + "/big.bin"), "old");
}
} // namespace
