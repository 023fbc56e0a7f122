// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/LocalFiles.h"

#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
class LocalFilesTest : public testing::Test
{
  protected:
    // Set while googletest constructs the fixture, which it does anew for each test, so the path
    // is ready before a body runs and no SetUp is needed.
    std::string mRoot = MakeScratchFolder("files");
};

TEST_F(LocalFilesTest, DirectoryListsEntriesWithoutDotsAndKnowsFolders)
{
    WriteTestFile(mRoot + "/a.txt", "a");
    mkdir((mRoot + "/sub").c_str(), 0700);
    ASSERT_EQ(symlink((mRoot + "/sub").c_str(), (mRoot + "/link").c_str()), 0);

    cDirectory lDirectory(mRoot);
    // Sets, because a file system returns entries in no promised order. Comparing whole sets also
    // proves that "." and ".." are left out, as either would be an extra element.
    std::set<std::string> lFolders, lFiles;
    // First must come before Next, and IsFolder and GetName speak of the entry the last of these
    // calls reached.
    for (bool lMore = lDirectory.First(); lMore; lMore = lDirectory.Next())
        (lDirectory.IsFolder() ? lFolders : lFiles).insert(lDirectory.GetName());

    EXPECT_EQ(lFolders, (std::set<std::string>{"sub"}));
    // A link to a folder is not a folder to the listing.
    EXPECT_EQ(lFiles, (std::set<std::string>{"a.txt", "link"}));
    // First rewinds: a second walk sees the same first entry again.
    ASSERT_TRUE(lDirectory.First());
}

TEST_F(LocalFilesTest, DirectoryOfEmptyOrMissingFolderHasNoFirst)
{
    cDirectory lEmpty(mRoot);
    EXPECT_FALSE(lEmpty.First());
    cDirectory lMissing(mRoot + "/missing");
    // A failed open leaves mpDir null. First answers false for it, just as for an empty folder, so
    // only the pointer tells the two apart.
    EXPECT_EQ(lMissing.mpDir, nullptr);
    EXPECT_FALSE(lMissing.First());
}

TEST_F(LocalFilesTest, DirectoryAssertsWhenUsedWithoutFolder)
{
    cDirectory lMissing(mRoot + "/missing");
    // Next, unlike First, requires an open folder. The death test runs the call in a child process
    // and matches its error output, so the abort does not end the test run.
    EXPECT_DEATH(lMissing.Next(), "failed assertion `mpDir'");
}

TEST_F(LocalFilesTest, SizeAndFolderTestsFollowLinks)
{
    WriteTestFile(mRoot + "/five", "12345");
    mkdir((mRoot + "/dir").c_str(), 0700);
    symlink((mRoot + "/five").c_str(), (mRoot + "/five-link").c_str());
    symlink((mRoot + "/dir").c_str(), (mRoot + "/dir-link").c_str());

    EXPECT_EQ(GetLocalFileSize(mRoot + "/five"), 5u);
    EXPECT_EQ(GetLocalFileSize(mRoot + "/five-link"), 5u);
    // A missing file reads as 0 bytes, the same as an empty one, so the size alone does not prove
    // that a file exists.
    EXPECT_EQ(GetLocalFileSize(mRoot + "/missing"), 0u);
    EXPECT_TRUE(IsLocalFolder(mRoot + "/dir"));
    EXPECT_TRUE(IsLocalFolder(mRoot + "/dir-link"));
    EXPECT_FALSE(IsLocalFolder(mRoot + "/five"));
    EXPECT_FALSE(IsLocalFolder(mRoot + "/missing"));
}

// Sizes past 4 GiB are whole: a file of exactly 4 GiB once read as 0 bytes.
TEST_F(LocalFilesTest, SizesPast4GiBAreWhole)
{
    // The last size that fits 32 bits, the first that does not, and 4.5 GiB. Cut to 32 bits, the
    // second would read as 0 and the third as 536870912.
    for (const uint64_t lSize : {4294967295ull, 4294967296ull, 4831838208ull})
    {
        SCOPED_TRACE(lSize);
        const std::string lPath = mRoot + "/sparse";
        WriteTestFile(lPath, "");
        // Extends the empty file without writing its data, so where sparse files are supported
        // these sizes take hardly any disk space.
        ASSERT_EQ(truncate(lPath.c_str(), static_cast<off_t>(lSize)), 0);
        EXPECT_EQ(GetLocalFileSize(lPath), lSize);
        unlink(lPath.c_str());
    }
}

TEST_F(LocalFilesTest, DeleteRefusesShortPaths)
{
    const std::string lOld = std::filesystem::current_path().string();
    // The bound applies to the path as it is passed, so the names must be relative: with mRoot in
    // front even the shorter one would be long enough. The working folder belongs to the whole
    // process and is put back at the end.
    ASSERT_EQ(chdir(mRoot.c_str()), 0);
    WriteTestFile("abcdefgh", "8");  // 8 bytes: refused
    WriteTestFile("abcdefghi", "9"); // 9 bytes: removed
    EXPECT_FALSE(DeleteLocalPath("abcdefgh"));
    EXPECT_TRUE(PathExists("abcdefgh"));
    EXPECT_TRUE(DeleteLocalPath("abcdefghi"));
    EXPECT_FALSE(PathExists("abcdefghi"));
    EXPECT_FALSE(DeleteLocalPath("/Users/"));
    ASSERT_EQ(chdir(lOld.c_str()), 0);
}

TEST_F(LocalFilesTest, DeleteRemovesTreeButNeverFollowsLinks)
{
    const std::string lOutside = MakeScratchFolder("outside");
    WriteTestFile(lOutside + "/keep.txt", "keep");
    const std::string lTree = mRoot + "/tree";
    mkdir(lTree.c_str(), 0700);
    mkdir((lTree + "/deep").c_str(), 0700);
    WriteTestFile(lTree + "/deep/f", "x");
    // The link sits inside the tree but leads out of it. Deleting must remove the link itself;
    // entering it would take keep.txt along.
    symlink(lOutside.c_str(), (lTree + "/out").c_str());

    EXPECT_TRUE(DeleteLocalPath(lTree));
    EXPECT_FALSE(PathExists(lTree));
    EXPECT_EQ(ReadTestFile(lOutside + "/keep.txt"), "keep");
    EXPECT_FALSE(DeleteLocalPath(lTree)); // already gone
}

TEST_F(LocalFilesTest, CreateFolderAnswersWhetherAFolderStandsThere)
{
    WriteTestFile(mRoot + "/plain", "data");
    // Something already stands at this path, but it is not a folder, so the answer is false and
    // the file keeps its content.
    EXPECT_FALSE(CreateLocalFolder(mRoot + "/plain"));
    EXPECT_EQ(ReadTestFile(mRoot + "/plain"), "data");
    EXPECT_TRUE(CreateLocalFolder(mRoot + "/new"));
    EXPECT_TRUE(IsLocalFolder(mRoot + "/new"));
    EXPECT_TRUE(CreateLocalFolder(mRoot + "/new"));
    // Only the last component is created; a missing parent makes the call fail.
    EXPECT_FALSE(CreateLocalFolder(mRoot + "/no/parents"));
}

TEST_F(LocalFilesTest, RenameReplacesExistingTarget)
{
    WriteTestFile(mRoot + "/old", "new content");
    WriteTestFile(mRoot + "/target", "old content");
    EXPECT_TRUE(RenameLocalFile(mRoot + "/old", mRoot + "/target"));
    EXPECT_EQ(ReadTestFile(mRoot + "/target"), "new content");
    EXPECT_FALSE(PathExists(mRoot + "/old"));
    // The first rename used up the source, so the same call now has nothing to move.
    EXPECT_FALSE(RenameLocalFile(mRoot + "/old", mRoot + "/target"));
}

TEST_F(LocalFilesTest, OpenRefusesPathsThatDoNotFitOrHoldNul)
{
    FILE* lpFile = OpenLocalFile(mRoot + "/ok", "wb");
    ASSERT_NE(lpFile, nullptr);
    fclose(lpFile);

    // Paths past 1 KiB are common enough; the system's bound is what counts.
    std::string lDeep = mRoot;
    while (lDeep.size() < 1500)
    {
        lDeep += "/" + std::string(100, 'd');
        ASSERT_EQ(mkdir(lDeep.c_str(), 0700), 0);
    }
    lpFile = OpenLocalFile(lDeep + "/deep", "wb");
    ASSERT_NE(lpFile, nullptr);
    fclose(lpFile);
    std::string lLong = lDeep + "/";
    // Fills the path to exactly PATH_MAX characters. That limit includes the ending NUL, so this
    // is one too many. The subtraction is unsigned and needs lLong to be shorter than PATH_MAX
    // beforehand.
    lLong.append(PATH_MAX - lLong.size(), 'x');
    EXPECT_EQ(OpenLocalFile(lLong, "wb"), nullptr);

    // A NUL would open a different, shorter path.
    const std::string lWithNul = mRoot + "/ok" + std::string(1, '\0') + "x";
    // "/ok" exists from the first step, so a path cut at the NUL would open it. A null result
    // therefore shows that the whole string was checked.
    EXPECT_EQ(OpenLocalFile(lWithNul, "rb"), nullptr);
    EXPECT_EQ(OpenLocalFile("", "rb"), nullptr);
}

// The time read is the file's, through a link as sizes are read.
TEST_F(LocalFilesTest, ModifiedTimeIsReadThroughLinks)
{
    const int64_t lThen = 1797588005;
    WriteTestFile(mRoot + "/take.wav", "take");
    ASSERT_EQ(symlink((mRoot + "/take.wav").c_str(), (mRoot + "/link").c_str()), 0);
    // The first entry is the access time, left alone by UTIME_OMIT; the second is the modification
    // time. Only the target gets it, so reading the link's own time would give another value.
    const struct timespec lTimes[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(lThen), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (mRoot + "/take.wav").c_str(), lTimes, 0), 0);

    for (const char* lpName : {"/take.wav", "/link"})
    {
        int64_t lRead = 0;
        ASSERT_TRUE(GetLocalModifiedTime(mRoot + lpName, lRead)) << lpName;
        EXPECT_EQ(lRead, lThen) << lpName;
    }
    int64_t lRead = 42;
    EXPECT_FALSE(GetLocalModifiedTime(mRoot + "/missing", lRead));
    // On failure the output argument keeps what the caller had in it.
    EXPECT_EQ(lRead, 42);
}
} // namespace
