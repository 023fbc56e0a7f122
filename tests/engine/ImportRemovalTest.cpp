// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportFixture.h"

#include "engine/ImportRemoval.h"
#include "support/ScriptedDevice.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace
{
// Checks that a removal after an import deletes from the device just those files whose device
// date, library copy and second read still agree with what was imported. The first two tests run
// against the fixture's device and its 120 takes, and hand the batch kept by the last Import to
// one or more removals. The last one scripts its own small device, because it needs a file whose
// bytes change between two reads.
bool HasLine(const std::vector<std::string>& zrLines, const std::string& zLine)
{
    return std::find(zrLines.begin(), zrLines.end(), zLine) != zrLines.end();
}

// Only files proven imported go: a take whose date changed on the device since the import,
// one whose library copy differs and one whose library copy is gone all stay, each named
// with why; a dry run and an unconfirmed run delete nothing.
TEST_F(ImportTest, RemovalDeletesOnlyVerifiedRecordingsOnceConfirmed)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    int lDownloads = 0;
    Import(lDownloads);
    ASSERT_TRUE(mpImport->EndedClean()) << mLastFailure;
    // Path, seed and size are as before, so the bytes are the same and the new date alone has to
    // keep this take.
    WriteTake(mRoot + "/A/take002.wav", 1010, IMPORT_FIRST_DATE + 900);
    // Size and date equal those of the imported copy, so only comparing the content can tell this
    // one apart.
    WriteTake(InLibrary("B/take005.wav"), 1030, IMPORT_FIRST_DATE + 5, 'x');
    ASSERT_EQ(unlink(InLibrary("A/take003.wav").c_str()), 0);

    cImportRemoval lDry(mLink, mAnswers, mProgress, mRecords);
    lDry.Run(*mpImport, true);
    // The three kept takes hold 1010 + 1020 + 1030 = 3060 of the 132600 bytes, which leaves 129540
    // in 117 takes, shown as 129.5 kB.
    EXPECT_EQ(lDry.GetStatusText(),
              "Would remove 117 verified recordings, 129.5 kB, from the device; 3 kept");
    EXPECT_TRUE(mAnswers.mConfirmQuestions.empty());

    cImportRemoval lRefused(mLink, mAnswers, mProgress, mRecords);
    // mConfirm is still false, so the question is asked and answered with no, and all 120 takes
    // count as kept.
    lRefused.Run(*mpImport, false);
    EXPECT_EQ(lRefused.GetStatusText(),
              "Removed 0 verified recordings, 0 bytes, from the device; 120 kept");
    ASSERT_EQ(mAnswers.mConfirmQuestions.size(), 1u);
    EXPECT_EQ(mAnswers.mConfirmQuestions[0],
              "Remove 117 verified recordings, 129.5 kB, from the device? Each was read twice "
              "and matches its copy in the library.");
    EXPECT_EQ(ListFolder(mRoot + "/C").size(), 40u);

    mAnswers.mConfirm = true;
    cImportRemoval lRemoval(mLink, mAnswers, mProgress, mRecords);
    lRemoval.Run(*mpImport, false);
    EXPECT_EQ(lRemoval.GetStatusText(),
              "Removed 117 verified recordings, 129.5 kB, from the device; 3 kept");
    EXPECT_EQ(ListFolder(mRoot + "/A"), (std::vector<std::string>{"take002.wav", "take003.wav"}));
    EXPECT_EQ(ListFolder(mRoot + "/B"), (std::vector<std::string>{"take005.wav"}));
    EXPECT_TRUE(ListFolder(mRoot + "/C").empty());
    const std::vector<std::string> lLines = lRemoval.GetItemLines();
    EXPECT_EQ(lLines.size(), 120u);
    EXPECT_TRUE(HasLine(lLines, "C/take040.wav - removed, verified"));
    EXPECT_TRUE(HasLine(lLines, "A/take002.wav - kept: its size or date changed on the device "
                                "since it was imported"));
    EXPECT_TRUE(HasLine(lLines, "B/take005.wav - kept: the library copy no longer matches what "
                                "was imported"));
    // Only the start of the line is compared, which leaves the wording of the reason open.
    EXPECT_TRUE(std::any_of(lLines.begin(), lLines.end(),
                            [](const std::string& zLine)
                            { return zLine.rfind("A/take003.wav - kept: ", 0) == 0; }));
}

// After an import that had a failure nothing is checked, asked or deleted.
TEST_F(ImportTest, RemovalIsRefusedAfterAnImportWithAFailure)
{
    // Longer than the 20000 bytes given to the device below, while the fixture's own takes have at
    // most 1200, so this is the take that fails.
    WriteTake(mRoot + "/C/take099.wav", 50000, IMPORT_FIRST_DATE);
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--close-after-bytes", "20000"}));
    int lDownloads = 0;
    Import(lDownloads);
    ASSERT_FALSE(mpImport->EndedClean());
    // With a yes ready, the refusal cannot come from the answer.
    mAnswers.mConfirm = true;
    cImportRemoval lRemoval(mLink, mAnswers, mProgress, mRecords);
    lRemoval.Run(*mpImport, false);
    EXPECT_EQ(lRemoval.GetStatusText(), "Nothing was removed from the device: the import did "
                                        "not end without failures");
    EXPECT_TRUE(mAnswers.mConfirmQuestions.empty());
    EXPECT_EQ(ListFolder(mRoot + "/A").size(), 40u);
}

// A device whose second read of a file sends other bytes of the same length: that file is
// kept, the one read the same both times goes.
TEST(ImportRemovalScripted, AFileWhoseSecondReadDiffersIsKept)
{
    // Shared by the device's handler and the test body, which both lock mMutex before they use the
    // maps. The handler holds its own shared pointer, so the state lives as long as the handler
    // does.
    struct sServed
    {
        std::mutex mMutex;
        std::map<std::string, std::string> mFiles = {{"R/same.wav", std::string(3000, 's')},
                                                     {"R/odd.wav", std::string(3000, 'o')}};
        std::map<std::string, int> mReads;
    };
    auto lpServed = std::make_shared<sServed>();
    // The map's keys have no leading User/, so User/R/odd.wav becomes R/odd.wav; a path without it
    // passes unchanged.
    const auto lStrip = [](const std::string& zPath)
    { return zPath.rfind("User/", 0) == 0 ? zPath.substr(5) : zPath; };
    cScriptedDevice lDevice(
        [lpServed, lStrip](const std::string& zCommand) -> cScriptedDevice::sReply
        {
            std::lock_guard<std::mutex> lLock(lpServed->mMutex);
            const std::string lPath = lStrip(cScriptedDevice::GetValue(zCommand, "Path"));
            if (zCommand.rfind("<cmd dir>", 0) == 0)
            {
                std::string lReply = "<dir>Rights = \"cd-\"";
                // An empty path is the root, which holds the one folder R. Any other path lists
                // the files, with substr(2) cutting the folder from the key: R/odd.wav is sent as
                // odd.wav.
                if (lPath.empty())
                    lReply += "<Type = \"Dir\" Date = \"2026-12-18 10:00:00\" Size = \"1\" "
                              "Rights = \"cd-\" Name = \"R\">";
                else
                    for (const auto& [lName, lContent] : lpServed->mFiles)
                        lReply += "<Type = \"File\" Date = \"2026-12-18 10:00:00\" Size = \"" +
                                  std::to_string(lContent.size()) +
                                  "\" Rights = \"cd-\" Name = \"" + lName.substr(2) + "\">";
                return {lReply + "</dir>"};
            }
            if (zCommand.rfind("<cmd download>", 0) == 0)
            {
                const std::string lName = lStrip(cScriptedDevice::GetValue(zCommand, "Name"));
                std::string lContent = lpServed->mFiles[lName];
                // The import's read gets the true bytes. From the second read on, one byte of
                // odd.wav is changed and its length stays 3000, so a check of size or date would
                // not notice.
                if (++lpServed->mReads[lName] > 1 && lName == "R/odd.wav")
                    lContent[1500] = 'x';
                return {cScriptedDevice::FormatLength(static_cast<uint32_t>(lContent.size())) +
                        lContent};
            }
            // The erased entry is gone from later listings too, and the checks at the end look for
            // it in the map. The command gets the same empty reply as one not handled above.
            if (zCommand.rfind("<cmd del>", 0) == 0)
                lpServed->mFiles.erase(lPath);
            return {};
        });
    cSocketLink lLink;
    ASSERT_TRUE(lLink.Open(cScriptedDevice::GetAddress(), lDevice.GetPort()));
    cImportRecords lRecords;
    ASSERT_EQ(lRecords.Open(MakeScratchFolder("records") + "/imports.sqlite"), "");
    cFixedAnswers lAnswers(COPY_CANCEL);
    lAnswers.mConfirm = true;
    cShownProgress lProgress;
    sImportOptions lOptions;
    lOptions.mLibrary = MakeScratchFolder("library");
    cImportBatch lImport(lLink, lAnswers, lProgress, lRecords, lOptions);
    lImport.RunWholeDevice();
    ASSERT_EQ(lImport.GetStatusText(), "Imported 2 new recordings, 6.0 kB; 0 imported before");

    cImportRemoval lRemoval(lLink, lAnswers, lProgress, lRecords);
    lRemoval.Run(lImport, false);
    EXPECT_EQ(lRemoval.GetStatusText(),
              "Removed 1 verified recording, 3.0 kB, from the device; 1 kept");
    // The device lists its files in the map's key order, odd.wav ahead of same.wav, and the lines
    // are expected in that order.
    EXPECT_EQ(lRemoval.GetItemLines(),
              (std::vector<std::string>{
                  "R/odd.wav - kept: a second read from the device differs from the library copy",
                  "R/same.wav - removed, verified"}));
    std::lock_guard<std::mutex> lLock(lpServed->mMutex);
    EXPECT_EQ(lpServed->mFiles.count("R/same.wav"), 0u);
    EXPECT_EQ(lpServed->mFiles.count("R/odd.wav"), 1u);
}
} // namespace
