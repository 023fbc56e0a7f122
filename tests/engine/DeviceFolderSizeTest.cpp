// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineFixture.h"

#include "engine/DeviceFolderSize.h"
#include "support/FileHelpers.h"
#include "support/ScriptedDevice.h"

#include <sys/stat.h>

namespace
{
struct sSizeCase
{
    const char* mName;
    std::vector<std::string> mDeviceArguments;
    bool mCountedByDevice;
};

class DeviceFolderSizeTest : public EngineTest, public testing::WithParamInterface<sSizeCase>
{
};

// The same tree gets the same size and count, whether the device counts it (dir_recurse) or
// an older device leaves the engine to walk it.
TEST_P(DeviceFolderSizeTest, GivesTheTreeSizeAndFileCount)
{
    mkdir((mRoot + "/Rec").c_str(), 0700);
    mkdir((mRoot + "/Rec/Day 2").c_str(), 0700);
    mkdir((mRoot + "/Rec/Day 2/Deeper").c_str(), 0700);
    WriteTestFile(mRoot + "/Rec/a.wav", std::string(3000, 'a'));
    WriteTestFile(mRoot + "/Rec/Day 2/b.wav", std::string(5000, 'b'));
    WriteTestFile(mRoot + "/Rec/Day 2/Deeper/c.wav", std::string(700, 'c'));
    WriteTestFile(mRoot + "/outside.wav", std::string(900, 'o'));
    ASSERT_NO_FATAL_FAILURE(StartDevice(GetParam().mDeviceArguments));

    sFolderSize lSize;
    std::string lFailure;
    ASSERT_EQ(GetDeviceFolderSize(mLink, mProgress, "Rec", lSize, lFailure), REPLY_DONE)
        << lFailure;
    EXPECT_EQ(lSize.mBytes, 8700u);
    EXPECT_EQ(lSize.mFiles, 3u);
    EXPECT_EQ(lSize.mCountedByDevice, GetParam().mCountedByDevice);
    EXPECT_TRUE(lSize.mPassedOver.empty());
    // Nothing local was made by the walk.
    EXPECT_TRUE(ListFolder(mLocal).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceFolderSizeTest,
    testing::Values(sSizeCase{"WithDirRecurse", {}, true},
                    sSizeCase{"WithoutDirRecurse", {"--server-version", "1.09"}, false}),
    [](const testing::TestParamInfo<sSizeCase>& zInfo) { return zInfo.param.mName; });

// A folder whose name cannot be put into a command is refused before anything is sent.
TEST_F(EngineTest, FolderSizeRefusesAPathThatCannotBeSent)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    sFolderSize lSize;
    std::string lFailure;
    EXPECT_EQ(GetDeviceFolderSize(mLink, mProgress, "a<b", lSize, lFailure), REPLY_REFUSED);
    EXPECT_NE(lFailure.find("a<b"), std::string::npos) << lFailure;
}

// A device's count is its word: one below nothing is no count, and the engine walks the tree
// itself; a folder that lists itself ends at the nesting bound, and the size says so.
TEST_F(EngineTest, FolderSizeWalksWhenTheDeviceCountIsNoCount)
{
    const std::string lListing =
        "<dir>Rights = \"cd-\"<Type = \"File\" Date = \"2026-12-18 10:00:00\" Size = \"10\" "
        "Rights = \"cd-\" Name = \"a.wav\"><Type = \"Dir\" Date = \"2026-12-18 10:00:00\" "
        "Size = \"1\" Rights = \"cd-\" Name = \"Loop\"></dir>";
    cScriptedDevice lDevice(
        [&lListing](const std::string& zCommand)
        {
            if (zCommand.rfind("<cmd dir_recurse>", 0) == 0)
                return cScriptedDevice::sReply{
                    "<dir_recurse>Size = \"-5\" NumFiles = \"-1\"</dir_recurse>"};
            return cScriptedDevice::sReply{lListing};
        });
    ASSERT_NE(lDevice.GetPort(), 0);
    ASSERT_TRUE(mLink.Open(cScriptedDevice::GetAddress(), lDevice.GetPort()));

    sFolderSize lSize;
    std::string lFailure;
    ASSERT_EQ(GetDeviceFolderSize(mLink, mProgress, "Loop", lSize, lFailure), REPLY_DONE)
        << lFailure;
    EXPECT_FALSE(lSize.mCountedByDevice);
    // Each of the 64 levels the bound lets through lists one file of 10 bytes.
    EXPECT_EQ(lSize.mFiles, 64u);
    EXPECT_EQ(lSize.mBytes, 640u);
    ASSERT_EQ(lSize.mPassedOver.size(), 1u);
    EXPECT_NE(lSize.mPassedOver[0].find("folder nesting too deep"), std::string::npos);
}
} // namespace
