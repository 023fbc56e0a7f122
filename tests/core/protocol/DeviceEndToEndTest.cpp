// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProtocolTestClient.h"
#include "SocketDriver.h"

#include "support/DeviceProcess.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sys/stat.h>

namespace
{
using cClient = cClientProtocol;

// Runs the client over a real connection against a device process that serves a scratch folder,
// and compares the results with the files on disk. Tests usually fill mRoot, start the device with
// options that shape its behaviour, issue a command and drive the client until the operation ends.
// Changes on the device are read from disk only after a listing, because the client turns idle
// before the device has necessarily finished. Transfer contents come from a seeded generator, so a
// failing run can be repeated with the same bytes.
std::string MakeRandomContent(size_t zSize, unsigned zSeed)
{
    std::mt19937 lRandom(zSeed);
    std::string lContent(zSize, '\0');
    for (char& lChar : lContent)
        lChar = static_cast<char>(lRandom() & 0xFF);
    return lContent;
}

// Compares names exactly and gives the first match, or nullptr when there is none. The pointer
// leads into zList, so keep the list in a variable; a pointer into a temporary would dangle after
// the statement.
const cClient::cDeviceFileInfo* FindEntry(const cClient::cDeviceDirList& zList,
                                          const std::string& zName)
{
    for (const cClient::cDeviceFileInfo& lInfo : zList.mFile)
        if (lInfo.mName == zName)
            return &lInfo;
    return nullptr;
}

// Sorted so that tests do not depend on the order in which the device lists its entries. The sort
// is by byte value, which puts capitals first: "Live", "Size test.wav", "a.wav".
std::vector<std::string> EntryNames(const cClient::cDeviceDirList& zList)
{
    std::vector<std::string> lNames;
    for (const cClient::cDeviceFileInfo& lInfo : zList.mFile)
        lNames.push_back(lInfo.mName);
    std::sort(lNames.begin(), lNames.end());
    return lNames;
}

// A device serving a fresh root, a client connected to it, and a local folder for transfers.
class ProtocolDevice : public testing::Test
{
  protected:
    // A failed ASSERT only leaves this function, not the test that called it. Callers therefore
    // wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on without a session.
    void StartDevice(const std::vector<std::string>& zArguments = {})
    {
        ASSERT_TRUE(mDevice.Start(mRoot, zArguments));
        ASSERT_TRUE(mClient.OpenSession(mDevice.GetAddress(), mDevice.GetPort()))
            << "state " << mClient.mState << " " << mClient.mSocketError;
    }

    // Lists a folder; since the device takes commands in order, this also waits for every
    // command sent before it.
    cClient::cDeviceDirList List(const std::string& zPath)
    {
        cClient::cDeviceDirList lList;
        mClient.GetDirectory(zPath, &lList);
        EXPECT_TRUE(mClient.WaitForOperation())
            << "listing " << zPath << ": " << mClient.mLastError;
        // Done while lList is still in scope: the client was given its address, which must not be
        // used once this function has returned.
        mClient.ReleaseDirList();
        return lList;
    }

    // Members are destroyed in reverse order, so the client goes before the device process it is
    // connected to.
    std::string mRoot = MakeScratchFolder("device-root");
    std::string mLocal = MakeScratchFolder("local");
    cDeviceProcess mDevice;
    cSocketDriver mClient;
};

// The device name contains the word "Version" on purpose: the parser must not take it for the
// version field. The version text "1.10" becomes the number 110, which is high enough for
// dir_recurse.
TEST_F(ProtocolDevice, WelcomeGivesTheDeviceNameVersionAndId)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice(
        {"--name", "Field Recorder Version 2", "--server-version", "1.10", "--id", "QBX-42"}));
    EXPECT_EQ(mClient.mServerName, "Field Recorder Version 2");
    EXPECT_EQ(mClient.mServerVersionText, "1.10");
    EXPECT_EQ(mClient.mServerVersion, 110);
    EXPECT_EQ(mClient.mServerID, "QBX-42");
    EXPECT_TRUE(mClient.SupportsDirRecurse());
}

TEST_F(ProtocolDevice, ListingGivesEntriesSizesTypesAndRights)
{
    WriteTestFile(mRoot + "/a.wav", std::string(1000, 'a'));
    WriteTestFile(mRoot + "/Size test.wav", std::string(321, 's'));
    mkdir((mRoot + "/Live").c_str(), 0700);
    WriteTestFile(mRoot + "/Live/one.wav", std::string(100, '1'));
    WriteTestFile(mRoot + "/Live/two.wav", std::string(23, '2'));
    // One folder is both read-only and closed to new entries, while the root keeps its normal
    // rights, so the two listings must give different results.
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--read-only", "Live", "--no-create", "Live"}));

    const cClient::cDeviceDirList lRoot = List("");
    EXPECT_EQ(lRoot.mDir, "");
    // Masking leaves just the bit under test, so other rights the device may report do not matter.
    // mDirRights belongs to the latest listing, so the root's rights are checked before "Live" is
    // listed.
    EXPECT_EQ(mClient.mDirRights & cClient::RIGHTS_CREATE, cClient::RIGHTS_CREATE);
    EXPECT_EQ(mClient.mDirRights & cClient::RIGHTS_READ_ONLY, 0);
    EXPECT_EQ(EntryNames(lRoot), (std::vector<std::string>{"Live", "Size test.wav", "a.wav"}));
    const cClient::cDeviceFileInfo* lpFile = FindEntry(lRoot, "a.wav");
    ASSERT_NE(lpFile, nullptr);
    EXPECT_FALSE(lpFile->mIsDir);
    EXPECT_EQ(lpFile->mSize, 1000);
    EXPECT_FALSE(lpFile->mDate.empty());
    ASSERT_NE(FindEntry(lRoot, "Size test.wav"), nullptr);
    EXPECT_EQ(FindEntry(lRoot, "Size test.wav")->mSize, 321);
    const cClient::cDeviceFileInfo* lpFolder = FindEntry(lRoot, "Live");
    ASSERT_NE(lpFolder, nullptr);
    EXPECT_TRUE(lpFolder->mIsDir);
    EXPECT_EQ(lpFolder->mRights & cClient::RIGHTS_READ_ONLY, cClient::RIGHTS_READ_ONLY);

    const cClient::cDeviceDirList lLive = List("Live");
    EXPECT_EQ(lLive.mDir, "Live");
    EXPECT_EQ(EntryNames(lLive), (std::vector<std::string>{"one.wav", "two.wav"}));
    // Checks two bits at once: read-only must be set and create must be clear.
    EXPECT_EQ(mClient.mDirRights & (cClient::RIGHTS_CREATE | cClient::RIGHTS_READ_ONLY),
              cClient::RIGHTS_READ_ONLY);
}

TEST_F(ProtocolDevice, DirRecurseGivesTheTreeSizeAndFileCount)
{
    mkdir((mRoot + "/Music").c_str(), 0700);
    mkdir((mRoot + "/Music/Live").c_str(), 0700);
    WriteTestFile(mRoot + "/Music/a.wav", std::string(1500, 'a'));
    WriteTestFile(mRoot + "/Music/Live/b.wav", std::string(2500, 'b'));
    WriteTestFile(mRoot + "/Music/Live/c.wav", std::string(7, 'c'));
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    // The client prints the tree size to standard output. Capturing starts after the session is
    // open, so that only this operation's line is compared.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(mClient.GetDirRecurseInfo("Music"));
    EXPECT_TRUE(mClient.WaitForOperation());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Dir Size = 0MB\n");
    // 1500 + 2500 + 7 bytes make 4007, which the printed line shows as 0MB. The count of 3 covers
    // files at both levels and leaves out the folder "Live".
    EXPECT_EQ(mClient.mDirRecurseSize, 4007);
    EXPECT_EQ(mClient.mDirRecurseNumFiles, 3);
}

TEST_F(ProtocolDevice, OlderDeviceGetsNoDirRecurseButStillLists)
{
    WriteTestFile(mRoot + "/a.wav", "a");
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--server-version", "1.09"}));
    EXPECT_EQ(mClient.mServerVersion, 109);
    // Version 1.09 reads as 109, one below the version in the welcome test that supports the
    // command. The refusal leaves the client idle, so the listing that follows still works.
    EXPECT_FALSE(mClient.GetDirRecurseInfo(""));
    EXPECT_EQ(EntryNames(List("")), std::vector<std::string>{"a.wav"});
}

TEST_F(ProtocolDevice, MakeFolderRenameAndDeleteChangeTheDeviceFolder)
{
    WriteTestFile(mRoot + "/old.wav", "old");
    WriteTestFile(mRoot + "/gone.wav", "gone");
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    mClient.MakeDirectory("New Folder");
    // Idle only means that the transport took the text, since these commands await no reply.
    // Whether the device carried them out is checked after the listing.
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
    mClient.Rename("old.wav", "New Folder/renamed.wav");
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
    mClient.Delete("gone.wav");
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);

    // This listing also waits for the three commands before it, so it must stay ahead of the
    // direct looks at the disk.
    EXPECT_EQ(EntryNames(List("")), std::vector<std::string>{"New Folder"});
    EXPECT_EQ(EntryNames(List("New Folder")), std::vector<std::string>{"renamed.wav"});
    EXPECT_EQ(ReadTestFile(mRoot + "/New Folder/renamed.wav"), "old");
    EXPECT_FALSE(PathExists(mRoot + "/gone.wav"));
}

TEST_F(ProtocolDevice, MultiMegabyteDownloadReplacesTheLocalFileByteForByte)
{
    // The odd 12345 bytes on top of 5 MiB keep the size from being a round number of blocks, so
    // the tail of the file is tested too.
    const std::string lContent = MakeRandomContent(5 * 1048576 + 12345, 1);
    mkdir((mRoot + "/Music").c_str(), 0700);
    WriteTestFile(mRoot + "/Music/take.wav", lContent);
    const std::string lTarget = mLocal + "/take.wav";
    WriteTestFile(lTarget, "old content");
    ASSERT_NO_FATAL_FAILURE(StartDevice());

    ASSERT_EQ(mClient.DownloadFile(lTarget, "Music", "take.wav"), "");
    float lLastProgress = 0;
    // Checks on each round that progress never runs backwards, and stops as soon as the state
    // leaves FTS_DOWNLOADING, whether by success or by failure.
    mClient.RunUntil(
        [&]
        {
            const float lProgress = mClient.GetProgress();
            EXPECT_GE(lProgress, lLastProgress);
            lLastProgress = lProgress;
            return mClient.mState != cClient::FTS_DOWNLOADING;
        });
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE) << mClient.mLastError;
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print megabytes of binary data on a
    // mismatch.
    EXPECT_TRUE(ReadTestFile(lTarget) == lContent);
    EXPECT_EQ(ListFolder(mLocal), std::vector<std::string>{"take.wav"});
}

// Many reads and many of the digest's pieces: the digest is the device file's.
TEST_F(ProtocolDevice, DigestOfADownloadIsTheDeviceFilesSha256)
{
    mkdir((mRoot + "/Music").c_str(), 0700);
    WriteTestFile(mRoot + "/Music/take.wav", MakeRandomContent(5 * 1048576 + 12345, 3));
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    // Switched on before the download starts, so that the digest covers the body from its first
    // byte.
    mClient.SetDownloadDigest(true);
    ASSERT_EQ(mClient.DownloadFile(mLocal + "/take.wav", "Music", "take.wav"), "");
    EXPECT_TRUE(mClient.WaitForOperation()) << mClient.mLastError;
    const std::string lExpected = ToolDigestOf(mRoot + "/Music/take.wav");
    // A SHA-256 digest is 64 hex digits. Without this check, an empty result from the tool could
    // match an empty digest from the client and pass.
    ASSERT_EQ(lExpected.size(), 64u);
    EXPECT_EQ(mClient.GetDownloadDigest(), lExpected);
    EXPECT_EQ(ToolDigestOf(mLocal + "/take.wav"), lExpected);
}

// The empty text from DownloadFile only says that the command was started. A file the device lacks
// then ends the operation without an error, so the sign to look for is that no local file
// appeared.
TEST_F(ProtocolDevice, DownloadOfAFileTheDeviceLacksMakesNoFile)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    const std::string lTarget = mLocal + "/missing.wav";
    ASSERT_EQ(mClient.DownloadFile(lTarget, "", "missing.wav"), "");
    EXPECT_TRUE(mClient.WaitForOperation());
    EXPECT_EQ(mClient.mLastError, "");
    EXPECT_TRUE(ListFolder(mLocal).empty());
}

TEST_F(ProtocolDevice, MultiMegabyteUploadArrivesByteForByte)
{
    const std::string lContent = MakeRandomContent(5 * 1048576 + 777, 2);
    const std::string lSource = mLocal + "/up.bin";
    WriteTestFile(lSource, lContent);
    mkdir((mRoot + "/Music").c_str(), 0700);
    ASSERT_NO_FATAL_FAILURE(StartDevice());

    ASSERT_EQ(mClient.UploadFile(lSource, "Music", "up.bin"), "");
    EXPECT_TRUE(mClient.WaitForOperation());
    // The client's wait covers its own side of the upload. The listing is answered after the
    // upload has been handled, so size and content are settled when they are read.
    const cClient::cDeviceDirList lMusic = List("Music");
    ASSERT_NE(FindEntry(lMusic, "up.bin"), nullptr);
    EXPECT_EQ(FindEntry(lMusic, "up.bin")->mSize, static_cast<int32_t>(lContent.size()));
    EXPECT_TRUE(ReadTestFile(mRoot + "/Music/up.bin") == lContent);
}

TEST_F(ProtocolDevice, UploadNameWithNewFoldersCreatesThemOnTheDevice)
{
    const std::string lSource = mLocal + "/take1.wav";
    WriteTestFile(lSource, MakeRandomContent(200000, 3));
    ASSERT_NO_FATAL_FAILURE(StartDevice());

    // The folders are part of the name and do not exist on the device beforehand; the upload
    // itself has to create both levels.
    ASSERT_EQ(mClient.UploadFile(lSource, "", "Takes/Day 2/take1.wav"), "");
    EXPECT_TRUE(mClient.WaitForOperation());
    EXPECT_EQ(EntryNames(List("Takes/Day 2")), std::vector<std::string>{"take1.wav"});
    EXPECT_TRUE(ReadTestFile(mRoot + "/Takes/Day 2/take1.wav") == ReadTestFile(lSource));
}

// The device drops the connection in the middle of the body: the owner ends the session,
// the old file is as it was and no temporary file is left.
TEST_F(ProtocolDevice, DeviceClosingMidDownloadKeepsTheOldFile)
{
    WriteTestFile(mRoot + "/take.wav", MakeRandomContent(2 * 1048576, 4));
    const std::string lTarget = mLocal + "/take.wav";
    WriteTestFile(lTarget, "old content");
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--close-after-bytes", "300000"}));

    ASSERT_EQ(mClient.DownloadFile(lTarget, "", "take.wav"), "");
    // The state does not leave FTS_DOWNLOADING here, because a lost connection alone does not end
    // the operation. The owner has to notice mPeerClosed and end the session.
    mClient.RunUntil([&] { return mClient.mState != cClient::FTS_DOWNLOADING; }, 20000);
    EXPECT_TRUE(mClient.mPeerClosed);
    EXPECT_EQ(mClient.mState, cClient::FTS_DOWNLOADING);
    // The device stops after 300000 bytes of a 2097152 byte file, so the cut falls well inside the
    // body.
    EXPECT_LE(mClient.mBytesReceived, 300000u);
    mClient.EndSession();
    mClient.Close();
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(ReadTestFile(lTarget), "old content");
    EXPECT_EQ(ListFolder(mLocal), std::vector<std::string>{"take.wav"});
}

// Stray bytes after each reply neither break the session nor reach a downloaded file.
TEST_F(ProtocolDevice, GarbageAfterRepliesKeepsTheSessionWorking)
{
    const std::string lContent = MakeRandomContent(100000, 5);
    WriteTestFile(mRoot + "/a.wav", lContent);
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--garbage-after-reply"}));
    EXPECT_EQ(EntryNames(List("")), std::vector<std::string>{"a.wav"});
    ASSERT_EQ(mClient.DownloadFile(mLocal + "/a.wav", "", "a.wav"), "");
    EXPECT_TRUE(mClient.WaitForOperation()) << mClient.mLastError;
    EXPECT_TRUE(ReadTestFile(mLocal + "/a.wav") == lContent);
    // Listing again after the download shows that stray bytes behind the file body did not spoil
    // the next reply either.
    EXPECT_EQ(EntryNames(List("")), std::vector<std::string>{"a.wav"});
}
// A slow link brings the body in many small reads; the file is still exactly the body.
TEST_F(ProtocolDevice, SlowLinkDownloadArrivesWholeInManyReads)
{
    const std::string lContent = MakeRandomContent(150000, 6);
    WriteTestFile(mRoot + "/slow.wav", lContent);
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--slow", "300000"}));
    ASSERT_EQ(mClient.DownloadFile(mLocal + "/slow.wav", "", "slow.wav"), "");
    std::vector<uint32_t> lPartial;
    mClient.RunUntil(
        [&]
        {
            // Records each new byte count once, skipping rounds in which nothing arrived. The test
            // for an empty vector must come first, as back() needs an element.
            if (mClient.mBytesReceived > 0 &&
                (lPartial.empty() || lPartial.back() != mClient.mBytesReceived))
                lPartial.push_back(mClient.mBytesReceived);
            return mClient.mState != cClient::FTS_DOWNLOADING;
        });
    EXPECT_EQ(mClient.mState, cClient::FTS_IDLE) << mClient.mLastError;
    EXPECT_GT(lPartial.size(), 2u);
    EXPECT_TRUE(ReadTestFile(mLocal + "/slow.wav") == lContent);
}

TEST_F(ProtocolDevice, MalformedWelcomeOrListingFailsWithAnEmptyText)
{
    // Starts the device directly, because StartDevice insists on a session that opens and this one
    // must fail.
    ASSERT_TRUE(mDevice.Start(mRoot, {"--bad-welcome"}));
    EXPECT_FALSE(mClient.OpenSession(mDevice.GetAddress(), mDevice.GetPort()));
    EXPECT_EQ(mClient.mState, cClient::FTS_ERROR);
    EXPECT_EQ(mClient.mLastError, "");
    // The failed session is ended and its connection closed before the same client and device
    // objects are used for the second half.
    mClient.EndSession();
    mClient.Close();

    WriteTestFile(mRoot + "/a.wav", "a");
    ASSERT_TRUE(mDevice.Start(mRoot, {"--bad-listing"}));
    ASSERT_TRUE(mClient.OpenSession(mDevice.GetAddress(), mDevice.GetPort()));
    cClient::cDeviceDirList lList;
    mClient.GetDirectory("", &lList);
    EXPECT_FALSE(mClient.WaitForOperation());
    EXPECT_EQ(mClient.mState, cClient::FTS_ERROR);
    EXPECT_EQ(mClient.mLastError, "");
    EXPECT_TRUE(lList.mFile.empty());
}
} // namespace
