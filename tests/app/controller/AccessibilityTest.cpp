// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as a screen reader meets it: each window, opened with the keyboard alone,
// is walked in the accessibility tree, and every control in it must say what it is.
#include "protocol/NetworkNumbers.h"
#include "support/DeviceProcess.h"
#include "support/DisplaySession.h"
#include "support/FakeOpener.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace
{
const int PROGRAM_WAIT_MS = 15000;
// How long the walker waits for a window, in seconds, and how long it may take in all.
const char* const WALK_WAIT_SECONDS = "20";
const int WALK_BOUND_MS = 60000;
// A window opened by a key may meet a window still busy: the key is pressed again.
const int KEY_TRIES = 20;
const int KEY_WAIT_MS = 3000;
const int TOOL_RETRY_MS = 100;
// The download lasts minutes at this pace: its progress dialog stays until it is cancelled.
const char* const SLOW_BYTES_PER_SECOND = "20000";
const size_t SLOW_FILE_BYTES = 4 * 1024 * 1024;
const std::string PROGRAM_DEVICE_PORT = std::to_string(DEVICE_PORT);
// The program's message boxes have the bare name; once connected the main window's title
// begins with the device's name.
const char* const BOX_TITLE = "^Quillbox$";
const char* const MAIN_TITLE = ".Quillbox$";
const char* const CONNECT_TITLE = "^Connect to Device$";

bool ExitedWithZero(int zStatus)
{
    return zStatus >= 0 && WIFEXITED(zStatus) && WEXITSTATUS(zStatus) == 0;
}

bool HasAccessibilityClient()
{
    std::string lOutput;
    return ExitedWithZero(cDisplaySession::RunAndRead(
        {"/usr/bin/python3", "-c", "import gi; gi.require_version('Atspi', '2.0')"}, lOutput,
        PROGRAM_WAIT_MS));
}

class AccessibleWindows : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (!cDisplaySession::HasTools({"Xvfb", "xdotool", "dbus-daemon"}) ||
            !HasAccessibilityClient())
            GTEST_SKIP() << "needs Xvfb, xdotool, dbus-daemon and the AT-SPI client library "
                            "(./run deps)";
        cDisplaySession::UseOwnNetwork();
        ASSERT_TRUE(mSession.Start());
        ASSERT_NO_FATAL_FAILURE(StartSessionBus());
        mDeviceRoot = MakeScratchFolder("a11y-device");
        mDestination = MakeScratchFolder("a11y-destination");
        mUploads = MakeScratchFolder("a11y-uploads");
        mHome = MakeScratchFolder("a11y-home");
        setenv("HOME", mHome.c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", (mHome + "/Documents").c_str(), 1);
        // The help page where an installed program finds it.
        setenv("XDG_DATA_HOME", (mHome + "/share").c_str(), 1);
        mkdir((mHome + "/share").c_str(), 0700);
        mkdir((mHome + "/share/quillbox").c_str(), 0700);
        WriteTestFile(mHome + "/share/quillbox/help.html", ReadTestFile(QUILLBOX_HELP_PAGE));
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QT_ACCESSIBILITY", "1", 1);
        setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
        // Its diagnostic lines say when it is connected.
        setenv("QT_LOGGING_RULES", "quillbox.diagnostics=true", 1);
    }

    // A session bus of the test's own: the accessibility bus is started from it.
    void StartSessionBus()
    {
        const pid_t lBus =
            mSession.Run({"dbus-daemon", "--session", "--nofork", "--print-address=2"});
        ASSERT_NE(lBus, 0);
        std::string lSeen;
        ASSERT_TRUE(mSession.WaitForText(lBus, "\n", lSeen, PROGRAM_WAIT_MS)) << lSeen;
        setenv("DBUS_SESSION_BUS_ADDRESS", lSeen.substr(0, lSeen.find('\n')).c_str(), 1);
    }

    // The device, and the program with the connect dialog preset to it.
    void StartProgram(const std::vector<std::string>& zDeviceArgs = {})
    {
        std::vector<std::string> lArgs{"--listen", mAddress, "--port", PROGRAM_DEVICE_PORT};
        lArgs.insert(lArgs.end(), zDeviceArgs.begin(), zDeviceArgs.end());
        ASSERT_TRUE(mDevice.Start(mDeviceRoot, lArgs));
        mkdir((mHome + "/Documents").c_str(), 0700);
        mkdir((mHome + "/Documents/Quillbox").c_str(), 0700);
        WriteTestFile(
            mHome + "/Documents/Quillbox/Settings.xml",
            "<?xml version=\"1.0\" ?>\n<Quillbox>\n    <Settings ConnectionAuto=\"false\" "
            "RecentDeviceName=\"\" RecentDeviceIP=\"" +
                mAddress + "\" RecentUploadPath=\"" + mUploads + "\" RecentDownloadPath=\"" +
                mDestination + "\" />\n</Quillbox>\n");
        mProgram = mSession.Run({QUILLBOX_PROGRAM_PATH});
        ASSERT_NE(mProgram, 0);
        ASSERT_NE(cDisplaySession::FindWindow("Quillbox$"), "");
    }

    static bool IsWindowShownSoon(const std::string& zTitlePattern)
    {
        for (int lWaited = 0; lWaited < KEY_WAIT_MS; lWaited += TOOL_RETRY_MS)
        {
            if (cDisplaySession::RunTool({"search", "--onlyvisible", "--name", zTitlePattern}))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(TOOL_RETRY_MS));
        }
        return false;
    }

    // The keys to the window zIn, as a user types them.
    static bool PressKeysIn(const std::string& zIn, const std::vector<std::string>& zKeys)
    {
        if (!cDisplaySession::RunToolUntilDone(
                {"search", "--onlyvisible", "--name", zIn, "windowfocus", "--sync", "%1"}))
            return false;
        for (const std::string& lKey : zKeys)
            if (!cDisplaySession::RunTool({"key", "--delay", "100", lKey}))
                return false;
        return true;
    }

    // The keys to zIn until the window zOpens shows.
    static bool Open(const std::string& zIn, const std::vector<std::string>& zKeys,
                     const std::string& zOpens)
    {
        for (int lTry = 0; lTry < KEY_TRIES; ++lTry)
            if (PressKeysIn(zIn, zKeys) && IsWindowShownSoon(zOpens))
                return true;
        return false;
    }

    // Walks the program's window whose accessible name matches zTitlePattern: every control
    // has a name, every usable one takes the focus. Its summary goes to the test's output.
    void Walk(const std::string& zTitlePattern)
    {
        SCOPED_TRACE(zTitlePattern);
        std::string lOutput;
        const int lStatus =
            cDisplaySession::RunAndRead({QUILLBOX_ACCESSIBLE_WALKER, std::to_string(mProgram),
                                         zTitlePattern, WALK_WAIT_SECONDS},
                                        lOutput, WALK_BOUND_MS);
        std::cout << lOutput;
        EXPECT_TRUE(ExitedWithZero(lStatus)) << lStatus << "\n" << lOutput;
        EXPECT_NE(lOutput.find(" named, "), std::string::npos) << lOutput;
    }

    // Connect's key, then Enter on the preset address, until the device's folder is listed.
    void Connect()
    {
        ASSERT_TRUE(Open(BOX_TITLE, {"alt+c"}, CONNECT_TITLE));
        ASSERT_TRUE(PressKeysIn(CONNECT_TITLE, {"Return"}));
        std::string lSeen;
        ASSERT_TRUE(
            mSession.WaitForText(mProgram, "Connected to " + mAddress, lSeen, PROGRAM_WAIT_MS))
            << lSeen;
        ASSERT_NE(cDisplaySession::FindWindow(MAIN_TITLE), "");
    }

    void TearDown() override
    {
        if (mProgram != 0)
        {
            EXPECT_TRUE(ExitedWithZero(mSession.End(mProgram, PROGRAM_WAIT_MS)));
        }
    }

    const std::string mAddress = cDisplaySession::OwnLoopbackAddress();
    cDisplaySession mSession;
    cDeviceProcess mDevice;
    pid_t mProgram = 0;
    std::string mDeviceRoot;
    std::string mDestination;
    std::string mUploads;
    std::string mHome;
};

// Before connecting: the window, its help (no browser takes the page), About and the
// connect dialog, each opened by its key.
TEST_F(AccessibleWindows, TheWindowAndTheDialogsBeforeConnectingNameEveryControl)
{
    const cFakeOpener lNoBrowser(3);
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    Walk("^Quillbox$");
    ASSERT_TRUE(Open(BOX_TITLE, {"F1"}, "^Quillbox Help$"));
    Walk("^Quillbox Help$");
    ASSERT_TRUE(PressKeysIn("^Quillbox Help$", {"Escape"}));
    ASSERT_TRUE(Open(BOX_TITLE, {"alt+h", "a"}, "^About Quillbox$"));
    Walk("^About Quillbox$");
    ASSERT_TRUE(PressKeysIn("^About Quillbox$", {"Escape"}));
    ASSERT_TRUE(Open(BOX_TITLE, {"alt+c"}, CONNECT_TITLE));
    Walk(CONNECT_TITLE);
    ASSERT_TRUE(PressKeysIn(CONNECT_TITLE, {"Escape"}));
}

// Connected to a folder of one file: the folder-name dialogs, the delete question, the
// overwrite prompt and the progress of the download it lets through.
TEST_F(AccessibleWindows, TheDialogsOfAFolderNameEveryControl)
{
    WriteTestFile(mDeviceRoot + "/big.bin", std::string(SLOW_FILE_BYTES, 'b'));
    WriteTestFile(mDestination + "/big.bin", "old");
    ASSERT_NO_FATAL_FAILURE(StartProgram({"--slow", SLOW_BYTES_PER_SECOND}));
    ASSERT_NO_FATAL_FAILURE(Connect());
    Walk(MAIN_TITLE);
    ASSERT_TRUE(Open(MAIN_TITLE, {"ctrl+shift+n"}, "^Create Folder$"));
    Walk("^Create Folder$");
    ASSERT_TRUE(PressKeysIn("^Create Folder$", {"Escape"}));
    ASSERT_TRUE(Open(MAIN_TITLE, {"ctrl+a", "F2"}, "^Rename$"));
    Walk("^Rename$");
    ASSERT_TRUE(PressKeysIn("^Rename$", {"Escape"}));
    ASSERT_TRUE(Open(MAIN_TITLE, {"ctrl+a", "Delete"}, BOX_TITLE));
    Walk(BOX_TITLE);
    ASSERT_TRUE(PressKeysIn(BOX_TITLE, {"Escape"}));
    ASSERT_TRUE(Open(MAIN_TITLE, {"ctrl+a", "alt+w"}, "^Choose file download destination"));
    ASSERT_TRUE(PressKeysIn("^Choose file download destination", {"Return"}));
    ASSERT_TRUE(IsWindowShownSoon("^Copy File$"));
    Walk("^Copy File$");
    ASSERT_TRUE(Open("^Copy File$", {"alt+y"}, "^Downloading to"));
    Walk("^Downloading to");
    ASSERT_TRUE(PressKeysIn("^Downloading to", {"Escape"}));
    EXPECT_EQ(ReadTestFile(mDestination + "/big.bin"), "old");
}

// Two files whose names differ only in case meet on the device: the name-clash question,
// then the summary of the upload under distinct names.
TEST_F(AccessibleWindows, TheUploadQuestionAndItsSummaryNameEveryControl)
{
    WriteTestFile(mUploads + "/CAFE.txt", "upper");
    WriteTestFile(mUploads + "/cafe.txt", "lower");
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_TRUE(Open(MAIN_TITLE, {"alt+u"}, "^Upload files or folders"));
    ASSERT_TRUE(cDisplaySession::RunTool({"type", "--delay", "50", "\"CAFE.txt\" \"cafe.txt\""}));
    ASSERT_TRUE(Open("^Upload files or folders", {"Return"}, "^Same Name on the Device$"));
    Walk("^Same Name on the Device$");
    ASSERT_TRUE(Open("^Same Name on the Device$", {"alt+d"}, "^Upload finished$"));
    Walk("^Upload finished$");
    ASSERT_TRUE(PressKeysIn("^Upload finished$", {"Escape"}));
    EXPECT_EQ(ListFolder(mDeviceRoot).size(), 2u);
}
} // namespace
