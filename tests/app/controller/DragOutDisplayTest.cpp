// SPDX-License-Identifier: GPL-3.0-or-later
// Rows dragged out of the real program into a real file manager's window, on a virtual X
// display, with the mouse and keyboard as a user would.
#include "protocol/NetworkNumbers.h"
#include "support/DeviceProcess.h"
#include "support/DisplaySession.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using tNames = std::vector<std::string>;

const int PROGRAM_WAIT_MS = 15000;
const int ARRIVAL_WAIT_MS = 30000;
const int ARRIVAL_POLL_MS = 100;
// The pointer's way across, in steps, and how long it lingers over the target.
const int DRAG_STEPS = 12;
const int DRAG_STEP_MS = 40;
const int HOVER_STEPS = 10;
const int HOVER_STEP_MS = 100;
// Longer than a double-click's interval: a press that follows the selecting click closer than
// that is a double-click, which downloads the file on its own.
const int PRESS_AFTER_CLICK_MS = 800;
// Enough rows that the middle of the window is always on one, whatever stands above the table.
const int DEVICE_FILES = 40;
const size_t DEVICE_FILE_BYTES = 300 * 1024;
// Slow enough that one file takes longer than the drag lingers: a download run inside the
// target's data request would still be under way at the drop.
const char* const DEVICE_BYTES_PER_SECOND = "200000";
// The port the selection dialog hands over for a typed address.
const std::string PROGRAM_DEVICE_PORT = std::to_string(DEVICE_PORT);
const int CONNECT_TRIES = 10;
const int CONNECT_RETRY_MS = 2000;

struct sFileManager
{
    const char* mpName;
    std::vector<std::string> mCommand;
    // What its window title holds after the folder's name.
    const char* mpTitleEnd;
};

const sFileManager FILE_MANAGERS[] = {
    {"Pcmanfm", {"pcmanfm", "--no-desktop"}, "$"},
    {"Thunar", {"thunar"}, " - Thunar$"},
};

void PrintTo(const sFileManager& zrFileManager, std::ostream* zpStream)
{
    *zpStream << zrFileManager.mpName;
}

struct sPoint
{
    int mX;
    int mY;
};

// Bytes no other file has, led by the name.
std::string DeviceFileBytes(const std::string& zName)
{
    std::string lBytes = zName;
    lBytes.resize(DEVICE_FILE_BYTES, static_cast<char>('A' + zName.back() % 26));
    return lBytes;
}

// The middle of a window, and its size, as the tool reports them.
bool GetWindowBox(const std::string& zWindow, sPoint& zrOrigin, sPoint& zrSize)
{
    FILE* lpOutput = popen(("xdotool getwindowgeometry --shell " + zWindow).c_str(), "r");
    if (lpOutput == nullptr)
        return false;
    char lLine[128];
    int lFound = 0;
    while (fgets(lLine, sizeof lLine, lpOutput) != nullptr)
        lFound += sscanf(lLine, "X=%d", &zrOrigin.mX) + sscanf(lLine, "Y=%d", &zrOrigin.mY) +
                  sscanf(lLine, "WIDTH=%d", &zrSize.mX) + sscanf(lLine, "HEIGHT=%d", &zrSize.mY);
    pclose(lpOutput);
    return lFound == 4;
}

bool MovePointer(const sPoint& zrPoint)
{
    return cDisplaySession::RunTool(
        {"mousemove", std::to_string(zrPoint.mX), std::to_string(zrPoint.mY)});
}

class DragOutDisplayTest : public ::testing::TestWithParam<sFileManager>
{
  protected:
    void SetUp() override
    {
        if (!cDisplaySession::HasTools({"Xvfb", "xdotool", GetParam().mCommand[0]}))
            GTEST_SKIP() << "needs Xvfb, xdotool and " << GetParam().mCommand[0] << " (./run deps)";
        // Devices of other test runs announce themselves on this machine's loopback.
        if (!cDisplaySession::UseOwnNetwork())
            GTEST_SKIP() << "needs a network namespace of its own";
        ASSERT_TRUE(mSession.Start());
        const std::string lDeviceRoot = MakeScratchFolder("drag-display-device");
        for (int lFile = 0; lFile < DEVICE_FILES; ++lFile)
        {
            const std::string lName = "take-" + std::to_string(100 + lFile) + ".bin";
            WriteTestFile(lDeviceRoot + "/" + lName, DeviceFileBytes(lName));
        }
        ASSERT_TRUE(mDevice.Start(lDeviceRoot, {"--listen", mAddress, "--port", PROGRAM_DEVICE_PORT,
                                                "--slow", DEVICE_BYTES_PER_SECOND}));
        mDestination = MakeScratchFolder("drop-here");
        // Each step needs the one before it.
        for (void (DragOutDisplayTest::*lpStep)() :
             {&DragOutDisplayTest::StartProgram, &DragOutDisplayTest::StartFileManager,
              &DragOutDisplayTest::ArrangeWindows, &DragOutDisplayTest::ConnectThroughTheDialog})
        {
            (this->*lpStep)();
            if (HasFatalFailure())
                return;
        }
    }

    void StartProgram()
    {
        const std::string lHome = MakeScratchFolder("drag-display-home");
        setenv("HOME", lHome.c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", (lHome + "/Documents").c_str(), 1);
        mkdir((lHome + "/Documents").c_str(), 0700);
        mkdir((lHome + "/Documents/Quillbox").c_str(), 0700);
        WriteTestFile(
            lHome + "/Documents/Quillbox/Settings.xml",
            "<?xml version=\"1.0\" ?>\n<Quillbox>\n    <Settings ConnectionAuto=\"false\" "
            "RecentDeviceName=\"\" RecentDeviceIP=\"" +
                mAddress +
                "\" "
                "RecentUploadPath=\"\" RecentDownloadPath=\"\" />\n</Quillbox>\n");
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        mProgram = mSession.Run({QUILLBOX_PROGRAM_PATH});
        ASSERT_NE(mProgram, 0);
        mProgramWindow = cDisplaySession::FindWindow("Quillbox$");
        ASSERT_NE(mProgramWindow, "");
    }

    // A session bus of its own when one can be had, as on a desktop.
    void StartFileManager()
    {
        std::vector<std::string> lCommand;
        if (cDisplaySession::HasTools({"dbus-run-session"}))
            lCommand = {"dbus-run-session", "--"};
        lCommand.insert(lCommand.end(), GetParam().mCommand.begin(), GetParam().mCommand.end());
        lCommand.push_back(mDestination);
        mFileManager = mSession.Run(lCommand);
        ASSERT_NE(mFileManager, 0);
        const std::string lFolderName = mDestination.substr(mDestination.rfind('/') + 1);
        mFileManagerWindow = cDisplaySession::FindWindow("^" + lFolderName + GetParam().mpTitleEnd);
        ASSERT_NE(mFileManagerWindow, "");
    }

    // Side by side: the file manager on the left, the program on the right.
    void ArrangeWindows()
    {
        ASSERT_TRUE(
            cDisplaySession::RunTool({"windowsize", "--sync", mFileManagerWindow, "480", "700"}));
        ASSERT_TRUE(
            cDisplaySession::RunTool({"windowmove", "--sync", mFileManagerWindow, "0", "0"}));
        ASSERT_TRUE(
            cDisplaySession::RunTool({"windowmove", "--sync", mProgramWindow, "500", "60"}));
        sPoint lOrigin{};
        sPoint lSize{};
        ASSERT_TRUE(GetWindowBox(mProgramWindow, lOrigin, lSize));
        mRowPoint = {lOrigin.mX + lSize.mX / 4, lOrigin.mY + lSize.mY / 2};
        ASSERT_TRUE(GetWindowBox(mFileManagerWindow, lOrigin, lSize));
        mDropPoint = {lOrigin.mX + lSize.mX / 2 + 40, lOrigin.mY + lSize.mY / 2};
    }

    // Connect (its mnemonic), then OK on the preset address. A key that comes while the window
    // is still being framed is lost: it is given again until the dialog shows.
    void ConnectThroughTheDialog()
    {
        bool lShown = false;
        for (int lTry = 0; lTry < CONNECT_TRIES && !lShown; ++lTry)
        {
            ASSERT_TRUE(cDisplaySession::RunTool(
                {"windowactivate", "--sync", mProgramWindow, "key", "alt+c"}));
            lShown = cDisplaySession::FindWindow("^Connect to Device", CONNECT_RETRY_MS) != "";
        }
        ASSERT_TRUE(lShown);
        ASSERT_TRUE(cDisplaySession::RunToolUntilDone({"search", "--onlyvisible", "--name",
                                                       "^Connect to Device", "windowactivate",
                                                       "--sync", "%1"}));
        ASSERT_TRUE(cDisplaySession::RunTool({"key", "Return"}));
        ASSERT_TRUE(
            mSession.WaitForText(mProgram, "Connected to " + mAddress, mErrors, PROGRAM_WAIT_MS))
            << mErrors;
    }

    // Presses on the row, carries it over the file manager and lingers there, wiggling as a
    // hand does: every chance a target has to ask for the data before the drop.
    void DragRowOverTheFileManager(const sPoint& zrRow)
    {
        ASSERT_TRUE(MovePointer(zrRow));
        ASSERT_TRUE(cDisplaySession::RunTool({"click", "1"}));
        std::this_thread::sleep_for(std::chrono::milliseconds(PRESS_AFTER_CLICK_MS));
        ASSERT_TRUE(cDisplaySession::RunTool({"mousedown", "1"}));
        for (int lStep = 1; lStep <= DRAG_STEPS; ++lStep)
        {
            const sPoint lPoint{zrRow.mX + (mDropPoint.mX - zrRow.mX) * lStep / DRAG_STEPS,
                                zrRow.mY + (mDropPoint.mY - zrRow.mY) * lStep / DRAG_STEPS};
            ASSERT_TRUE(MovePointer(lPoint));
            std::this_thread::sleep_for(std::chrono::milliseconds(DRAG_STEP_MS));
        }
        for (int lStep = 0; lStep < HOVER_STEPS; ++lStep)
        {
            ASSERT_TRUE(
                MovePointer({mDropPoint.mX + lStep % 2 * 6, mDropPoint.mY + lStep % 3 * 4}));
            std::this_thread::sleep_for(std::chrono::milliseconds(HOVER_STEP_MS));
        }
    }

    // The one file that arrived, once it is complete; "" when none comes in time.
    std::string WaitForArrival() const
    {
        for (int lWaited = 0; lWaited < ARRIVAL_WAIT_MS; lWaited += ARRIVAL_POLL_MS)
        {
            const tNames lNames = ListFolder(mDestination);
            if (lNames.size() == 1 &&
                ReadTestFile(mDestination + "/" + lNames[0]) == DeviceFileBytes(lNames[0]))
                return lNames[0];
            std::this_thread::sleep_for(std::chrono::milliseconds(ARRIVAL_POLL_MS));
        }
        return "";
    }

    // What the program keeps in its private scratch folder for drags.
    static tNames StagingFolders()
    {
        tNames lFolders;
        for (const std::string& lName :
             ListFolder(std::string(getenv("XDG_RUNTIME_DIR")) + "/Quillbox"))
            if (lName.rfind("drag-", 0) == 0)
                lFolders.push_back(lName);
        return lFolders;
    }

    void ExpectBothStillRunning() const
    {
        EXPECT_TRUE(cDisplaySession::IsRunning(mProgram)) << mErrors;
        EXPECT_TRUE(cDisplaySession::IsRunning(mFileManager));
    }

    const std::string mAddress = cDisplaySession::OwnLoopbackAddress();
    cDisplaySession mSession;
    cDeviceProcess mDevice;
    std::string mDestination;
    pid_t mProgram = 0;
    pid_t mFileManager = 0;
    std::string mProgramWindow;
    std::string mFileManagerWindow;
    std::string mErrors;
    sPoint mRowPoint{};
    sPoint mDropPoint{};
};

TEST_P(DragOutDisplayTest, TheRowIsSavedInTheFolderAfterTheDropAndNotBefore)
{
    DragRowOverTheFileManager(mRowPoint);
    EXPECT_EQ(ListFolder(mDestination), tNames{});
    EXPECT_EQ(StagingFolders(), tNames{});
    ASSERT_TRUE(cDisplaySession::RunTool({"mouseup", "1"}));

    const std::string lArrived = WaitForArrival();
    EXPECT_NE(lArrived, "") << ListFolder(mDestination).size() << " entries; " << mErrors;
    EXPECT_EQ(StagingFolders(), tNames{});
    ExpectBothStillRunning();
}

TEST_P(DragOutDisplayTest, EscapeEndsTheDragAndLeavesNothing)
{
    DragRowOverTheFileManager(mRowPoint);
    ASSERT_TRUE(cDisplaySession::RunTool({"key", "Escape"}));
    ASSERT_TRUE(cDisplaySession::RunTool({"mouseup", "1"}));
    EXPECT_EQ(StagingFolders(), tNames{});

    // Another row dropped after it: once that one is in, the first has had every chance.
    DragRowOverTheFileManager({mRowPoint.mX, mRowPoint.mY + 60});
    ASSERT_TRUE(cDisplaySession::RunTool({"mouseup", "1"}));
    EXPECT_NE(WaitForArrival(), "") << ListFolder(mDestination).size() << " entries; " << mErrors;
    EXPECT_EQ(StagingFolders(), tNames{});
    ExpectBothStillRunning();
}

INSTANTIATE_TEST_SUITE_P(FileManagers, DragOutDisplayTest, ::testing::ValuesIn(FILE_MANAGERS),
                         [](const ::testing::TestParamInfo<sFileManager>& zrInfo)
                         { return std::string(zrInfo.param.mpName); });
} // namespace
