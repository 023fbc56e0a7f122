// SPDX-License-Identifier: GPL-3.0-or-later
#include "SocketLink.h"

#include "engine/UploadBatch.h"
#include "support/DeviceProcess.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

namespace
{
// Answers every overwrite question alike, as a script's standing choice does, and keeps
// what it was asked.
class cStandingAnswer : public cBatchQuestions
{
  public:
    explicit cStandingAnswer(int32_t zAnswer) : mAnswer(zAnswer) {}

    int32_t AskOverwrite(const sOverwritePrompt& zrPrompt) override
    {
        // Kept in the form "take.txt in Test Device:/", so a test checks in one comparison what
        // was asked, about which folder and in which order.
        mAsked.push_back(zrPrompt.mName + " in " + zrPrompt.mWhere);
        return mAnswer;
    }

    bool AskNameClash(const std::vector<sClashRow>& zrRows) override
    {
        // Adds up over calls, so a test can tell from 0 that no clash was put to the user. The
        // true returned lets the batch go on.
        mClashRows += zrRows.size();
        return true;
    }

    // Left in the order asked; the tests compare it unsorted.
    std::vector<std::string> mAsked;
    size_t mClashRows = 0;

  private:
    int32_t mAnswer;
};

// Keeps the count lines; the bytes shown never pass the job's.
class cProgressRecord : public cBatchProgress
{
  public:
    void ShowStep(const std::string&, float) override {}
    void ShowCountText(const std::string& zText) override
    {
        // Compares with the last line kept, so a text repeated in a row is stored once, while one
        // that returns after a different text is stored again. The first and last entries are thus
        // the first and last texts shown.
        if (mCounts.empty() || mCounts.back() != zText)
            mCounts.push_back(zText);
    }
    void ShowTransfer(uint64_t zBytesDone, uint64_t zBytesTotal) override
    {
        // An EXPECT, not an ASSERT: a count past the total fails the test but lets the batch run
        // to its end, so the later checks still report.
        EXPECT_LE(zBytesDone, zBytesTotal);
    }

    std::vector<std::string> mCounts;
};

// Gives the names planned on the device, sorted so that a test does not depend on the order of the
// plan. The sort goes by bytes, with capitals before small letters: "Takes/b.txt" comes before
// "take~2.txt".
std::vector<std::string> GetDeviceNames(const cUploadBatch& zrBatch)
{
    std::vector<std::string> lNames;
    for (const sUploadEntry& lEntry : zrBatch.GetPlannedFiles())
        lNames.push_back(lEntry.mDeviceName);
    std::sort(lNames.begin(), lNames.end());
    return lNames;
}

// Picks the report lines of one outcome and sorts them by bytes, so expected lists must be written
// in that order: "Notes - ..." before "clash.txt - ...".
std::vector<std::string> GetLinesOf(const cBatchReport& zrReport, cBatchReport::eOutcome zOutcome)
{
    std::vector<std::string> lLines;
    for (const cBatchReport::sItem& lItem : zrReport.GetItems())
        if (lItem.mOutcome == zOutcome)
            lLines.push_back(lItem.mLine);
    std::sort(lLines.begin(), lLines.end());
    return lLines;
}

// The substitute device on a fresh root, a link to it, and a local folder to upload from; no
// window anywhere.
class UploadEngine : public testing::Test
{
  protected:
    // Call this inside ASSERT_NO_FATAL_FAILURE: a failed ASSERT here returns from this helper
    // alone, and the test would go on without a link. The tests fill mRoot before the call, so the
    // device starts with its content in place.
    void StartDevice(const std::vector<std::string>& zArguments = {})
    {
        // Start comes first, because the address and port that Open needs are those of the started
        // device.
        ASSERT_TRUE(mDevice.Start(mRoot, zArguments));
        ASSERT_TRUE(mLink.Open(mDevice.GetAddress(), mDevice.GetPort()));
    }

    // Writes a file under mLocal and returns its full path, ready to hand to Prepare. For a name
    // such as "Takes/a.txt" the tests make the folder first and drop the result, since they upload
    // the folder as one item.
    std::string Local(const std::string& zName, const std::string& zContent)
    {
        WriteTestFile(mLocal + "/" + zName, zContent);
        return mLocal + "/" + zName;
    }

    // mkdir makes one level at a time, so a parent goes first, as /Music before /Music/Live. A
    // folder that already exists fails the assertion.
    static void MakeFolder(const std::string& zPath) { ASSERT_EQ(mkdir(zPath.c_str(), 0755), 0); }

    // Members are destroyed in reverse order, so the link goes before the device it is connected
    // to.
    std::string mRoot = MakeScratchFolder("device-root");
    std::string mLocal = MakeScratchFolder("local");
    cDeviceProcess mDevice;
    cSocketLink mLink;
    cProgressRecord mProgress;
};

TEST_F(UploadEngine, RenameKeepsTheDevicesItemsAndSendsTheNewOnesUnderDistinctNames)
{
    // The device's files and the local ones of the same name differ in content, so the reads at
    // the end show which of the two is where.
    WriteTestFile(mRoot + "/take.txt", "old");
    MakeFolder(mRoot + "/Takes");
    WriteTestFile(mRoot + "/Takes/a.txt", "old a");
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    const std::string lTake = Local("take.txt", "new");
    MakeFolder(mLocal + "/Takes");
    Local("Takes/a.txt", "new a");
    Local("Takes/b.txt", "b");

    cUploadBatch lBatch("", "Test Device");
    cStandingAnswer lRename(COPY_RENAME);
    std::string lError;
    // Two items are handed over and two questions follow: the answer for the folder Takes also
    // covers the a.txt inside it, which is not asked about on its own.
    ASSERT_EQ(lBatch.Prepare(mLink, lRename, {lTake, mLocal + "/Takes"}, lError),
              cUploadBatch::STEP_READY)
        << lError;
    EXPECT_EQ(lRename.mAsked,
              (std::vector<std::string>{"take.txt in Test Device:/", "Takes in Test Device:/"}));
    // Renaming settles both clashes without the clash question.
    EXPECT_EQ(lRename.mClashRows, 0u);
    // The plan shows the new names before anything is sent.
    EXPECT_EQ(GetDeviceNames(lBatch),
              (std::vector<std::string>{"Takes/a~2.txt", "Takes/b.txt", "take~2.txt"}));
    // Prepare has only planned so far: the new names are in the batch, but the device's folder
    // still holds its one old file.
    EXPECT_EQ(ListFolder(mRoot + "/Takes"), std::vector<std::string>{"a.txt"});

    const cBatchReport lReport = lBatch.Send(mLink, mProgress);
    EXPECT_FALSE(lReport.HasFailed()) << lReport.GetFailureText();
    EXPECT_EQ(lReport.GetFilesDone(), 3u);
    EXPECT_EQ(ReadTestFile(mRoot + "/take.txt"), "old");
    EXPECT_EQ(ReadTestFile(mRoot + "/take~2.txt"), "new");
    EXPECT_EQ(ReadTestFile(mRoot + "/Takes/a.txt"), "old a");
    EXPECT_EQ(ReadTestFile(mRoot + "/Takes/a~2.txt"), "new a");
    EXPECT_EQ(ReadTestFile(mRoot + "/Takes/b.txt"), "b");
    // Only the two files whose names changed are listed as renamed; Takes/b.txt met nothing on the
    // device and went under its own name.
    EXPECT_EQ(GetLinesOf(lReport, cBatchReport::eOutcome::RENAMED),
              (std::vector<std::string>{"Takes/a.txt - sent as Takes/a~2.txt",
                                        "take.txt - sent as take~2.txt"}));
    ASSERT_FALSE(mProgress.mCounts.empty());
    // rfind with position 0 can match at the very start and nowhere else, so a result of 0 means
    // "begins with". What follows the comma is left open.
    EXPECT_EQ(mProgress.mCounts.front().rfind("File 1 of 3, ", 0), 0u) << mProgress.mCounts.front();
    EXPECT_EQ(mProgress.mCounts.back().rfind("File 3 of 3, ", 0), 0u) << mProgress.mCounts.back();
}

TEST_F(UploadEngine, AFolderOtherThanAnyShownIsListedByTheBatchFirst)
{
    MakeFolder(mRoot + "/Music");
    MakeFolder(mRoot + "/Music/Live");
    WriteTestFile(mRoot + "/Music/Live/old.txt", "old");
    WriteTestFile(mRoot + "/Music/Live/keep.txt", "keep");
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    // One name exists in the target folder and one does not, so a single question is expected.
    const std::vector<std::string> lItems = {Local("old.txt", "replacement"),
                                             Local("fresh.txt", "fresh")};

    cUploadBatch lBatch("Music/Live", "Test Device");
    cStandingAnswer lReplace(COPY_YES);
    std::string lError;
    ASSERT_EQ(lBatch.Prepare(mLink, lReplace, lItems, lError), cUploadBatch::STEP_READY) << lError;
    // The question came from the batch's own listing of the folder.
    EXPECT_EQ(lReplace.mAsked, std::vector<std::string>{"old.txt in Test Device:/Music/Live"});
    const cBatchReport lReport = lBatch.Send(mLink, mProgress);

    EXPECT_FALSE(lReport.HasFailed()) << lReport.GetFailureText();
    EXPECT_EQ(lReport.GetFilesDone(), 2u);
    // The byte count is the sum of both files: "replacement" has 11 bytes and "fresh" has 5, which
    // makes 16.
    EXPECT_EQ(lReport.GetStatusText(""), "Uploaded 2 files, 16 bytes, to Test Device:/Music/Live");
    EXPECT_EQ(ReadTestFile(mRoot + "/Music/Live/old.txt"), "replacement");
    EXPECT_EQ(ReadTestFile(mRoot + "/Music/Live/fresh.txt"), "fresh");
    EXPECT_EQ(ReadTestFile(mRoot + "/Music/Live/keep.txt"), "keep");
    // Nothing landed in the top folder, so the path "Music/Live" was used whole for the target.
    EXPECT_EQ(ListFolder(mRoot), std::vector<std::string>{"Music"});
}

TEST_F(UploadEngine, AFolderListedReadOnlyGetsNothing)
{
    MakeFolder(mRoot + "/Locked");
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--read-only", "Locked"}));
    cUploadBatch lBatch("Locked", "Test Device");
    cStandingAnswer lReplace(COPY_YES);
    std::string lError;
    // The refusal comes from Prepare, before any Send, and its reason arrives in lError. COPY_YES
    // shows that a standing yes to overwriting does not get round it.
    EXPECT_EQ(lBatch.Prepare(mLink, lReplace, {Local("top.txt", "top")}, lError),
              cUploadBatch::STEP_FAILED);
    EXPECT_EQ(lError, "This folder is read only.");
    EXPECT_TRUE(ListFolder(mRoot + "/Locked").empty());
}

// The device answers no upload: only the listing afterwards shows what it kept.
TEST_F(UploadEngine, AFileCountsAsSentOnlyWhenItsFolderListsIt)
{
    MakeFolder(mRoot + "/Fixed");
    WriteTestFile(mRoot + "/Fixed/keep.txt", "keep");
    // With this option the device still stores top.txt in Fixed but does not make the folder Sub,
    // so one upload succeeds and the other vanishes without a word.
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--no-create", "Fixed"}));
    const std::string lTop = Local("top.txt", "top");
    MakeFolder(mLocal + "/Sub");
    Local("Sub/inner.txt", "inner");

    cUploadBatch lBatch("Fixed", "Test Device");
    // No name clashes here, so no question is due; the empty mAsked below confirms that this
    // answer was never used.
    cStandingAnswer lCancel(COPY_CANCEL);
    std::string lError;
    ASSERT_EQ(lBatch.Prepare(mLink, lCancel, {lTop, mLocal + "/Sub"}, lError),
              cUploadBatch::STEP_READY)
        << lError;
    const cBatchReport lReport = lBatch.Send(mLink, mProgress);

    EXPECT_TRUE(lCancel.mAsked.empty());
    // Sub/inner.txt was planned and sent like the other file; its absence from the device
    // afterwards is what turns it into a failure.
    EXPECT_EQ(lReport.GetFailureText(), "Sub/inner.txt - not found on the device after the upload");
    EXPECT_EQ(lReport.GetFilesDone(), 1u);
    EXPECT_EQ(ReadTestFile(mRoot + "/Fixed/top.txt"), "top");
    EXPECT_FALSE(PathExists(mRoot + "/Fixed/Sub"));
    // A file the device did not keep is a failure of that item, not of the link, so the connection
    // stays open.
    EXPECT_TRUE(mLink.IsConnected());
}

// A cut transfer ends the batch: the files after it are not reached, and the file before it
// is confirmed on a connection made again.
TEST_F(UploadEngine, ACutTransferStopsTheBatchAndWhatWentIsCheckedOnANewConnection)
{
    // The limit falls inside the second file: small.txt has 5 bytes, while big.bin has 24 *
    // 1048576 = 25165824.
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--close-after-bytes", "1000"}));
    // More than the socket buffers hold, so it is still on its way when the device closes.
    const std::vector<std::string> lItems = {Local("small.txt", "small"),
                                             Local("big.bin", std::string(24u << 20, 'b')),
                                             Local("after.txt", "after")};
    cUploadBatch lBatch("", "Test Device");
    cStandingAnswer lCancel(COPY_CANCEL);
    std::string lError;
    ASSERT_EQ(lBatch.Prepare(mLink, lCancel, lItems, lError), cUploadBatch::STEP_READY) << lError;
    const cBatchReport lReport = lBatch.Send(mLink, mProgress);

    EXPECT_TRUE(lReport.HasFailed());
    // small.txt alone counts: big.bin was cut and after.txt never started.
    EXPECT_EQ(lReport.GetFilesDone(), 1u);
    EXPECT_EQ(GetLinesOf(lReport, cBatchReport::eOutcome::NOT_REACHED),
              std::vector<std::string>{"after.txt - not reached, the batch had ended"});
    EXPECT_EQ(lReport.GetFailureText().rfind("big.bin - ", 0), 0u) << lReport.GetFailureText();
    // The cut leads to one disconnect, and it carries a reason.
    ASSERT_EQ(mLink.GetDisconnectReasons().size(), 1u);
    EXPECT_FALSE(mLink.GetDisconnectReasons().front().empty());
    // StartDevice opened the first session; the second is the one on which the check of small.txt
    // was made.
    EXPECT_EQ(mLink.GetConnects(), 2);
    EXPECT_EQ(ReadTestFile(mRoot + "/small.txt"), "small");
    EXPECT_FALSE(PathExists(mRoot + "/after.txt"));
}
} // namespace

namespace
{
// Every item of an upload is in its report: one the user kept on the device is skipped, one
// that meets an entry of the other kind is refused, and the rest go.
TEST_F(UploadEngine, KeptAndMismatchedItemsAreAccountedFor)
{
    // Sets up three clashes: file against file, local file against device folder, and local folder
    // against device file. new.txt, made below, meets nothing.
    WriteTestFile(mRoot + "/kept.txt", "device's");
    MakeFolder(mRoot + "/clash.txt");
    WriteTestFile(mRoot + "/Notes", "a file where the upload has a folder");
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    const std::string lKept = Local("kept.txt", "mine");
    const std::string lClash = Local("clash.txt", "a file where the device has a folder");
    MakeFolder(mLocal + "/Notes");
    Local("Notes/n.txt", "n");
    const std::string lNew = Local("new.txt", "new");

    cUploadBatch lBatch("", "Test Device");
    // COPY_NO keeps the device's copy, and it matters for kept.txt alone: replacing cannot settle
    // a clash between a file and a folder, so those two are refused.
    cStandingAnswer lKeep(COPY_NO);
    std::string lError;
    ASSERT_EQ(lBatch.Prepare(mLink, lKeep, {lKept, lClash, mLocal + "/Notes", lNew}, lError),
              cUploadBatch::STEP_READY)
        << lError;
    const cBatchReport lReport = lBatch.Send(mLink, mProgress);
    // Of the four items one is skipped, two are refused and one is sent, so a single file is done.
    EXPECT_EQ(lReport.GetFilesDone(), 1u);
    EXPECT_EQ(ReadTestFile(mRoot + "/kept.txt"), "device's");
    EXPECT_EQ(GetLinesOf(lReport, cBatchReport::eOutcome::SKIPPED),
              std::vector<std::string>{"kept.txt - the device's copy was kept"});
    EXPECT_EQ(GetLinesOf(lReport, cBatchReport::eOutcome::REFUSED),
              (std::vector<std::string>{
                  "Notes - a file of that name is on the device, so the folder was not sent",
                  "clash.txt - a folder of that name is on the device, so the file was not sent"}));
}
} // namespace
