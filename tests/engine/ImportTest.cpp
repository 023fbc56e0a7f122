// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportFixture.h"

namespace
{
// The first import fetches every take into the device's folder and records each; a second run
// sends no download at all; new takes, one a new recording under an old name of the same
// size, are fetched and nothing else, the old copy kept.
TEST_F(ImportTest, EachRecordingIsFetchedOnceAndNeverOverAnOldOne)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    int lDownloads = 0;
    EXPECT_EQ(Import(lDownloads), "Imported 120 new recordings, 132.6 kB; 0 imported before");
    EXPECT_EQ(mLastFailure, "");
    EXPECT_EQ(lDownloads, 120);
    EXPECT_EQ(CountRecords(), 120);
    EXPECT_EQ(ReadTestFile(InLibrary("B/take007.wav")), ReadTestFile(mRoot + "/B/take007.wav"));
    struct stat lInfo = {};
    ASSERT_EQ(stat(InLibrary("C/take040.wav").c_str(), &lInfo), 0);
    EXPECT_EQ(lInfo.st_mtime, IMPORT_FIRST_DATE + 40);

    EXPECT_EQ(Import(lDownloads), "Imported 0 new recordings, 0 bytes; 120 imported before");
    EXPECT_EQ(lDownloads, 0);

    const std::string lOldCopy = ReadTestFile(InLibrary("A/take001.wav"));
    WriteTake(mRoot + "/A/take001.wav", 1010, IMPORT_FIRST_DATE + 500, 'n');
    for (int lTake = 41; lTake <= 44; ++lTake)
        WriteTake(mRoot + "/C/" + TakeName(lTake), 1200, IMPORT_FIRST_DATE + lTake);
    EXPECT_EQ(Import(lDownloads), "Imported 5 new recordings, 5.8 kB; 119 imported before");
    EXPECT_EQ(lDownloads, 5);
    EXPECT_EQ(mLastFailure, "");
    EXPECT_EQ(ReadTestFile(InLibrary("A/take001.wav")), lOldCopy);
    EXPECT_EQ(ReadTestFile(InLibrary("A/take001 (2).wav")), ReadTestFile(mRoot + "/A/take001.wav"));
    EXPECT_EQ(CountRecords(), 125);
    EXPECT_EQ(Import(lDownloads), "Imported 0 new recordings, 0 bytes; 124 imported before");
    EXPECT_EQ(lDownloads, 0);
}

// A take cut off by the device gets no record, and the next run fetches exactly that one.
TEST_F(ImportTest, ACutFileIsNotRecordedAndIsFetchedByTheNextRun)
{
    WriteTake(mRoot + "/C/take099.wav", 50000, IMPORT_FIRST_DATE);
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--close-after-bytes", "20000"}));
    int lDownloads = 0;
    Import(lDownloads);
    EXPECT_NE(mLastFailure.find("C/take099.wav"), std::string::npos) << mLastFailure;
    EXPECT_EQ(mpImport->GetReport().GetHeading(), "Import failed");
    EXPECT_EQ(CountRecords(), 120);
    EXPECT_FALSE(PathExists(InLibrary("C/take099.wav")));

    mDevice.Stop();
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    EXPECT_EQ(Import(lDownloads), "Imported 1 new recording, 50.0 kB; 120 imported before");
    EXPECT_EQ(mpImport->GetReport().GetHeading(), "Import finished");
    EXPECT_EQ(lDownloads, 1);
    EXPECT_EQ(CountRecords(), 121);
    EXPECT_EQ(ReadTestFile(InLibrary("C/take099.wav")), ReadTestFile(mRoot + "/C/take099.wav"));
}

// Library copies the user deleted are counted, not fetched again, unless asked for.
TEST_F(ImportTest, DeletedLibraryFilesAreFetchedOnlyWhenAskedFor)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    int lDownloads = 0;
    Import(lDownloads);
    ASSERT_EQ(unlink(InLibrary("A/take003.wav").c_str()), 0);
    ASSERT_EQ(unlink(InLibrary("B/take004.wav").c_str()), 0);
    EXPECT_EQ(Import(lDownloads), "Imported 0 new recordings, 0 bytes; 118 imported before; 2 "
                                  "deleted from the library, not fetched again");
    EXPECT_EQ(lDownloads, 0);

    sImportOptions lAgain = MakeOptions();
    lAgain.mFetchDeleted = true;
    EXPECT_EQ(Import(lDownloads, lAgain), "Imported 2 new recordings, 2.0 kB; 118 imported before");
    EXPECT_EQ(lDownloads, 2);
    EXPECT_EQ(ReadTestFile(InLibrary("A/take003.wav")), ReadTestFile(mRoot + "/A/take003.wav"));
}

// A dry run names what it would fetch and where, and fetches, makes and records nothing.
TEST_F(ImportTest, DryRunSaysWhatWouldBeFetched)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    sImportOptions lDry = MakeOptions();
    lDry.mDryRun = true;
    int lDownloads = 0;
    EXPECT_EQ(Import(lDownloads, lDry),
              "Would import 120 new recordings, 132.6 kB; 0 imported before");
    EXPECT_EQ(lDownloads, 0);
    ASSERT_EQ(mLastFetched.size(), 120u);
    EXPECT_EQ(mLastFetched[0].mDevicePath, "A/take001.wav");
    EXPECT_EQ(mLastFetched[0].mLocalPath, InLibrary("A/take001.wav"));
    EXPECT_FALSE(PathExists(mLibrary));
    EXPECT_EQ(CountRecords(), 0);
}

// Records keyed by no device ID would mix devices: such a device is refused, saying why.
TEST_F(ImportTest, ADeviceWithoutAnIDIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--id", ""}));
    int lDownloads = 0;
    Import(lDownloads);
    EXPECT_EQ(lDownloads, 0);
    EXPECT_NE(mLastFailure.find("gives no ID"), std::string::npos) << mLastFailure;
    EXPECT_FALSE(PathExists(mLibrary));
}

// Another program (a second window) has the records open, so the import cannot hold them:
// it does not wait for them, and records each file as it would alone.
TEST_F(ImportTest, RecordsOpenElsewhereAreSharedFileByFile)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    cImportRecords lOther;
    ASSERT_EQ(lOther.Open(mRecordsFolder + "/imports.sqlite"), "");
    int64_t lCount = -1;
    ASSERT_EQ(lOther.CountRecords(IMPORT_DEVICE_ID, lCount), "");
    int lDownloads = 0;
    EXPECT_EQ(Import(lDownloads), "Imported 120 new recordings, 132.6 kB; 0 imported before");
    EXPECT_EQ(lOther.CountRecords(IMPORT_DEVICE_ID, lCount), "");
    EXPECT_EQ(lCount, 120);
}

TEST(ImportFolderName, TheDeviceNameBecomesOneSafeFolderName)
{
    const struct
    {
        const char* mpName;
        const char* mpID;
        const char* mpFolder;
    } lCases[] = {
        {"Recorder 7", "R7", "Recorder 7"}, {"../../etc", "R7", ".._.._etc"},
        {"a/b\\c\n", "R7", "a_b_c_"},       {"..", "R7", "Device R7"},
        {"  ", "x/y", "Device x_y"},        {"", "", "Device"},
    };
    for (const auto& lCase : lCases)
        EXPECT_EQ(MakeDeviceFolderName(lCase.mpName, lCase.mpID), lCase.mpFolder) << lCase.mpName;
}
} // namespace
