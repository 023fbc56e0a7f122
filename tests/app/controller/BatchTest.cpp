// SPDX-License-Identifier: GPL-3.0-or-later
// A batch as the user follows it: one progress dialog with the file count and the bytes of
// the whole job, then what it did in the status line, and what it passed over in a window.
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "dialogs/BatchSummary.h"
#include "dialogs/ProgressController.h"
#include "engine/BatchReport.h"
#include "local/LocalPaths.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
const int WATCH_MS = 5;

// Records, while it lives, every title and count line the progress dialog shows.
class cProgressWatch
{
  public:
    explicit cProgressWatch(ProgressController& zrDialog)
    {
        auto* lpCount = zrDialog.findChild<QLabel*>("countLabel");
        mTimer.setInterval(WATCH_MS);
        QObject::connect(&mTimer, &QTimer::timeout,
                         [this, &zrDialog, lpCount]
                         {
                             if (!zrDialog.isVisible())
                                 return;
                             Add(mTitles, zrDialog.windowTitle());
                             if (lpCount != nullptr && !lpCount->text().isEmpty())
                                 Add(mCounts, lpCount->text());
                         });
        mTimer.start();
    }

    QStringList mTitles;
    QStringList mCounts;

  private:
    static void Add(QStringList& zrList, const QString& zText)
    {
        if (zrList.isEmpty() || zrList.back() != zText)
            zrList << zText;
    }

    QTimer mTimer;
};

// The files the count lines named, in order ("File N of M" starts each): the dialog shows
// at most 20 texts a second, so a file that came in faster may be missing.
std::vector<int> FileNumbers(const QStringList& zrCounts, int zOf)
{
    std::vector<int> lNumbers;
    const QString lOf = QString(" of %1,").arg(zOf);
    for (const QString& lCount : zrCounts)
    {
        if (!lCount.startsWith("File "))
            continue;
        EXPECT_TRUE(lCount.contains(lOf)) << lCount.toStdString();
        const int lNumber = lCount.mid(5, lCount.indexOf(' ', 5) - 5).toInt();
        if (lNumbers.empty() || lNumbers.back() != lNumber)
            lNumbers.push_back(lNumber);
    }
    return lNumbers;
}

// One file after the other, up to the last one.
void ExpectCountsUpTo(const QStringList& zrCounts, int zFiles)
{
    const std::vector<int> lNumbers = FileNumbers(zrCounts, zFiles);
    ASSERT_FALSE(lNumbers.empty()) << zrCounts.join(" | ").toStdString();
    EXPECT_TRUE(std::is_sorted(lNumbers.begin(), lNumbers.end()));
    EXPECT_GE(lNumbers.front(), 1);
    EXPECT_EQ(lNumbers.back(), zFiles);
}

class BatchTest : public ControllerTest
{
  protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        // A folder in the home, so the status line shows it as the user knows it.
        mDest = TestHomeFolder() + "/Recordings " + std::to_string(++sCount);
        ASSERT_EQ(mkdir(mDest.c_str(), 0700), 0);
        mShownDest = "~/Recordings " + std::to_string(sCount);
    }

    // Tree/{one.bin, Deep/{two.bin, three.bin}} and top.bin: 4 files, 40000 bytes.
    void MakeNestedTree()
    {
        mkdir((mRoot + "/Tree").c_str(), 0755);
        mkdir((mRoot + "/Tree/Deep").c_str(), 0755);
        WriteTestFile(mRoot + "/Tree/one.bin", std::string(10000, '1'));
        WriteTestFile(mRoot + "/Tree/Deep/two.bin", std::string(10000, '2'));
        WriteTestFile(mRoot + "/Tree/Deep/three.bin", std::string(10000, '3'));
        WriteTestFile(mRoot + "/top.bin", std::string(10000, 't'));
    }

    std::string Download(const QStringList& zNames)
    {
        SelectRows(zNames);
        return mpController->DownloadFiles(mDest, mpController->GetSelectedDownloadList());
    }

    static int sCount;
    std::string mDest;
    std::string mShownDest;
};

int BatchTest::sCount = 0;

// The status line for the outcomes a batch can have.
TEST(BatchReportTest, StatusLineSaysWhatWasDoneAndCountsTheRest)
{
    using eKind = cBatchReport::eKind;
    struct sCase
    {
        eKind mKind;
        std::string mDestination;
        uint64_t mPlanned;
        std::vector<uint64_t> mDone;
        std::function<void(cBatchReport&)> mAdd;
        std::string mExpected;
        std::string mHeading;
    };
    const auto lNothing = [](cBatchReport&) {};
    const sCase CASES[] = {
        {eKind::DOWNLOAD,
         "/home/ann/Recordings",
         2,
         {1000, 23},
         lNothing,
         "Downloaded 2 files, 1.0 kB, to ~/Recordings",
         "Download finished"},
        {eKind::DOWNLOAD,
         "/home/ann",
         1,
         {2048},
         lNothing,
         "Downloaded 1 file, 2.0 kB, to ~",
         "Download finished"},
        // Only the home itself is shortened, not a folder whose name starts the same.
        {eKind::DOWNLOAD,
         "/home/anna/x",
         1,
         {5},
         lNothing,
         "Downloaded 1 file, 5 bytes, to /home/anna/x",
         "Download finished"},
        {eKind::DOWNLOAD,
         "/srv/takes",
         3,
         {5},
         [](cBatchReport& zrReport)
         {
             zrReport.AddSkipped("/srv/takes/b", "the copy already here was kept");
             zrReport.SetStopped("c - cut off; nothing of it was kept");
         },
         "Downloaded 1 of 3 files, 5 bytes, to /srv/takes; 1 skipped, 1 failed",
         "Download failed"},
        {eKind::UPLOAD,
         "Test Device:/Music",
         2,
         {3u << 20, 1u << 20},
         [](cBatchReport& zrReport)
         {
             zrReport.AddConverted("a.aif", "converted to 16-bit WAV, sent as a.wav");
             zrReport.AddRenamed("Caf\xc3\xa9.txt", "Cafe.txt");
         },
         "Uploaded 2 files, 4.2 MB, to Test Device:/Music; 1 renamed, 1 converted",
         "Upload finished"},
    };
    for (const sCase& lrCase : CASES)
    {
        SCOPED_TRACE(lrCase.mExpected);
        cBatchReport lReport(lrCase.mKind, lrCase.mDestination);
        lReport.SetPlanned(lrCase.mPlanned);
        for (const uint64_t lBytes : lrCase.mDone)
            lReport.AddDone(lBytes);
        lrCase.mAdd(lReport);
        EXPECT_EQ(lReport.GetStatusText("/home/ann"), lrCase.mExpected);
        EXPECT_EQ(lReport.GetHeading(), lrCase.mHeading);
    }
}

// The import's report names the import where the user reads it: the heading of its summary
// and notification, and what a cancel left; what it fetched under another name is saved.
TEST(BatchReportTest, AnImportIsNamedAsOne)
{
    cBatchReport lReport(cBatchReport::eKind::IMPORT, "/home/ann/Quillbox");
    lReport.SetPlanned(3);
    lReport.AddDone(10);
    lReport.AddRenamed("A/take001.wav", "take001 (2).wav");
    EXPECT_EQ(lReport.GetHeading(), "Import finished");
    EXPECT_EQ(lReport.GetItemLines(),
              std::vector<std::string>{"A/take001.wav - saved as take001 (2).wav"});
    lReport.AddFailed("A/take002.wav", "cut off");
    EXPECT_EQ(lReport.GetHeading(), "Import failed");
    lReport.SetCancelled(1);
    EXPECT_EQ(lReport.GetCancelledText(), "Import cancelled; fetched 1 of 3 files");
    cBatchReport lNone(cBatchReport::eKind::IMPORT, "/home/ann/Quillbox");
    lNone.SetCancelled(0);
    EXPECT_EQ(lNone.GetCancelledText(), "Import cancelled; no file was fetched");
}

// Totals past 4 GiB are counted in full.
TEST(BatchReportTest, CountsPast32Bits)
{
    cBatchReport lReport(cBatchReport::eKind::DOWNLOAD, "/srv");
    lReport.SetPlanned(2);
    lReport.AddDone(uint64_t{3} << 30);
    lReport.AddDone(uint64_t{3} << 30);
    EXPECT_EQ(lReport.GetBytesDone(), uint64_t{6} << 30);
    EXPECT_EQ(lReport.GetStatusText(""), "Downloaded 2 files, 6.4 GB, to /srv");
    EXPECT_EQ(MakeBatchCountText(2, 2, uint64_t{5} << 30, uint64_t{6} << 30),
              "File 2 of 2, 5.4 GB of 6.4 GB");
}

TEST_F(BatchTest, NestedDownloadShowsOneDialogCountingTheWholeBatch)
{
    MakeNestedTree();
    for (const char* lpVersion : {"1.10", "1.09"})
    {
        SCOPED_TRACE(lpVersion);
        mDevice.Stop();
        ASSERT_TRUE(StartDevice({"--server-version", lpVersion, "--slow", "100000"}));
        ASSERT_TRUE(Connect());
        const std::string lDest = mDest + "/" + lpVersion;
        ASSERT_EQ(mkdir(lDest.c_str(), 0700), 0);

        cProgressWatch lWatch(*mpController->progressDlg);
        SelectRows({"Tree", "top.bin"});
        EXPECT_EQ(mpController->DownloadFiles(lDest, mpController->GetSelectedDownloadList()), "");

        EXPECT_EQ(ReadTestFile(lDest + "/Tree/Deep/three.bin"), std::string(10000, '3'));
        // One dialog from the sizing to the last file: no dialog of its own per folder.
        EXPECT_EQ(lWatch.mTitles,
                  QStringList{QString::fromStdString("Downloading to '" + lDest + "'")});
        ExpectCountsUpTo(lWatch.mCounts, 4);
        for (const QString& lCount : lWatch.mCounts)
        {
            if (lCount.startsWith("File "))
            {
                EXPECT_TRUE(lCount.endsWith(" of 40.0 kB")) << lCount.toStdString();
            }
        }
        EXPECT_EQ(StatusText().toStdString(),
                  "Downloaded 4 files, 40.0 kB, to " + mShownDest + "/" + lpVersion);
    }
}

TEST_F(BatchTest, UploadOfANestedFolderCountsEveryFile)
{
    // Files large enough that the socket's buffers cannot take one whole at once.
    const size_t lSize = 8u << 20;
    ASSERT_TRUE(StartDevice({"--slow-read", "16000000"}));
    ASSERT_TRUE(Connect());
    const std::string lLocal = MakeScratchFolder("upload");
    mkdir((lLocal + "/Takes").c_str(), 0755);
    mkdir((lLocal + "/Takes/Day 2").c_str(), 0755);
    WriteTestFile(lLocal + "/Takes/one.txt", std::string(lSize, '1'));
    WriteTestFile(lLocal + "/Takes/Day 2/two.txt", std::string(lSize, '2'));
    WriteTestFile(lLocal + "/Takes/Day 2/three.txt", std::string(lSize, '3'));

    cProgressWatch lWatch(*mpController->progressDlg);
    EXPECT_EQ(mpController->UploadFiles({lLocal + "/Takes"}, ""), "");

    EXPECT_EQ(ReadTestFile(mRoot + "/Takes/Day 2/three.txt"), std::string(lSize, '3'));
    ExpectCountsUpTo(lWatch.mCounts, 3);
    for (const QString& lCount : lWatch.mCounts)
    {
        EXPECT_TRUE(lCount.endsWith(" of 25.2 MB")) << lCount.toStdString();
    }
    EXPECT_EQ(StatusText(), "Uploaded 3 files, 25.2 MB, to Test Device:/");
}

// A file the user kept is listed with its reason in a window that does not stop the user.
TEST_F(BatchTest, SkippedFileIsListedInTheSummaryWindow)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    WriteTestFile(mDest + "/README", "mine");

    auto lpNo = AnswerModal("CopyFolder", ClickingButton("onNo"));
    EXPECT_EQ(Download({"README", "a.wav"}), "");

    EXPECT_TRUE(lpNo->WasAnswered());
    EXPECT_EQ(ReadTestFile(mDest + "/README"), "mine");
    const std::string lStatus = "Downloaded 1 of 2 files, 1.5 kB, to " + mShownDest + "; 1 skipped";
    EXPECT_EQ(StatusText().toStdString(), lStatus);
    auto* lpSummary = mpController->findChild<BatchSummary*>("BatchSummary");
    ASSERT_NE(lpSummary, nullptr);
    EXPECT_TRUE(lpSummary->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(lpSummary->windowTitle(), "Download finished");
    EXPECT_EQ(lpSummary->findChild<QLabel*>("heading")->text().toStdString(), lStatus);
    EXPECT_EQ(lpSummary->GetLines(),
              std::vector<std::string>{mDest + "/README - the copy already here was kept"});
}

// A cut transfer names the file and what was kept; the files before it are counted.
TEST_F(BatchTest, FailureNamesTheFileAndWhatWasKept)
{
    struct sCase
    {
        bool mHadCopy;
        std::string mKept;
    };
    for (const sCase& lrCase :
         {sCase{true, "the copy already here was kept"}, sCase{false, "nothing of it was kept"}})
    {
        SCOPED_TRACE(lrCase.mKept);
        mDevice.Stop();
        ASSERT_TRUE(StartDevice({"--close-after-bytes", "1000"}));
        ASSERT_TRUE(Connect());
        const std::string lDest = MakeScratchFolder("failed");
        if (lrCase.mHadCopy)
            WriteTestFile(lDest + "/a.wav", "old");
        auto lpYes = AnswerModal("CopyFolder", ClickingButton("onYes"));

        // README (7 bytes) arrives whole; a.wav (1500) is cut after 1000 bytes of the batch.
        SelectRows({"README", "a.wav"});
        const std::string lError =
            mpController->DownloadFiles(lDest, mpController->GetSelectedDownloadList());

        EXPECT_EQ(lError.rfind("a.wav - ", 0), 0u) << lError;
        EXPECT_EQ(lError.substr(lError.size() - lrCase.mKept.size() - 2), "; " + lrCase.mKept);
        EXPECT_EQ(StatusText().toStdString(), "Downloaded 1 of 2 files, 7 bytes, to ~" +
                                                  lDest.substr(TestHomeFolder().size()) +
                                                  "; 1 failed");
        EXPECT_EQ(ReadTestFile(lDest + "/README"), "read me");
        EXPECT_EQ(ReadTestFile(lDest + "/a.wav"), lrCase.mHadCopy ? "old" : "");
        EXPECT_EQ(PathExists(lDest + "/a.wav"), lrCase.mHadCopy);
    }
}

// A refused name keeps the failure message of old, and the status line counts it.
TEST_F(BatchTest, RefusedNameIsCountedInTheStatusLine)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    cClientProtocol::cDeviceDirList lList;
    lList.mFile.resize(2);
    lList.mFile[0].mName = "..";
    lList.mFile[0].mSize = 4;
    lList.mFile[1].mName = "a.wav";
    lList.mFile[1].mSize = 1500;

    const std::string lError = mpController->DownloadFiles(mDest, lList);

    EXPECT_EQ(lError, ".. - " + GetLocalNameRefusal(".."));
    EXPECT_EQ(StatusText().toStdString(),
              "Downloaded 1 file, 1.5 kB, to " + mShownDest + "; 1 refused");
}
} // namespace
