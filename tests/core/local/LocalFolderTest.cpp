// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/LocalFolder.h"

#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace
{
class LocalFolderTest : public testing::Test
{
  protected:
    void SetUp() override { ASSERT_EQ(mFolder.OpenPath(mRoot), 0); }

    // Makes a temporary file for zTarget and leaves it, as a download that was killed would.
    std::string LeaveTempFile(const std::string& zTarget)
    {
        std::string lName;
        mode_t lMode = 0;
        const int lFile = mFolder.CreateTempFile(zTarget, lName, lMode);
        EXPECT_GE(lFile, 0);
        if (lFile >= 0)
            close(lFile);
        return lName;
    }

    std::string mRoot = MakeScratchFolder("folder");
    cLocalFolder mFolder;
};

// "TARGET.tmp" while it fits; past NAME_MAX a shorter name that is the same for the same
// target, differs for targets that share their start, and can always be created.
TEST_F(LocalFolderTest, TemporaryNamesAlwaysFit)
{
    const size_t lMax = mFolder.GetNameMax();
    EXPECT_EQ(LeaveTempFile("take.wav"), "take.wav.tmp");
    EXPECT_EQ(LeaveTempFile("take.wav"), "take.wav.1.tmp");
    const std::string lFits(lMax - 4, 'f');
    EXPECT_EQ(LeaveTempFile(lFits), lFits + ".tmp");

    const std::string lLongA = std::string(lMax - 1, 'l') + "a";
    const std::string lLongB = std::string(lMax - 1, 'l') + "b";
    const std::string lTempA = LeaveTempFile(lLongA);
    const std::string lTempA1 = LeaveTempFile(lLongA);
    const std::string lTempB = LeaveTempFile(lLongB);
    for (const std::string& lTemp : {lTempA, lTempA1, lTempB})
    {
        EXPECT_LE(lTemp.size(), lMax) << lTemp;
        EXPECT_EQ(lTemp.compare(lTemp.size() - 4, 4, ".tmp"), 0) << lTemp;
    }
    EXPECT_EQ(std::set<std::string>({lTempA, lTempA1, lTempB}).size(), 3u);
    // Each is found again for its own target alone.
    EXPECT_EQ(mFolder.RemoveStaleTempFiles(lLongB), std::vector<std::string>{lTempB});
    EXPECT_EQ(mFolder.RemoveStaleTempFiles(lLongA), (std::vector<std::string>{lTempA, lTempA1}));
}

// Only what a download left is removed: a file of the user's under such a name, a link, a
// folder and a finished download stay.
TEST_F(LocalFolderTest, StaleTemporaryFilesAreTheDownloadsOwnOnly)
{
    WriteTestFile(mRoot + "/take.wav.tmp", "the user's");
    ASSERT_EQ(symlink("elsewhere", (mRoot + "/take.wav.1.tmp").c_str()), 0);
    ASSERT_EQ(mkdir((mRoot + "/take.wav.2.tmp").c_str(), 0700), 0);
    EXPECT_EQ(LeaveTempFile("take.wav"), "take.wav.3.tmp");
    EXPECT_EQ(LeaveTempFile("other.wav"), "other.wav.tmp");

    EXPECT_EQ(mFolder.RemoveStaleTempFiles("take.wav"), std::vector<std::string>{"take.wav.3.tmp"});
    EXPECT_EQ(ListFolder(mRoot), (std::vector<std::string>{"other.wav.tmp", "take.wav.1.tmp",
                                                           "take.wav.2.tmp", "take.wav.tmp"}));
}

// A walk reads the folder's temporary names once; then each target looks only at those of
// its own names that were there, with the same checks.
TEST_F(LocalFolderTest, StaleTemporaryFilesAreFoundFromOneListing)
{
    EXPECT_EQ(mFolder.ListTempNames(), std::unordered_set<std::string>{});
    EXPECT_EQ(LeaveTempFile("take.wav"), "take.wav.tmp");
    EXPECT_EQ(LeaveTempFile("take.wav"), "take.wav.1.tmp");
    WriteTestFile(mRoot + "/take.wav.2.tmp", "the user's");
    WriteTestFile(mRoot + "/notes.txt", "no temporary name");
    const std::unordered_set<std::string> lPresent = mFolder.ListTempNames();
    EXPECT_EQ(lPresent, (std::unordered_set<std::string>{"take.wav.tmp", "take.wav.1.tmp",
                                                         "take.wav.2.tmp"}));
    EXPECT_EQ(LeaveTempFile("other.wav"), "other.wav.tmp");

    EXPECT_EQ(mFolder.RemoveStaleTempFiles("take.wav", &lPresent),
              (std::vector<std::string>{"take.wav.tmp", "take.wav.1.tmp"}));
    EXPECT_EQ(mFolder.RemoveStaleTempFiles("other.wav", &lPresent), std::vector<std::string>{});
    EXPECT_EQ(ListFolder(mRoot),
              (std::vector<std::string>{"notes.txt", "other.wav.tmp", "take.wav.2.tmp"}));
}

// Two windows may download files of one name into one folder: the temporary file of the one
// still writing is not stale to the other, and is once the writer has gone.
TEST_F(LocalFolderTest, ATemporaryFileStillBeingWrittenIsNotStale)
{
    std::string lName;
    mode_t lMode = 0;
    const int lFile = mFolder.CreateTempFile("take.wav", lName, lMode);
    ASSERT_GE(lFile, 0);
    cLocalFolder lOther;
    ASSERT_EQ(lOther.OpenPath(mRoot), 0);

    EXPECT_EQ(lOther.RemoveStaleTempFiles("take.wav"), std::vector<std::string>{});
    EXPECT_EQ(ListFolder(mRoot), std::vector<std::string>{"take.wav.tmp"});
    close(lFile);
    EXPECT_EQ(lOther.RemoveStaleTempFiles("take.wav"), std::vector<std::string>{"take.wav.tmp"});
    EXPECT_EQ(ListFolder(mRoot), std::vector<std::string>{});
}

// A link in the place of a subfolder is never entered, and a time is set on the name itself.
TEST_F(LocalFolderTest, LinksAreNeverFollowedBelowTheFolder)
{
    const std::string lOutside = MakeScratchFolder("outside");
    WriteTestFile(lOutside + "/file", "outside");
    ASSERT_EQ(symlink(lOutside.c_str(), (mRoot + "/sub").c_str()), 0);
    ASSERT_EQ(symlink((lOutside + "/file").c_str(), (mRoot + "/file").c_str()), 0);

    cLocalFolder lSub;
    bool lCreated = true;
    EXPECT_NE(mFolder.OpenSubfolder("sub", true, lSub, &lCreated), 0);
    EXPECT_FALSE(lCreated);
    EXPECT_FALSE(lSub.IsOpen());
    EXPECT_EQ(mFolder.Inspect("sub"), cLocalFolder::ENTRY_LINK);

    struct stat lBefore;
    ASSERT_EQ(stat((lOutside + "/file").c_str(), &lBefore), 0);
    EXPECT_EQ(mFolder.SetModifiedTime("file", 1000000000), 0);
    struct stat lAfter;
    ASSERT_EQ(stat((lOutside + "/file").c_str(), &lAfter), 0);
    EXPECT_EQ(lAfter.st_mtime, lBefore.st_mtime);
    ASSERT_EQ(lstat((mRoot + "/file").c_str(), &lAfter), 0);
    EXPECT_EQ(lAfter.st_mtime, 1000000000);
}

TEST_F(LocalFolderTest, SubfoldersAreMadeOnceAndStayWhereTheyWere)
{
    cLocalFolder lSub;
    bool lCreated = false;
    ASSERT_EQ(mFolder.OpenSubfolder("sub", true, lSub, &lCreated), 0);
    EXPECT_TRUE(lCreated);
    EXPECT_EQ(lSub.GetPath(), mRoot + "/sub");
    EXPECT_TRUE(lSub.StandsIn(mFolder, "sub"));
    cLocalFolder lAgain;
    ASSERT_EQ(mFolder.OpenSubfolder("sub", true, lAgain, &lCreated), 0);
    EXPECT_FALSE(lCreated);

    ASSERT_EQ(rename((mRoot + "/sub").c_str(), (mRoot + "/moved").c_str()), 0);
    ASSERT_EQ(mkdir((mRoot + "/sub").c_str(), 0700), 0);
    EXPECT_FALSE(lSub.StandsIn(mFolder, "sub"));
    EXPECT_EQ(mFolder.RemoveFolder("sub"), 0);
    WriteTestFile(mRoot + "/moved/kept", "kept");
    EXPECT_EQ(mFolder.RemoveFolder("moved"), ENOTEMPTY);
    EXPECT_EQ(mFolder.OpenSubfolder("..", true, lAgain), EINVAL);
}
} // namespace
