// SPDX-License-Identifier: GPL-3.0-or-later
// The device's answers on the wire, byte for byte where the client depends on them.
#include "DeviceFixture.h"

#include <chrono>
#include <random>
#include <thread>

namespace
{
// Drives a running device over its connection and compares the replies as exact text. SetUp lays
// out three files and an empty folder before the device starts, and the sizes in the expected
// replies follow from them. Commands that change the tree are sent without waiting for an answer;
// a Sync then makes sure they are done before the disk is looked at. An exact dir reply after
// other commands also shows that no stray bytes came before it.
const std::string PROTOCOL_ROOT_LISTING =
    "<dir>Rights = \"c--\""
    "<Type = \"Dir\" Date = \"2023-11-14 22:13:20\" Size = \"0\" Rights = \"cd-\" Name = \"Empty\">"
    "<Type = \"Dir\" Date = \"2023-11-14 22:13:20\" Size = \"13\" Rights = \"cd-\" Name = "
    "\"Music\">"
    "<Type = \"File\" Date = \"2023-11-14 22:13:20\" Size = \"5\" Rights = \"-d-\" Name = "
    "\"a.txt\">"
    "</dir>";

// Only the header of an upload; callers append the body, whole or in part, and may announce more
// than they send.
std::string UploadCommand(const std::string& zName, size_t zLength)
{
    return "<cmd upload>Name = \"" + zName + "\" Length = \"" + std::to_string(zLength) +
           "\"</cmd>";
}

std::string MakeNoise(size_t zSize)
{
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 lRandom(7);
    std::string lBytes(zSize, '\0');
    for (char& lrByte : lBytes)
        lrByte = static_cast<char>(lRandom());
    return lBytes;
}

class cProtocolTest : public cDeviceTest
{
  protected:
    void SetUp() override
    {
        cDeviceTest::SetUp();
        WriteFile("a.txt", "hello");
        WriteFile("Music/b.wav", "0123456789");
        // These 3 bytes and the 10 of b.wav make the size 13 of Music; with the 5 of a.txt the
        // tree holds 18 bytes in 3 files.
        WriteFile("Music/Live/c.wav", "xyz");
        MakeFolder("Empty");
    }
};
} // namespace

TEST_F(cProtocolTest, WelcomeCarriesVersionIdAndName)
{
    StartDevice();
    EXPECT_EQ(
        mWelcome,
        "<welcome>Version = \"1.10\" ID = \"QBX-0001\" Name = \"Quillbox Test Device\"</welcome>");
    mDevice.Stop();
    // Starting again also replaces the connection, so mWelcome holds the greeting of the second
    // device.
    StartDevice({"--name", "Field Recorder", "--server-version", "2.3", "--id", "SN 42"});
    EXPECT_EQ(mWelcome,
              "<welcome>Version = \"2.3\" ID = \"SN 42\" Name = \"Field Recorder\"</welcome>");
}

TEST_F(cProtocolTest, DirGivesFolderRightsThenEntriesWithTreeSizes)
{
    StartDevice();
    EXPECT_EQ(ListFolder("User/"), PROTOCOL_ROOT_LISTING);
    // The path with and without its last slash must give the same listing.
    EXPECT_EQ(ListFolder("User"), PROTOCOL_ROOT_LISTING);
    EXPECT_EQ(ListFolder("User/Music"), "<dir>Rights = \"cd-\""
                                        "<Type = \"Dir\" Date = \"2023-11-14 22:13:20\" Size = "
                                        "\"3\" Rights = \"cd-\" Name = \"Live\">"
                                        "<Type = \"File\" Date = \"2023-11-14 22:13:20\" Size = "
                                        "\"10\" Rights = \"-d-\" Name = \"b.wav\">"
                                        "</dir>");
    EXPECT_EQ(ListFolder("User/Empty"), "<dir>Rights = \"cd-\"</dir>");
}

// Folder sizes are remembered while a folder is unchanged; every change below a listed folder,
// made through the device or beside it, still shows in the next listing.
TEST_F(cProtocolTest, FolderSizesFollowChangesDeepInTheTree)
{
    StartDevice();
    // Folders changed in the last seconds are always read again; these are no longer.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const auto lListedSize = [&]
    {
        const std::string lListing = ListFolder("User/");
        const size_t lName = lListing.find("\" Name = \"Music\"");
        // In an entry the size stands before the name, so the search goes backwards from the name
        // of Music to the nearest size.
        const size_t lSize = lListing.rfind("Size = \"", lName);
        if (lName == std::string::npos || lSize == std::string::npos)
            return -1;
        // The 8 skipped characters are the text Size = and its opening quote; stoi stops at the
        // closing one.
        return std::stoi(lListing.substr(lSize + 8));
    };
    EXPECT_EQ(lListedSize(), 13);
    // Asked twice without a change, so that a remembered size is checked as well as a freshly
    // counted one.
    EXPECT_EQ(lListedSize(), 13);
    // WriteFile sets all dates back to the fixture's, so modification times look as before and
    // cannot give this change away. The size must still grow from 13 to 18.
    WriteFile("Music/Live/d.wav", "12345");
    EXPECT_EQ(lListedSize(), 18);
    ASSERT_TRUE(mLink.Send(UploadCommand("User/Music/Live/e.wav", 4) + "abcd"));
    Sync();
    // 18 and the 4 uploaded bytes; the removal of c.wav below takes 3 off again, which gives 19.
    EXPECT_EQ(lListedSize(), 22);
    ASSERT_TRUE(mLink.Send("<cmd del>Path = \"User/Music/Live/c.wav\"</cmd>"));
    Sync();
    EXPECT_EQ(lListedSize(), 19);
    ASSERT_TRUE(mLink.Send("<cmd md>Path = \"User/Music/Live/Deeper\"</cmd>"));
    Sync();
    WriteFile("Music/Live/Deeper/f.wav", "1");
    // The folder made by the device adds nothing itself, the one byte written into it makes 20.
    EXPECT_EQ(lListedSize(), 20);
}

TEST_F(cProtocolTest, NamesThatCannotBeSentAreLeftOutEverywhere)
{
    // A quote would end the name early in a reply, and '>' its entry. The third file has a good
    // name, but its folder has not, so it must not be counted either.
    WriteFile("say \"hi\".txt", "12345678");
    WriteFile("a>b.txt", "12345678");
    WriteFile("Music/odd>folder/inside.wav", "12345678");
    StartDevice();
    EXPECT_EQ(ListFolder("User/"), PROTOCOL_ROOT_LISTING);
    EXPECT_EQ(Request("<cmd dir_recurse>Path = \"User/\"</cmd>", "</dir_recurse>"),
              "<dir_recurse>Size = \"18\" NumFiles = \"3\"</dir_recurse>");
}

TEST_F(cProtocolTest, DirOfWhatIsNoFolderIsAnsweredEmpty)
{
    StartDevice();
    // A missing entry, a file, and a path that leads through a file.
    for (const char* lpPath : {"User/Nothing", "User/a.txt", "User/Music/b.wav/x"})
        EXPECT_EQ(ListFolder(lpPath), "<dir>Rights = \"---\"</dir>") << lpPath;
}

TEST_F(cProtocolTest, DirRecurseGivesTreeSizeAndFileCount)
{
    StartDevice();
    const struct
    {
        const char* mpPath;
        const char* mpReply;
    } lCases[] = {
        {"User/", "<dir_recurse>Size = \"18\" NumFiles = \"3\"</dir_recurse>"},
        {"User/Music", "<dir_recurse>Size = \"13\" NumFiles = \"2\"</dir_recurse>"},
        {"User/Empty", "<dir_recurse>Size = \"0\" NumFiles = \"0\"</dir_recurse>"},
        {"User/Nothing", "<dir_recurse>Size = \"0\" NumFiles = \"0\"</dir_recurse>"},
    };
    // A folder that does not exist gets the same answer as an empty one.
    for (const auto& lrCase : lCases)
        EXPECT_EQ(Request(std::string("<cmd dir_recurse>Path = \"") + lrCase.mpPath + "\"</cmd>",
                          "</dir_recurse>"),
                  lrCase.mpReply)
            << lrCase.mpPath;
}

TEST_F(cProtocolTest, DirRecurseIsIgnoredBeforeVersion110)
{
    StartDevice({"--server-version", "1.09"});
    // Both commands go out in one block. An answer to the first would stand in front of the dir
    // reply and make the comparison fail.
    ASSERT_TRUE(mLink.Send("<cmd dir_recurse>Path = \"User/\"</cmd>" + DirCommand("User/Empty")));
    // The dir reply is the first thing that comes back.
    EXPECT_EQ(mLink.ReadUntil("</dir>"), "<dir>Rights = \"cd-\"</dir>");
}

TEST_F(cProtocolTest, MdDelAndRenameChangeTheTree)
{
    StartDevice();
    // The order matters: the folder New must exist before the rename moves a file into it.
    ASSERT_TRUE(
        mLink.Send("<cmd md>Path = \"User/New\"</cmd>"
                   "<cmd md>Path = \"User/Music/Live/Deeper\"</cmd>"
                   "<cmd del>Path = \"User/a.txt\"</cmd>"
                   "<cmd rename>From = \"User/Music/b.wav\" To = \"User/New/b2.wav\"</cmd>"));
    Sync();
    EXPECT_TRUE(Exists("New"));
    EXPECT_TRUE(Exists("Music/Live/Deeper"));
    EXPECT_FALSE(Exists("a.txt"));
    EXPECT_FALSE(Exists("Music/b.wav"));
    EXPECT_EQ(ReadFile("New/b2.wav"), "0123456789");

    // Music still holds files and folders; del takes the whole tree below it.
    ASSERT_TRUE(mLink.Send("<cmd del>Path = \"User/Music\"</cmd>"));
    Sync();
    EXPECT_EQ(ListTree(), (std::vector<std::string>{"Empty", "New", "New/b2.wav"}));
}

TEST_F(cProtocolTest, RenameNeverReplacesAnEntry)
{
    WriteFile("other.txt", "keep me");
    StartDevice();
    // One target is a file and one a folder. A plain POSIX rename would silently replace the file,
    // so the device has to prevent that itself.
    ASSERT_TRUE(mLink.Send("<cmd rename>From = \"User/a.txt\" To = \"User/other.txt\"</cmd>"
                           "<cmd rename>From = \"User/a.txt\" To = \"User/Music\"</cmd>"));
    Sync();
    EXPECT_EQ(ReadFile("a.txt"), "hello");
    EXPECT_EQ(ReadFile("other.txt"), "keep me");
    EXPECT_EQ(ReadFile("Music/b.wav"), "0123456789");
}

TEST_F(cProtocolTest, DownloadSendsLengthThenBytes)
{
    StartDevice();
    ASSERT_TRUE(mLink.Send("<cmd download>Name = \"User/Music/b.wav\"</cmd>"));
    // 4 length bytes and the 10 of the file.
    EXPECT_EQ(mLink.ReadExactly(14), DownloadBody("0123456789"));
    // No file, a folder, the root: length 0 and nothing after it.
    for (const char* lpName : {"User/missing.wav", "User/Music", "User/"})
    {
        ASSERT_TRUE(mLink.Send(std::string("<cmd download>Name = \"") + lpName + "\"</cmd>"));
        EXPECT_EQ(mLink.ReadExactly(4), std::string(4, '\0')) << lpName;
    }
    // Had anything followed the zero lengths, it would stand in front of this reply.
    EXPECT_EQ(ListFolder("User/Empty"), "<dir>Rights = \"cd-\"</dir>");
}

TEST_F(cProtocolTest, BigDownloadArrivesIntact)
{
    // The odd 17 bytes keep the size, 9437201, from being a multiple of a round block, so the last
    // piece is a partial one.
    const std::string lContent = MakeNoise(9 * 1024 * 1024 + 17);
    WriteFile("big.bin", lContent);
    StartDevice();
    ASSERT_TRUE(
        mLink.Send("<cmd download>Name = \"User/big.bin\"</cmd>" + DirCommand("User/Empty")));
    // Waits up to 30 s instead of the usual 5 for this amount.
    const std::string lBody = mLink.ReadExactly(lContent.size() + 4, 30000);
    ASSERT_EQ(lBody.size(), lContent.size() + 4);
    // Compared inside EXPECT_TRUE, so a failure does not print megabytes of noise.
    EXPECT_TRUE(lBody == DownloadBody(lContent));
    // The command sent behind the download is answered after it.
    EXPECT_EQ(mLink.ReadUntil("</dir>"), "<dir>Rights = \"cd-\"</dir>");
}

TEST_F(cProtocolTest, UploadMakesTheFoldersItsNameLeadsThrough)
{
    StartDevice();
    const std::string lContent = MakeNoise(300000);
    ASSERT_TRUE(
        mLink.Send(UploadCommand("User/Takes/Day 2/take1.wav", lContent.size()) + lContent));
    Sync();
    EXPECT_TRUE(ReadFile("Takes/Day 2/take1.wav") == lContent);
    // The full list also shows that no temporary file stays behind. It is sorted by byte value, so
    // capitals come before "a.txt".
    EXPECT_EQ(ListTree(), (std::vector<std::string>{
                              "Empty", "Music", "Music/Live", "Music/Live/c.wav", "Music/b.wav",
                              "Takes", "Takes/Day 2", "Takes/Day 2/take1.wav", "a.txt"}));
}

TEST_F(cProtocolTest, UploadReplacesAFileAndTakesBodyInPieces)
{
    StartDevice();
    ASSERT_TRUE(mLink.Send(UploadCommand("User/a.txt", 10) + "abc"));
    // Lets the first 3 of the 10 bytes reach the device on their own.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The rest of the body and the next command in one block.
    ASSERT_TRUE(mLink.Send("defghij" + DirCommand("User/Empty")));
    EXPECT_EQ(mLink.ReadUntil("</dir>"), "<dir>Rights = \"cd-\"</dir>");
    // The body ends after its tenth byte, and what follows in the same block is read as a command.
    EXPECT_EQ(ReadFile("a.txt"), "abcdefghij");
    // With length 0 the upload is complete with its header, and an empty file must still be made.
    ASSERT_TRUE(mLink.Send(UploadCommand("User/Empty/none.txt", 0)));
    Sync();
    EXPECT_TRUE(Exists("Empty/none.txt"));
    EXPECT_EQ(ReadFile("Empty/none.txt"), "");
}

TEST_F(cProtocolTest, UploadOntoAFolderIsRefusedAndItsBodySkipped)
{
    StartDevice();
    // The body looks like a command; it must be taken as body and dropped.
    const std::string lBody = "<cmd del>Path = \"User/a.txt\"</cmd>";
    ASSERT_TRUE(mLink.Send(UploadCommand("User/Music", lBody.size()) + lBody));
    Sync();
    // Still there, so the skipped body was not carried out as a command.
    EXPECT_EQ(ReadFile("a.txt"), "hello");
    EXPECT_EQ(ReadFile("Music/b.wav"), "0123456789");
}

TEST_F(cProtocolTest, ConnectionDroppedMidUploadLeavesNothing)
{
    StartDevice();
    const std::vector<std::string> lBefore = ListTree();
    ASSERT_TRUE(
        mLink.Send(UploadCommand("User/New/Folder/part.bin", 100000) + std::string(40000, 'x')));
    // Gives the device time to begin the upload, so that the close really interrupts it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    mLink.Close();
    // The device serves one connection at a time, so the welcome read here shows that it has let
    // go of the old one.
    Reconnect();
    Sync();
    // Neither the partial file nor the folders New and New/Folder may remain.
    EXPECT_EQ(ListTree(), lBefore);
    // Replacing a file: the old one stays whole.
    ASSERT_TRUE(mLink.Send(UploadCommand("User/a.txt", 100) + "partial"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    mLink.Close();
    Reconnect();
    Sync();
    // Only 7 of the 100 bytes arrived; a device writing straight into the file would have lost the
    // old text.
    EXPECT_EQ(ReadFile("a.txt"), "hello");
    EXPECT_EQ(ListTree(), lBefore);
}

TEST_F(cProtocolTest, CommandsSentJustBeforeClosingAreCarriedOut)
{
    StartDevice();
    ASSERT_TRUE(mLink.Send("<cmd md>Path = \"User/Last\"</cmd>" +
                           UploadCommand("User/Last/f.txt", 4) + "done"));
    // No Sync before the close on purpose: the device must work through the bytes already sent
    // before it acts on the end of the connection.
    mLink.Close();
    Reconnect();
    Sync();
    EXPECT_EQ(ReadFile("Last/f.txt"), "done");
}

TEST_F(cProtocolTest, SecondConnectionWaitsForTheFirst)
{
    StartDevice();
    cDeviceLink lSecond;
    // The connection itself succeeds while the first is being served; only the welcome is held
    // back.
    ASSERT_TRUE(lSecond.Connect(mDevice.GetAddress(), mDevice.GetPort()));
    EXPECT_EQ(lSecond.ReadFor(300), "");
    // The first client still gets its answers while the second waits.
    Sync();
    mLink.Close();
    EXPECT_EQ(
        lSecond.ReadUntil("</welcome>"),
        "<welcome>Version = \"1.10\" ID = \"QBX-0001\" Name = \"Quillbox Test Device\"</welcome>");
    // The second connection must be served in full, not just greeted.
    ASSERT_TRUE(lSecond.Send(DirCommand("User/Empty")));
    EXPECT_EQ(lSecond.ReadUntil("</dir>"), "<dir>Rights = \"cd-\"</dir>");
}
