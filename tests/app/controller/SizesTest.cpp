// SPDX-License-Identifier: GPL-3.0-or-later
// Files past 2 GiB and past the transfer limits, against the substitute device serving sparse
// files: sizes as listed, refusals before anything is asked for, and tree sizes.
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "dialogs/ProgressController.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using tNames = std::vector<std::string>;

const int64_t GIB = 1073741824;

// A file of that size that holds no data: the disk gives its blocks only when written.
void MakeSparseFile(const std::string& zPath, int64_t zSize)
{
    WriteTestFile(zPath, "");
    ASSERT_EQ(truncate(zPath.c_str(), zSize), 0) << zPath;
}

class SizesTest : public ControllerTest
{
  protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        mDest = MakeScratchFolder("dest");
    }

    // Sparse files still read as huge to anything that walks the test home.
    void TearDown() override
    {
        ControllerTest::TearDown();
        std::error_code lIgnored;
        std::filesystem::remove_all(mRoot, lIgnored);
        std::filesystem::remove_all(mDest, lIgnored);
    }

    std::string SizeText(const QString& zName) const
    {
        const int lRow = RowOf(zName);
        EXPECT_GE(lRow, 0) << zName.toStdString();
        return Table().model()->index(lRow, COLUMN_SIZE).data().toString().toStdString();
    }

    std::string DownloadSelected(const QStringList& zNames)
    {
        SelectRows(zNames);
        return mpController->DownloadFiles(mDest, mpController->GetSelectedDownloadList());
    }

    std::string mDest;
};

TEST_F(SizesTest, SizesPast2GiBAreShownAndSortedWhole)
{
    MakeSparseFile(mRoot + "/three.bin", 3 * GIB);
    MakeSparseFile(mRoot + "/most.bin", 4 * GIB - 1);
    MakeSparseFile(mRoot + "/huge.bin", 4 * GIB + GIB / 2);
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());

    EXPECT_EQ(SizeText("three.bin"), "3.2 GB");
    EXPECT_EQ(SizeText("most.bin"), "4.3 GB");
    EXPECT_EQ(SizeText("huge.bin"), "4.8 GB");
    EXPECT_EQ(SizeText("a.wav"), "1.5 kB");

    Table().sortByColumn(COLUMN_SIZE, Qt::DescendingOrder);
    // After the four folders.
    const QStringList lNames = RowNames();
    EXPECT_EQ(lNames.mid(4, 4), (QStringList{"huge.bin", "most.bin", "three.bin", "a.wav"}));
}

// Refused before the download is asked for, with the limit: a 3 GiB file would have the
// device send more than a download may take (and the connection go), a 4.5 GiB one nothing.
// The rest of the batch goes on.
TEST_F(SizesTest, DownloadsPastTheLimitAreRefusedWithTheLimitAndTheRestArrives)
{
    MakeSparseFile(mRoot + "/three.bin", 3 * GIB);
    MakeSparseFile(mRoot + "/huge.bin", 4 * GIB + GIB / 2);
    MakeSparseFile(mRoot + "/Music/deep.bin", 3 * GIB);
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());

    const std::string lError = DownloadSelected({"three.bin", "huge.bin", "Music", "a.wav"});

    const std::string lLimit = ", downloads can be at most 1.1 GB";
    EXPECT_EQ(lError, "Music/deep.bin - too large to download: 3.2 GB" + lLimit +
                          "\nhuge.bin - too large to download: 4.8 GB" + lLimit +
                          "\nthree.bin - too large to download: 3.2 GB" + lLimit);
    EXPECT_TRUE(mpController->IsConnected());
    EXPECT_EQ(ListFolder(mDest), (tNames{"Music", "a.wav"}));
    EXPECT_EQ(ListFolder(mDest + "/Music"), (tNames{"Live", "song.wav"}));
    EXPECT_EQ(ReadTestFile(mDest + "/Music/song.wav"), "song");
    EXPECT_EQ(ReadTestFile(mDest + "/a.wav"), std::string(1500, 'a'));
}

// The listing promised bytes; length 0 brought none. That is no success: it is named, the
// file already here is kept, and the batch goes on.
TEST_F(SizesTest, ListedFileThatArrivesEmptyIsReported)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    WriteTestFile(mDest + "/README", "mine");
    // Gone from the device after it was listed: the device answers length 0.
    ASSERT_EQ(unlink((mRoot + "/README").c_str()), 0);

    auto lpReplace = AnswerModal("CopyFolder", ClickingButton("onYes"));
    const std::string lError = DownloadSelected({"README", "b.aif"});

    EXPECT_TRUE(lpReplace->WasAnswered());
    EXPECT_EQ(lError,
              "README - the device sent no data for this file, listed with 7 bytes; nothing "
              "was saved");
    EXPECT_TRUE(mpController->IsConnected());
    EXPECT_EQ(ListFolder(mDest), (tNames{"README", "b.aif"}));
    EXPECT_EQ(ReadTestFile(mDest + "/README"), "mine");
    EXPECT_EQ(ReadTestFile(mDest + "/b.aif"), "bb");
}

// The sizing of a download lists each folder's tree; the folders' rows then show its size,
// on devices before 1.10 too.
TEST_F(SizesTest, FolderSizesShowOnceTheDeviceHasToldThem)
{
    MakeSparseFile(mRoot + "/Music/deep.bin", 3 * GIB);
    for (const char* lpVersion : {"1.10", "1.09"})
    {
        SCOPED_TRACE(lpVersion);
        mDevice.Stop();
        ASSERT_TRUE(StartDevice({"--server-version", lpVersion}));
        ASSERT_TRUE(Connect());
        EXPECT_EQ(SizeText("Music"), "");

        mDest = MakeScratchFolder("dest");
        DownloadSelected({"Music", "Voice"});

        EXPECT_EQ(SizeText("Music"), "3.2 GB");
        EXPECT_EQ(SizeText("Voice"), "4 bytes");
        EXPECT_EQ(SizeText("Locked"), "");
        EXPECT_EQ(ReadTestFile(mDest + "/Voice/memo.wav"), "memo");
    }
}

// The bar stands for the bytes the job will fetch. A file refused at the limit counts not at
// all, in a folder or not: it leaves the whole bar to the small file after it.
TEST_F(SizesTest, BarStandsForTheBytesTheJobFetchesPast4GiB)
{
    struct sCase
    {
        QStringList mSelection;
        // Bounds of the highest bar position seen while z.bin came in.
        int mLowest;
        int mHighest;
        std::vector<const char*> mRefused;
    };
    const sCase CASES[] = {
        {{"BigA", "BigB", "z.bin"}, 500, 1000, {"BigA/a.bin", "BigB/b.bin"}},
        {{"three.bin", "z.bin"}, 500, 1000, {"three.bin"}},
    };
    ASSERT_EQ(mkdir((mRoot + "/BigA").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((mRoot + "/BigB").c_str(), 0755), 0);
    MakeSparseFile(mRoot + "/BigA/a.bin", 3 * GIB);
    MakeSparseFile(mRoot + "/BigB/b.bin", 3 * GIB);
    MakeSparseFile(mRoot + "/three.bin", 3 * GIB);
    WriteTestFile(mRoot + "/z.bin", std::string(30000, 'z'));
    ASSERT_TRUE(StartDevice({"--slow", "40000"}));
    ASSERT_TRUE(Connect());

    for (const sCase& lrCase : CASES)
    {
        SCOPED_TRACE(lrCase.mSelection.join(", ").toStdString());
        ProgressController& lrDialog = *mpController->progressDlg;
        int lHighest = -1;
        QTimer lWatch;
        QObject::connect(&lWatch, &QTimer::timeout,
                         [&]
                         {
                             if (lrDialog.isVisible() && lrDialog.label->text() == "z.bin")
                                 lHighest = std::max(lHighest, lrDialog.progress->value());
                         });
        lWatch.start(5);
        mDest = MakeScratchFolder("dest");
        const std::string lError = DownloadSelected(lrCase.mSelection);

        EXPECT_EQ(ReadTestFile(mDest + "/z.bin"), std::string(30000, 'z'));
        EXPECT_GE(lHighest, lrCase.mLowest);
        EXPECT_LE(lHighest, lrCase.mHighest);
        for (const char* lpRefused : lrCase.mRefused)
            EXPECT_NE(lError.find(std::string(lpRefused) + " - too large to download"),
                      std::string::npos)
                << lError;
    }
}

class SizesUploadTest : public SizesTest
{
  protected:
    std::string Upload(const std::vector<std::string>& zItems)
    {
        return mpController->UploadFiles(zItems, mpController->mCurrentDirList.mDir);
    }
};

// Refused with the limit before any of the file is sent. A file of exactly 4 GiB once read
// as 0 bytes and was passed over without a word.
TEST_F(SizesUploadTest, UploadsPastTheLimitAreRefusedWithTheLimit)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lLarge = mDest + "/large.bin";
    const std::string lFour = mDest + "/four.bin";
    const std::string lGood = mDest + "/good.txt";
    MakeSparseFile(lLarge, 300 * 1048576);
    MakeSparseFile(lFour, 4 * GIB);
    WriteTestFile(lGood, "good");

    const std::string lLimit = ", uploads must be smaller than 268.4 MB";
    EXPECT_EQ(Upload({lLarge, lFour, lGood}), "large.bin - File too large: 314.6 MB" + lLimit +
                                                  "\nfour.bin - File too large: 4.3 GB" + lLimit);
    EXPECT_EQ(ReadTestFile(mRoot + "/good.txt"), "good");
    EXPECT_EQ(Upload({lFour}), "four.bin - File too large: 4.3 GB" + lLimit);
    EXPECT_FALSE(PathExists(mRoot + "/large.bin"));
    EXPECT_FALSE(PathExists(mRoot + "/four.bin"));
    EXPECT_TRUE(mpController->IsConnected());
}
} // namespace
