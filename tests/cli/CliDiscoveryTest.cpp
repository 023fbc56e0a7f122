// SPDX-License-Identifier: GPL-3.0-or-later
// devices and --device: the window's discovery, heard by the command line.
#include "CliRun.h"

#include "support/DeviceProcess.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The device announces itself under this name and the tests look for the same one, so both sides
// have to share it.
const char* const DISCOVERED_NAME = "Cli Discovery Device";

class cCliDiscoveryTest : public testing::Test
{
  protected:
    // With an announcement every 0.2 seconds, a wait of 2 seconds leaves room for about ten, so a
    // single lost one does no harm.
    void SetUp() override
    {
        const std::string lRoot = MakeScratchFolder("device");
        WriteTestFile(lRoot + "/heard.txt", "heard");
        ASSERT_TRUE(mDevice.Start(lRoot, {"--announce", "loopback", "--announce-interval", "0.2",
                                          "--name", DISCOVERED_NAME}));
    }

    cDeviceProcess mDevice;
};

TEST_F(cCliDiscoveryTest, ListsTheDevicesHeard)
{
    const sCliResult lResult = RunCli({"devices", "--wait", "2"});
    EXPECT_EQ(lResult.mExit, 0) << lResult.mErr;
    const std::string lLine = std::string(DISCOVERED_NAME) + "\t" + mDevice.GetAddress() + ":" +
                              std::to_string(mDevice.GetPort()) + "\t1.10";
    // Searched for and not compared with the whole output, as other devices may be heard too.
    EXPECT_NE(lResult.mOut.find(lLine), std::string::npos) << lResult.mOut;
}

TEST_F(cCliDiscoveryTest, FindsADeviceByName)
{
    const sCliResult lFound = RunCli({"--device", DISCOVERED_NAME, "--wait", "5", "ls"});
    EXPECT_EQ(lFound.mExit, 0) << lFound.mErr;
    EXPECT_EQ(lFound.mOut, "heard.txt\n");
    // A short wait, since a name that nobody announces can only be given up when the time is over.
    // It ends with 2, like an address without a device.
    const sCliResult lNone = RunCli({"--device", "Nobody Here", "--wait", "0.5", "ls"});
    EXPECT_EQ(lNone.mExit, 2);
    EXPECT_NE(lNone.mErr.find("no device called \"Nobody Here\""), std::string::npos) << lNone.mErr;
}
} // namespace
