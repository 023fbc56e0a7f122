// SPDX-License-Identifier: GPL-3.0-or-later
// --read-only, --no-create and --no-delete: what listings show and what is refused.
#include "DeviceFixture.h"

namespace
{
// The Rights values of a dir reply in order: the folder's own first, then each entry's.
std::vector<std::string> GetRights(const std::string& zReply)
{
    // The key ends with the opening quote, so a value starts right behind it.
    const std::string lKey = "Rights = \"";
    std::vector<std::string> lRights;
    for (size_t lAt = zReply.find(lKey); lAt != std::string::npos; lAt = zReply.find(lKey, lAt + 1))
    {
        const size_t lStart = lAt + lKey.size();
        // The value runs up to the next quote. With no closing quote the difference is far too
        // large and substr takes the rest of the reply.
        lRights.push_back(zReply.substr(lStart, zReply.find('"', lStart) - lStart));
    }
    return lRights;
}

// The body follows the closing tag directly, and Length is its size in bytes: for "ok" that is 2.
// This lets several uploads and other commands be joined into one string.
std::string UploadCommand(const std::string& zName, const std::string& zBody)
{
    return "<cmd upload>Name = \"" + zName + "\" Length = \"" + std::to_string(zBody.size()) +
           "\"</cmd>" + zBody;
}

class cRightsTest : public cDeviceTest
{
  protected:
    void SetUp() override
    {
        cDeviceTest::SetUp();
        // Sub holds a folder Inner and a file f.txt; Inner holds g.txt.
        WriteFile("Sub/Inner/g.txt", "g");
        WriteFile("Sub/f.txt", "f");
        WriteFile("top.txt", "t");
    }
};
} // namespace

TEST_F(cRightsTest, ListingsShowTheRightsOfEachRule)
{
    // A value has three places, c, d and r, with a dash for what does not apply. Read-only adds r
    // and leaves c and d standing, while the other two options take a letter away. With
    // --no-delete Sub/Inner, Inner and Sub both lose d, but f.txt beside Inner keeps it.
    const struct
    {
        std::vector<std::string> mArgs;
        std::vector<std::string> mRootRights; // root, Sub, top.txt
        std::vector<std::string> mSubRights;  // Sub, Inner, f.txt
    } lCases[] = {
        {{}, {"c--", "cd-", "-d-"}, {"cd-", "cd-", "-d-"}},
        {{"--read-only", "Sub"}, {"c--", "cdr", "-d-"}, {"cdr", "cdr", "-dr"}},
        {{"--read-only", ""}, {"c-r", "cdr", "-dr"}, {"cdr", "cdr", "-dr"}},
        {{"--no-create", "Sub"}, {"c--", "-d-", "-d-"}, {"-d-", "-d-", "-d-"}},
        {{"--no-create", "."}, {"---", "-d-", "-d-"}, {"-d-", "-d-", "-d-"}},
        // Sub cannot go either: its protected entries would go with it.
        {{"--no-delete", "Sub"}, {"c--", "c--", "-d-"}, {"c--", "c--", "---"}},
        {{"--no-delete", "Sub/Inner"}, {"c--", "c--", "-d-"}, {"c--", "c--", "-d-"}},
        {{"--no-delete", ""}, {"c--", "c--", "---"}, {"c--", "c--", "---"}},
    };
    for (const auto& lrCase : lCases)
    {
        // The rules are start arguments, so each case needs a device of its own, stopped again at
        // the end of the loop.
        StartDevice(lrCase.mArgs);
        EXPECT_EQ(GetRights(ListFolder("User/")), lrCase.mRootRights) << lrCase.mArgs.at(0);
        EXPECT_EQ(GetRights(ListFolder("User/Sub")), lrCase.mSubRights) << lrCase.mArgs.at(0);
        mDevice.Stop();
    }
}

TEST_F(cRightsTest, ReadOnlyFolderRefusesUploadsBelowIt)
{
    StartDevice({"--read-only", "Sub"});
    const std::vector<std::string> lBefore = ListTree();
    // The four uploads try a new file, an existing one, a folder further down and a folder that
    // would have to be made first.
    ASSERT_TRUE(mLink.Send(
        UploadCommand("User/Sub/new.txt", "n") + UploadCommand("User/Sub/f.txt", "replaced") +
        UploadCommand("User/Sub/Inner/deep.txt", "d") + UploadCommand("User/Sub/Made/x.txt", "x")));
    Sync();
    EXPECT_EQ(ListTree(), lBefore);
    EXPECT_EQ(ReadFile("Sub/f.txt"), "f");
    // Elsewhere uploads go on as before.
    ASSERT_TRUE(mLink.Send(UploadCommand("User/ok.txt", "ok")));
    Sync();
    EXPECT_EQ(ReadFile("ok.txt"), "ok");
}

TEST_F(cRightsTest, NoCreateFolderRefusesNewFoldersButTakesFiles)
{
    StartDevice({"--no-create", "Sub"});
    // The upload to Made would need a new folder and fails with it, while plain.txt goes straight
    // into Sub and is taken. The last md lies outside Sub and shows that the refusals before it do
    // not stop later commands.
    ASSERT_TRUE(mLink.Send(
        "<cmd md>Path = \"User/Sub/New\"</cmd><cmd md>Path = \"User/Sub/Inner/New\"</cmd>" +
        UploadCommand("User/Sub/Made/x.txt", "x") + UploadCommand("User/Sub/plain.txt", "p") +
        "<cmd md>Path = \"User/Allowed\"</cmd>"));
    Sync();
    EXPECT_FALSE(Exists("Sub/New"));
    EXPECT_FALSE(Exists("Sub/Inner/New"));
    EXPECT_FALSE(Exists("Sub/Made"));
    EXPECT_EQ(ReadFile("Sub/plain.txt"), "p");
    EXPECT_TRUE(Exists("Allowed"));
}

TEST_F(cRightsTest, NoDeleteProtectsEntriesAndTheFoldersHoldingThem)
{
    StartDevice({"--no-delete", "Sub"});
    const std::vector<std::string> lBefore = ListTree();
    // Deleting Sub or the root would take protected entries along, and renaming f.txt out of Sub
    // would remove it from there, so all six must leave the tree as it was.
    ASSERT_TRUE(mLink.Send("<cmd del>Path = \"User/Sub/f.txt\"</cmd>"
                           "<cmd del>Path = \"User/Sub/Inner\"</cmd>"
                           "<cmd del>Path = \"User/Sub/Inner/g.txt\"</cmd>"
                           "<cmd del>Path = \"User/Sub\"</cmd>"
                           "<cmd del>Path = \"User/\"</cmd>"
                           "<cmd rename>From = \"User/Sub/f.txt\" To = \"User/moved.txt\"</cmd>"));
    Sync();
    EXPECT_EQ(ListTree(), lBefore);
    // An entry outside Sub can still be deleted, so the unchanged tree above is due to the rule.
    ASSERT_TRUE(mLink.Send("<cmd del>Path = \"User/top.txt\"</cmd>"));
    Sync();
    EXPECT_FALSE(Exists("top.txt"));
}
