// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineFixture.h"

#include "engine/BatchReport.h"
#include "engine/DownloadBatch.h"
#include "support/FileHelpers.h"

#include <algorithm>
#include <sys/stat.h>

namespace
{
using tFetched = cDownloadBatch::sFetched;

// Outcome and text must match on the same item, and the text as a whole, so a right line under
// another outcome does not count.
bool HasItemLine(const cBatchReport& zrReport, cBatchReport::eOutcome zOutcome,
                 const std::string& zLine)
{
    const auto& lrItems = zrReport.GetItems();
    return std::any_of(lrItems.begin(), lrItems.end(),
                       [&](const cBatchReport::sItem& zItem)
                       { return zItem.mOutcome == zOutcome && zItem.mLine == zLine; });
}

// A selection of a folder and a file comes down whole, through the engine alone: the tree
// byte for byte, the sizes of the folders, every arrival, and the job's progress.
TEST_F(EngineTest, DownloadWalkFetchesTheTreeAndSizesItsFolders)
{
    mkdir((mRoot + "/Rec").c_str(), 0700);
    mkdir((mRoot + "/Rec/Day 2").c_str(), 0700);
    // A folder without files has nothing to transfer, yet it must be made locally and sized as 0.
    mkdir((mRoot + "/Rec/Empty").c_str(), 0700);
    WriteTestFile(mRoot + "/Rec/a.wav", std::string(3000, 'a'));
    WriteTestFile(mRoot + "/Rec/Day 2/b.wav", std::string(70000, 'b'));
    WriteTestFile(mRoot + "/notes.txt", "notes");
    WriteTestFile(mRoot + "/other.txt", "not selected");
    ASSERT_NO_FATAL_FAILURE(StartDevice());

    cBatchReport lReport(cBatchReport::eKind::DOWNLOAD, mLocal);
    // The local folder starts without any of these names, so no question may come up. The empty
    // mAsked below checks that this answer was not needed.
    cFixedAnswers lAnswers(COPY_CANCEL);
    cDownloadBatch lBatch(mLink, lAnswers, mProgress, lReport);
    lBatch.Run(mLocal, Select("", {"Rec", "notes.txt"}));

    EXPECT_FALSE(lBatch.WasCancelled());
    EXPECT_TRUE(lAnswers.mAsked.empty());
    EXPECT_EQ(lReport.GetFailureText(), "");
    EXPECT_EQ(lReport.GetFilesDone(), 3u);
    // 3000 bytes of a.wav, 70000 of b.wav and 5 of notes.txt; other.txt is not selected and adds
    // nothing.
    EXPECT_EQ(lReport.GetBytesDone(), 73005u);
    const tTreeSnapshot lExpected = {
        {"Rec", "folder"},
        {"Rec/Day 2", "folder"},
        {"Rec/Day 2/b.wav", "file:" + std::string(70000, 'b')},
        {"Rec/Empty", "folder"},
        {"Rec/a.wav", "file:" + std::string(3000, 'a')},
        {"notes.txt", "file:notes"},
    };
    EXPECT_TRUE(SnapshotTree(mLocal) == lExpected);
    // A folder's size takes in everything below it: Rec has 3000 of its own and 70000 from Day 2.
    // notes.txt lies in no selected folder and so appears in no size.
    const std::map<std::string, int64_t> lSizes = {
        {"Rec", 73000}, {"Rec/Day 2", 70000}, {"Rec/Empty", 0}};
    EXPECT_EQ(lBatch.GetFolderSizes(), lSizes);
    std::vector<std::string> lArrived;
    for (const tFetched& lFile : lBatch.GetFetched())
        lArrived.push_back(lFile.mDevicePath + " > " + lFile.mLocalPath);
    // Sorted because the order of arrival is not what is checked here, only that each device path
    // is paired with the right local one.
    std::sort(lArrived.begin(), lArrived.end());
    EXPECT_EQ(lArrived, (std::vector<std::string>{
                            "Rec/Day 2/b.wav > " + mLocal + "/Rec/Day 2/b.wav",
                            "Rec/a.wav > " + mLocal + "/Rec/a.wav",
                            "notes.txt > " + mLocal + "/notes.txt",
                        }));
    // Fatal if empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(mProgress.mSteps.empty());
    EXPECT_EQ(mProgress.mSteps.front(), "Reading Folder Contents");
    EXPECT_EQ(mProgress.mTransferTotal, 73005u);
    // Only the start of the text is compared; whatever follows the file count is left open.
    EXPECT_TRUE(std::any_of(mProgress.mCounts.begin(), mProgress.mCounts.end(),
                            [](const std::string& zText)
                            { return zText.rfind("File 3 of 3", 0) == 0; }));
}

// A script's Rename keeps the file already here and saves the new one beside it under a free
// name: neither one taken locally nor one the batch brings later into the same folder.
TEST_F(EngineTest, RenameKeepsTheExistingFileAndSavesTheNewOneUnderAFreeName)
{
    // The local folder has only take001.wav, so "take001 (2).wav" looks free there. The batch
    // itself brings a file of that name, though, and the renamed one must move on to (3) or the
    // two would collide.
    WriteTestFile(mRoot + "/take001.wav", "from the device");
    WriteTestFile(mRoot + "/take001 (2).wav", "second take");
    WriteTestFile(mLocal + "/take001.wav", "kept here");
    ASSERT_NO_FATAL_FAILURE(StartDevice());

    cBatchReport lReport(cBatchReport::eKind::DOWNLOAD, mLocal);
    cFixedAnswers lAnswers(COPY_RENAME);
    cDownloadBatch lBatch(mLink, lAnswers, mProgress, lReport);
    lBatch.Run(mLocal, Select("", {"take001.wav", "take001 (2).wav"}));

    // One question only: the second file meets no local file of its name, which holds just as long
    // as the first did not take it.
    ASSERT_EQ(lAnswers.mAsked.size(), 1u);
    EXPECT_EQ(lAnswers.mAsked[0].mName, "take001.wav");
    // The size of the local "kept here", 9 bytes, not of the device's file.
    EXPECT_EQ(lAnswers.mAsked[0].mExisting.mSize, 9);
    const tTreeSnapshot lExpected = {
        {"take001.wav", "file:kept here"},
        {"take001 (2).wav", "file:second take"},
        {"take001 (3).wav", "file:from the device"},
    };
    EXPECT_TRUE(SnapshotTree(mLocal) == lExpected);
    // A renamed file counts as done like any other, and its item line is a note, not a failure.
    EXPECT_EQ(lReport.GetFilesDone(), 2u);
    EXPECT_TRUE(HasItemLine(lReport, cBatchReport::eOutcome::RENAMED,
                            mLocal + "/take001.wav - saved as take001 (3).wav"));
    EXPECT_FALSE(lReport.HasFailed());
    bool lRemembered = false;
    // The arrival must carry the name the file was really saved under, or whoever uses the list
    // would find the older local file instead.
    for (const tFetched& lFile : lBatch.GetFetched())
        lRemembered |=
            lFile.mDevicePath == "take001.wav" && lFile.mLocalPath == mLocal + "/take001 (3).wav";
    EXPECT_TRUE(lRemembered);
}

// Stopped while the sizing step lists a folder, the batch ends cancelled with nothing made
// locally, and the connection still serves what comes next.
TEST_F(EngineTest, CancelWhileSizingMakesNothingLocally)
{
    mkdir((mRoot + "/Rec").c_str(), 0700);
    WriteTestFile(mRoot + "/Rec/a.wav", std::string(1000, 'a'));
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    // The selection is made before the cancel is armed, so that the cancel falls into Run and not
    // into this step.
    const cClientProtocol::cDeviceDirList lSelection = Select("", {"Rec"});

    cBatchReport lReport(cBatchReport::eKind::DOWNLOAD, mLocal);
    cFixedAnswers lAnswers(COPY_CANCEL);
    cDownloadBatch lBatch(mLink, lAnswers, mProgress, lReport);
    mLink.CancelAfterTurns(0);
    lBatch.Run(mLocal, lSelection);

    EXPECT_TRUE(lBatch.WasCancelled());
    EXPECT_TRUE(lReport.WasCancelled());
    EXPECT_EQ(lReport.GetFilesDone(), 0u);
    EXPECT_TRUE(ListFolder(mLocal).empty());
    // A cancelled sizing leaves no partial sizes behind.
    EXPECT_TRUE(lBatch.GetFolderSizes().empty());
    // The cancel has to be cleared before the link is used again. The listing of Rec with its one
    // file then shows that the stopped exchange left no stray reply behind.
    mLink.ClearCancel();
    EXPECT_EQ(Select("Rec", {"a.wav"}).mFile.size(), 1u);
}
} // namespace
