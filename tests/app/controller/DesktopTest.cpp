// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as the desktop meets it: its windows name the desktop entry, a normal
// start is quiet, and the command line is answered without a window.
#include "support/DeviceProcess.h"
#include "support/DisplaySession.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <QFileInfo>
#include <QLibraryInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
const int PROGRAM_WAIT_MS = 15000;
const int POLL_MS = 100;
const int COMMAND_SECONDS = 30;
// A key that met the window still starting is pressed again, this many times.
const int KEY_TRIES = 20;
const int KEY_WAIT_MS = 1000;
const char* const DIAGNOSTICS_RULE = "quillbox.diagnostics=true";

// The entry's name is its file's name without ".desktop".
std::string EntryName()
{
    std::string lName = QUILLBOX_DESKTOP_ENTRY;
    lName = lName.substr(lName.rfind('/') + 1);
    return lName.substr(0, lName.size() - std::string(".desktop").size());
}

// The value of a key of the entry's, "" when it has none.
std::string EntryValue(const std::string& zKey)
{
    const std::string lText = "\n" + ReadTestFile(QUILLBOX_DESKTOP_ENTRY);
    const size_t lAt = lText.find("\n" + zKey + "=");
    if (lAt == std::string::npos)
        return "";
    const size_t lStart = lAt + zKey.size() + 2;
    return lText.substr(lStart, lText.find('\n', lStart) - lStart);
}

// What a shell command writes on standard output, and its exit status; one still running
// after a while is ended (status 124).
std::string CommandOutput(const std::string& zCommand, int& zrStatus)
{
    std::string lOutput;
    FILE* lpPipe =
        popen(("timeout " + std::to_string(COMMAND_SECONDS) + " " + zCommand).c_str(), "r");
    if (lpPipe == nullptr)
    {
        zrStatus = -1;
        return lOutput;
    }
    char lBuffer[512];
    size_t lRead = 0;
    while ((lRead = fread(lBuffer, 1, sizeof lBuffer, lpPipe)) > 0)
        lOutput.append(lBuffer, lRead);
    zrStatus = pclose(lpPipe);
    return lOutput;
}

std::string WindowClassOf(const std::string& zWindow)
{
    int lStatus = 0;
    return CommandOutput("xprop -id " + zWindow + " WM_CLASS", lStatus);
}

void PrepareProgramHome(const char* zpHint)
{
    const std::string lHome = MakeScratchFolder(zpHint);
    setenv("HOME", lHome.c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (lHome + "/Documents").c_str(), 1);
    unsetenv("QT_LOGGING_RULES");
    // A sanitized build's leak check lists the suppressions it used at the end: not a line of
    // the program's. A leak it finds is still told.
    if (const char* lpLeakOptions = std::getenv("LSAN_OPTIONS"))
        setenv("LSAN_OPTIONS", (std::string(lpLeakOptions) + ":print_suppressions=0").c_str(), 1);
}

class QuillboxOnTheDesktop : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (!cDisplaySession::HasTools({"Xvfb", "xdotool", "xprop"}))
            GTEST_SKIP() << "needs Xvfb, xdotool and xprop (./run deps)";
        // The program hears devices of no other test run.
        cDisplaySession::UseOwnNetwork();
        PrepareProgramHome("desktop-home");
        ASSERT_TRUE(mSession.Start());
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }

    // The program's main window, once it shows; "" when it does not.
    std::string StartProgram()
    {
        mProgram = mSession.Run({QUILLBOX_PROGRAM_PATH});
        return mProgram != 0 ? cDisplaySession::FindWindow("^Quillbox$") : "";
    }

    // Connect's key in the main window until the selection dialog shows: its window, or "".
    static std::string OpenTheConnectDialog()
    {
        for (int lTry = 0; lTry < KEY_TRIES; ++lTry)
        {
            if (!cDisplaySession::RunToolUntilDone({"search", "--onlyvisible", "--name",
                                                    "^Quillbox$", "windowfocus", "--sync", "%1"}) ||
                !cDisplaySession::RunTool({"key", "alt+c"}))
                return "";
            const std::string lDialog =
                cDisplaySession::FindWindow("^Connect to Device", KEY_WAIT_MS);
            if (!lDialog.empty())
                return lDialog;
        }
        return "";
    }

    cDisplaySession mSession;
    pid_t mProgram = 0;
};

TEST_F(QuillboxOnTheDesktop, EveryWindowHasTheDesktopEntryAsItsClass)
{
    const std::string lName = EntryName();
    ASSERT_EQ(EntryValue("StartupWMClass"), lName);
    ASSERT_EQ(EntryValue("Icon"), lName);
    const std::string lExpected = "WM_CLASS(STRING) = \"" + lName + "\", \"" + lName + "\"\n";

    const std::string lMain = StartProgram();
    ASSERT_NE(lMain, "");
    EXPECT_EQ(WindowClassOf(lMain), lExpected);
    const std::string lDialog = OpenTheConnectDialog();
    ASSERT_NE(lDialog, "");
    EXPECT_EQ(WindowClassOf(lDialog), lExpected);
}

// Diagnostic lines are for who asks for them: a start, discovery on, and a dialog say none.
TEST_F(QuillboxOnTheDesktop, ANormalStartSaysNothingOnStandardError)
{
    ASSERT_NE(StartProgram(), "");
    ASSERT_NE(OpenTheConnectDialog(), "");
    EXPECT_EQ(mSession.EndAndReadErrors(mProgram, PROGRAM_WAIT_MS), "");
}

TEST_F(QuillboxOnTheDesktop, TheDiagnosticsCategoryTurnsTheLinesOn)
{
    cDeviceProcess lDevice;
    ASSERT_TRUE(lDevice.Start(MakeScratchFolder("desktop-device"),
                              {"--announce", "loopback", "--announce-interval", "1"}));
    setenv("QT_LOGGING_RULES", DIAGNOSTICS_RULE, 1);
    ASSERT_NE(StartProgram(), "");
    std::string lSeen;
    EXPECT_TRUE(
        mSession.WaitForText(mProgram, "New device host: 127.0.0.1", lSeen, PROGRAM_WAIT_MS))
        << lSeen;
}

// The Wayland app id is what a Wayland dock matches to the entry: the compositor's own log
// of its clients' requests shows what the program sent.
TEST(QuillboxOnWayland, TheAppIdIsTheDesktopEntry)
{
    const QString lPlugin =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so";
    if (!cDisplaySession::HasTools({"weston"}) || !QFileInfo::exists(lPlugin))
        GTEST_SKIP() << "needs weston and Qt's Wayland platform (./run deps)";
    PrepareProgramHome("wayland-home");
    const std::string lLog = MakeScratchFolder("wayland") + "/weston.log";
    cDisplaySession lSession;
    ASSERT_TRUE(lSession.StartWayland(lLog));
    unsetenv("DISPLAY");
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    const pid_t lProgram = lSession.Run({QUILLBOX_PROGRAM_PATH});
    ASSERT_NE(lProgram, 0);

    const std::string lRequest = ".set_app_id(\"";
    std::string lText;
    for (int lWaited = 0; lWaited < PROGRAM_WAIT_MS && lText.find(lRequest) == std::string::npos;
         lWaited += POLL_MS)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
        lText = ReadTestFile(lLog);
    }
    const size_t lAt = lText.find(lRequest);
    ASSERT_NE(lAt, std::string::npos) << lText;
    const std::string lLine = lText.substr(lAt, lText.find('\n', lAt) - lAt);
    EXPECT_EQ(lLine, lRequest + EntryName() + "\")");
    EXPECT_EQ(lSession.EndAndReadErrors(lProgram, PROGRAM_WAIT_MS), "");
}

// Answered without a display: nothing needs one.
TEST(QuillboxCommandLine, HelpAllListsTheToolkitOptionsAndStartsNoWindow)
{
    PrepareProgramHome("help-home");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    int lStatus = 0;
    const std::string lHelp =
        CommandOutput(std::string(QUILLBOX_PROGRAM_PATH) + " --help-all 2>&1", lStatus);
    ASSERT_TRUE(WIFEXITED(lStatus)) << lStatus;
    EXPECT_EQ(WEXITSTATUS(lStatus), 0) << lHelp;
    EXPECT_EQ(lHelp.rfind("Usage: quillbox [options]\n", 0), 0u) << lHelp;
    EXPECT_NE(lHelp.find("--help-all"), std::string::npos) << lHelp;
    EXPECT_NE(lHelp.find("--platform <platformName[:options]>"), std::string::npos) << lHelp;
}

TEST(QuillboxCommandLine, FilesOnTheCommandLineAreRefusedWithTheReason)
{
    PrepareProgramHome("arguments-home");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int lStatus = 0;
    const std::string lSaid = CommandOutput(
        std::string(QUILLBOX_PROGRAM_PATH) + " take-1.wav 'take 2.wav' 2>&1", lStatus);
    ASSERT_TRUE(WIFEXITED(lStatus)) << lStatus;
    EXPECT_EQ(WEXITSTATUS(lStatus), 2);
    EXPECT_EQ(lSaid, "quillbox: it takes no file or other argument, only options (given: "
                     "take-1.wav take 2.wav)\nTry 'quillbox --help' for the options.\n");
}
} // namespace
