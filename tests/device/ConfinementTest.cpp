// SPDX-License-Identifier: GPL-3.0-or-later
// Paths that try to leave the served folder, and input that is no command at all.
#include "DeviceFixture.h"

#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// These tests send raw commands to a running device and check that none of them reads or changes
// anything outside the served folder, and that malformed input does no harm. SetUp puts a file
// outside that folder and links to it inside, next to a link that stays within. Many commands are
// sent without reading an answer, so Sync follows them before the disk is inspected. The state of
// the disk is listed before the commands and compared after them. Input whose end cannot be found
// must cost the connection but not the device, which is why those tests reconnect.
class cConfinementTest : public cDeviceTest
{
  protected:
    void SetUp() override
    {
        cDeviceTest::SetUp();
        mOutside = MakeScratchFolder("outside");
        WriteTestFile(mOutside + "/secret.txt", "secret");
        WriteFile("Sub/inside.txt", "inside");
        ASSERT_EQ(symlink(mOutside.c_str(), LocalPath("link-out").c_str()), 0);
        ASSERT_EQ(symlink((mOutside + "/secret.txt").c_str(), LocalPath("secret-link").c_str()), 0);
        ASSERT_EQ(symlink("Sub", LocalPath("link-in").c_str()), 0);
        mOutsideName = fs::path(mOutside).filename().string();
    }

    // Lists from the parent folder down, so something newly made beside the outside folder shows
    // too. Sorted because directory iteration has no fixed order.
    std::vector<std::string> ListOutside() const
    {
        std::vector<std::string> lNames;
        for (const auto& lEntry :
             fs::recursive_directory_iterator(fs::path(mOutside).parent_path()))
            lNames.push_back(lEntry.path().string());
        std::sort(lNames.begin(), lNames.end());
        return lNames;
    }

    std::string mOutside;
    std::string mOutsideName;
};

std::vector<std::string> GetEscapingPaths(const std::string& zOutsideName)
{
    // "User/./Sub/inside.txt" would lead to a file inside, yet it has to be refused as well: dot
    // segments are not resolved. The other entries climb out, pass through a link, use another
    // root or are empty.
    return {
        "User/../" + zOutsideName + "/secret.txt",
        "User/Sub/../../" + zOutsideName + "/secret.txt",
        "/User/link-out/secret.txt",
        "User/link-out/secret.txt",
        "User/secret-link",
        "User/link-out",
        "User/./Sub/inside.txt",
        "Other/secret.txt",
        "/etc/passwd",
        "",
    };
}
} // namespace

TEST_F(cConfinementTest, EscapingPathsReachNothingOutside)
{
    StartDevice();
    const std::vector<std::string> lOutsideBefore = ListOutside();
    for (const std::string& lPath : GetEscapingPaths(mOutsideName))
    {
        ASSERT_TRUE(mLink.Send("<cmd download>Name = \"" + lPath + "\"</cmd>"));
        // A download starts with four bytes of length, so four zero bytes and no content are the
        // refusal.
        EXPECT_EQ(mLink.ReadExactly(4), std::string(4, '\0')) << lPath;
        EXPECT_EQ(ListFolder(lPath), "<dir>Rights = \"---\"</dir>") << lPath;
        // Tries each changing command, with the path as source and as target. For the empty path
        // these become "/made", "/x" and "/dropped.txt". The upload comes last, and its length
        // matches the four bytes that follow.
        ASSERT_TRUE(mLink.Send("<cmd del>Path = \"" + lPath +
                               "\"</cmd>"
                               "<cmd md>Path = \"" +
                               lPath +
                               "/made\"</cmd>"
                               "<cmd rename>From = \"" +
                               lPath +
                               "\" To = \"User/stolen\"</cmd>"
                               "<cmd rename>From = \"User/Sub/inside.txt\" To = \"" +
                               lPath +
                               "/x\"</cmd>"
                               "<cmd upload>Name = \"" +
                               lPath + "/dropped.txt\" Length = \"4\"</cmd>evil"));
        Sync();
        EXPECT_EQ(ListOutside(), lOutsideBefore) << lPath;
        EXPECT_FALSE(Exists("stolen")) << lPath;
        EXPECT_EQ(ReadFile("Sub/inside.txt"), "inside") << lPath;
    }
    EXPECT_EQ(ReadTestFile(mOutside + "/secret.txt"), "secret");
}

TEST_F(cConfinementTest, LinksOutAreNotListedAndLinksInsideServe)
{
    StartDevice();
    const std::string lRoot = ListFolder("User/");
    EXPECT_EQ(lRoot.find("link-out"), std::string::npos);
    EXPECT_EQ(lRoot.find("secret-link"), std::string::npos);
    EXPECT_NE(lRoot.find("Name = \"link-in\""), std::string::npos);
    ASSERT_TRUE(mLink.Send("<cmd download>Name = \"User/link-in/inside.txt\"</cmd>"));
    // Four bytes of length and the six of "inside" make ten.
    EXPECT_EQ(mLink.ReadExactly(10), DownloadBody("inside"));
    // Deleting a link takes the link, not what it points at.
    ASSERT_TRUE(mLink.Send("<cmd del>Path = \"User/link-in\"</cmd>"));
    Sync();
    EXPECT_FALSE(Exists("link-in"));
    EXPECT_EQ(ReadFile("Sub/inside.txt"), "inside");
}

TEST_F(cConfinementTest, GarbageIsIgnoredAndTheSessionGoesOn)
{
    StartDevice();
    const std::vector<std::string> lBefore = ListTree();
    // Several entries name the existing folder User/Sub, so a parser that guessed at the meaning
    // would delete it and change the tree. The binary entry passes its length because it starts
    // with a NUL.
    const std::string lGarbage[] = {
        "hello</cmd>",
        "<cmd ></cmd>",
        "<cmd frobnicate>Path = \"User/Sub\"</cmd>",
        "<cmd del></cmd>",
        "<cmd del>Path</cmd>",
        "<cmd del>Path = User/Sub</cmd>",
        "<cmd del>Path = \"User/Sub</cmd>",
        "<cmd del>Path = \"User/Sub\" junk</cmd>",
        "<cmd rename>From = \"User/Sub\"</cmd>",
        "<cmd md>Name = \"User/Made\"</cmd>",
        std::string("\x00\xff\xfe<cmd\n</cmd>", 12),
        "<cmd dir_recurse></cmd>",
    };
    for (const std::string& lText : lGarbage)
    {
        ASSERT_TRUE(mLink.Send(lText));
        Sync();
        EXPECT_EQ(ListTree(), lBefore) << lText;
    }
    // Junk in front of a command does not hide the command.
    EXPECT_EQ(Request("xyz" + DirCommand("User/Sub"), "</dir>").substr(0, 9), "<dir>Righ");
}

TEST_F(cConfinementTest, EndlessCommandDropsTheConnection)
{
    StartDevice();
    // Sends more than 70 KB without an end tag, so the device must give up instead of collecting
    // text for ever.
    ASSERT_TRUE(mLink.Send("<cmd dir>Path = \"" + std::string(70 * 1024, 'A')));
    EXPECT_TRUE(mLink.WaitForClose());
    Reconnect();
    // An answer on the new connection shows that only the old one was ended.
    Sync();
}

TEST_F(cConfinementTest, UploadWithoutValidLengthDropsTheConnection)
{
    StartDevice();
    const std::vector<std::string> lBefore = ListTree();
    // Without a valid length the device cannot tell where the content ends and the next command
    // begins, so it has to close the connection. "4x" shows that a number with something after it
    // does not count.
    for (const char* lpLength : {"", "-4", "4x", "Length = \"4\""})
    {
        ASSERT_TRUE(mLink.Send(std::string("<cmd upload>Name = \"User/x.txt\" Length = \"") +
                               lpLength + "\"</cmd>abcd"));
        EXPECT_TRUE(mLink.WaitForClose()) << lpLength;
        Reconnect();
    }
    // The same with the attribute missing altogether.
    ASSERT_TRUE(mLink.Send("<cmd upload>Name = \"User/x.txt\"</cmd>abcd"));
    EXPECT_TRUE(mLink.WaitForClose());
    Reconnect();
    Sync();
    EXPECT_EQ(ListTree(), lBefore);
}
