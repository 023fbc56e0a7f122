// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceFixture.h"

#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

// Gives a test a scratch folder, a device serving it and one connection to that device. SetUp
// makes the folder first, because the file helpers resolve their names against mRoot. Tests
// usually fill it and then call StartDevice, which ends in Reconnect; Request and the helpers
// built on it then talk over mLink.
void cDeviceTest::SetUp()
{
    setenv("TZ", "UTC", 1);
    mRoot = MakeScratchFolder("root");
}

void cDeviceTest::StartDevice(const std::vector<std::string>& zArgs, bool zWelcome)
{
    ASSERT_TRUE(mDevice.Start(mRoot, zArgs));
    Reconnect(zWelcome);
}

void cDeviceTest::Reconnect(bool zWelcome)
{
    ASSERT_TRUE(mLink.Connect(mDevice.GetAddress(), mDevice.GetPort()));
    if (zWelcome)
    {
        mWelcome = mLink.ReadUntil("</welcome>");
        ASSERT_FALSE(mWelcome.empty());
    }
}

std::string cDeviceTest::LocalPath(const std::string& zRelative) const
{
    return zRelative.empty() ? mRoot : mRoot + "/" + zRelative;
}

void cDeviceTest::WriteFile(const std::string& zRelative, const std::string& zContent) const
{
    const fs::path lPath = LocalPath(zRelative);
    fs::create_directories(lPath.parent_path());
    WriteTestFile(lPath.string(), zContent);
    // Stamps the whole tree, not just the new file: adding an entry also changes the modification
    // time of the folder that holds it.
    StampTree();
}

void cDeviceTest::MakeFolder(const std::string& zRelative) const
{
    fs::create_directories(LocalPath(zRelative));
    StampTree();
}

std::string cDeviceTest::ReadFile(const std::string& zRelative) const
{
    return ReadTestFile(LocalPath(zRelative));
}

bool cDeviceTest::Exists(const std::string& zRelative) const
{
    return PathExists(LocalPath(zRelative));
}

std::vector<std::string> cDeviceTest::ListTree() const
{
    std::vector<std::string> lNames;
    for (const auto& lEntry : fs::recursive_directory_iterator(mRoot))
        lNames.push_back(fs::relative(lEntry.path(), mRoot).string());
    // The iterator gives entries in no fixed order, so only the sort makes two lists comparable.
    std::sort(lNames.begin(), lNames.end());
    return lNames;
}

void cDeviceTest::StampTree() const
{
    const timespec lTimes[2] = {{FIXTURE_TIME, 0}, {FIXTURE_TIME, 0}};
    for (const auto& lEntry : fs::recursive_directory_iterator(mRoot))
        utimensat(AT_FDCWD, lEntry.path().c_str(), lTimes, AT_SYMLINK_NOFOLLOW);
}

std::string cDeviceTest::Request(const std::string& zCommand, const std::string& zEndTag)
{
    EXPECT_TRUE(mLink.Send(zCommand));
    return mLink.ReadUntil(zEndTag);
}

std::string cDeviceTest::ListFolder(const std::string& zPath)
{
    return Request(DirCommand(zPath), "</dir>");
}

void cDeviceTest::Sync()
{
    // The reply holds every byte up to "</dir>", so anything left unread before this call is
    // swallowed with it.
    ASSERT_FALSE(ListFolder("User/").empty()) << "the device stopped answering";
}

std::string DownloadBody(const std::string& zContent)
{
    const uint32_t lLength = static_cast<uint32_t>(zContent.size());
    std::string lBody;
    // Lowest byte first whatever the host's byte order: 300 bytes (0x12c) give 2c 01 00 00.
    for (int lShift = 0; lShift < 32; lShift += 8)
        lBody += static_cast<char>((lLength >> lShift) & 0xff);
    return lBody + zContent;
}
