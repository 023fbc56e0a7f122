// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsFixture.h"

#include "local/AppFolders.h"

#include "support/CaseNames.h"
#include "support/FileHelpers.h"
#include "support/FileSizeLimit.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Checks the table of imported recordings, kept in an SQLite file, through the calls an import
// makes. Records are built by MakeRecord or MakeNumberedRecord, stored with AddRecord and asked
// for by whole key, by device and path, or by count. Calls that can fail return an error text,
// empty on success, and put their answer in an argument, which many tests preset to the wrong
// value. ReadPragma looks at the same file over a second connection, so it sees what was really
// stored. Tests of a refused Open use their own cImportRecords in place of the fixture's open one.
const char* const RECORDS_DIGEST =
    "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

// Only the key and the local path depend on the arguments; the rest is the same in each record, so
// two records differ just where a test wants them to. No file is created at the local path.
sImportRecord MakeRecord(const std::string& zDeviceID, const std::string& zPath, int64_t zSize,
                         const std::string& zDate)
{
    sImportRecord lRecord;
    lRecord.mKey = sRecordKey{zDeviceID, zPath, zSize, zDate};
    lRecord.mDeviceName = "Desk recorder";
    lRecord.mDeviceAddress = "192.168.1.20";
    lRecord.mLocalPath = TestHomeFolder() + "/library/" + zPath;
    lRecord.mDigest = RECORDS_DIGEST;
    lRecord.mImportTime = 1700000000;
    return lRecord;
}

// Gives each test an open database in a scratch folder. mPath is kept so that a test can close and
// reopen the file, or reach it over another connection.
class ImportRecordsTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        mPath = MakeScratchFolder("records") + "/imports.sqlite";
        ASSERT_EQ(mRecords.Open(mPath), "");
    }

    std::string mPath;
    cImportRecords mRecords;
};

// One question put to a table that holds a single record: mAsked is the key looked up, mImported
// the answer expected.
struct sKeyCase
{
    std::string mName;
    sRecordKey mAsked;
    bool mImported;
};

class RecordKeys : public ImportRecordsTest, public testing::WithParamInterface<sKeyCase>
{
};

// Imported once: device "A1", "Music/take001.wav", 1,000 bytes, its date.
TEST_P(RecordKeys, ImportedMeansSameDevicePathSizeAndDate)
{
    ASSERT_EQ(mRecords.AddRecord(MakeRecord("A1", "Music/take001.wav", 1000, "2024-03-01 10:00")),
              "");
    // Starts as the opposite of the expected answer, so a call that succeeds without setting it
    // fails the test.
    bool lImported = !GetParam().mImported;
    EXPECT_EQ(mRecords.IsImported(GetParam().mAsked, lImported), "");
    EXPECT_EQ(lImported, GetParam().mImported);
}

// After the exact match, each case changes one part of the key. The last two show that path and
// date are compared as plain text: neither another case nor a second space counts as the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordKeys,
    testing::Values(
        sKeyCase{"the same recording", {"A1", "Music/take001.wav", 1000, "2024-03-01 10:00"}, true},
        sKeyCase{
            "same path new date", {"A1", "Music/take001.wav", 1000, "2024-03-02 09:00"}, false},
        sKeyCase{
            "same path other size", {"A1", "Music/take001.wav", 999, "2024-03-01 10:00"}, false},
        sKeyCase{"same size and date other path",
                 {"A1", "Music/take002.wav", 1000, "2024-03-01 10:00"},
                 false},
        sKeyCase{"other device", {"B2", "Music/take001.wav", 1000, "2024-03-01 10:00"}, false},
        sKeyCase{
            "path differs in case", {"A1", "music/take001.wav", 1000, "2024-03-01 10:00"}, false},
        sKeyCase{"date text differs in spacing",
                 {"A1", "Music/take001.wav", 1000, "2024-03-01  10:00"},
                 false}),
    cCaseNameFrom<&sKeyCase::mName>());

// The import and the table key a listed file alike: its folder and name joined, the root's
// files by their name alone.
TEST(RecordKeyTest, KeyJoinsTheFolderAndTheNameAsListed)
{
    // An empty folder adds no slash: the path is "take001.wav", not "/take001.wav". A key built
    // with the slash would not match the stored one, and the file would count as not imported.
    const sRecordKey lRoot = MakeRecordKey("A1", "", "take001.wav", 1000, "2024-03-01 10:00");
    EXPECT_EQ(lRoot.mDeviceID, "A1");
    EXPECT_EQ(lRoot.mDevicePath, "take001.wav");
    EXPECT_EQ(lRoot.mSize, 1000);
    EXPECT_EQ(lRoot.mDate, "2024-03-01 10:00");
    EXPECT_EQ(MakeRecordKey("A1", "Music/Live", "take 2.wav", 5, "d").mDevicePath,
              "Music/Live/take 2.wav");
}

// A re-used name is a new recording: both records stay, the path's latest is the new one.
TEST_F(ImportRecordsTest, ChangedRecordingIsKeptBesideTheOld)
{
    // The two keys differ in the date alone. The changed local path tells which record a lookup
    // returned.
    sImportRecord lOld = MakeRecord("A1", "take001.wav", 1000, "2024-03-01 10:00");
    sImportRecord lNew = MakeRecord("A1", "take001.wav", 1000, "2024-03-05 08:00");
    lNew.mLocalPath += " (2)";
    lNew.mImportTime = lOld.mImportTime + 60;
    ASSERT_EQ(mRecords.AddRecord(lOld), "");
    ASSERT_EQ(mRecords.AddRecord(lNew), "");

    int64_t lCount = 0;
    EXPECT_EQ(mRecords.CountRecords("A1", lCount), "");
    EXPECT_EQ(lCount, 2);
    std::optional<sImportRecord> lLatest;
    // FindRecord is asked by device and path only, which fits both records. lNew is the later one
    // both by import time and by order of adding.
    EXPECT_EQ(mRecords.FindRecord("A1", "take001.wav", lLatest), "");
    ASSERT_TRUE(lLatest);
    EXPECT_EQ(lLatest->mLocalPath, lNew.mLocalPath);
    std::optional<sImportRecord> lFirst;
    EXPECT_EQ(mRecords.FindImport(lOld.mKey, lFirst), "");
    ASSERT_TRUE(lFirst);
    EXPECT_EQ(lFirst->mLocalPath, lOld.mLocalPath);

    // Fetched again (the user asked for a deleted copy): the same key has one record.
    lOld.mLocalPath += " again";
    // Adding a key that is already there replaces its record: the count stays at 2, and the lookup
    // below returns the path ending in " again".
    ASSERT_EQ(mRecords.AddRecord(lOld), "");
    EXPECT_EQ(mRecords.CountRecords("A1", lCount), "");
    EXPECT_EQ(lCount, 2);
    EXPECT_EQ(mRecords.FindImport(lOld.mKey, lFirst), "");
    ASSERT_TRUE(lFirst);
    EXPECT_EQ(lFirst->mLocalPath, lOld.mLocalPath);
    EXPECT_EQ(mRecords.CountRecords("B2", lCount), "");
    EXPECT_EQ(lCount, 0);
}

TEST_F(ImportRecordsTest, UnknownPathHasNoRecord)
{
    // Filled beforehand, to show that a lookup that finds nothing empties the caller's record and
    // does not leave an old one in place.
    std::optional<sImportRecord> lRecord = MakeRecord("x", "y", 1, "z");
    EXPECT_EQ(mRecords.FindRecord("A1", "never.wav", lRecord), "");
    EXPECT_FALSE(lRecord);
}

// Names from the device go in as parameters: none is read as SQL, each comes back byte for byte.
TEST_F(ImportRecordsTest, HostileNamesRoundTrip)
{
    std::string lJunk = "x'); DROP TABLE imports; --\"; SELECT * FROM imports WHERE '1'='1 ";
    lJunk += "\xc3\xa9\xe2\x80\xae\xf0\x9f\x8e\xa4 \xff\xfe\x01\x7f %s%n ? ?1 :a @b $c \\ `";
    while (lJunk.size() < 1000)
        lJunk += "'\";;\xe2\x80\x8b";
    // The loop adds 7 bytes at a time and can overshoot by up to 6. The cut may split the last
    // three-byte character, which does no harm here: the text already holds bytes that are not
    // valid UTF-8 and must come back unchanged.
    lJunk.resize(1000);
    sImportRecord lRecord = MakeRecord(lJunk, "Music/" + lJunk, 42, lJunk);
    lRecord.mDeviceName = lJunk;
    lRecord.mDeviceAddress = lJunk;
    lRecord.mLocalPath = "/library/" + lJunk;
    ASSERT_EQ(mRecords.AddRecord(lRecord), "");

    std::optional<sImportRecord> lFound;
    ASSERT_EQ(mRecords.FindImport(lRecord.mKey, lFound), "");
    ASSERT_TRUE(lFound);
    EXPECT_EQ(lFound->mKey.mDeviceID, lJunk);
    EXPECT_EQ(lFound->mKey.mDevicePath, "Music/" + lJunk);
    EXPECT_EQ(lFound->mKey.mDate, lJunk);
    EXPECT_EQ(lFound->mDeviceName, lJunk);
    EXPECT_EQ(lFound->mDeviceAddress, lJunk);
    EXPECT_EQ(lFound->mLocalPath, "/library/" + lJunk);
    EXPECT_EQ(lFound->mDigest, RECORDS_DIGEST);
    EXPECT_EQ(lFound->mImportTime, 1700000000);
    // Counted over another connection: the table still exists, and the quotes and statements in
    // the names neither dropped it nor added rows.
    EXPECT_EQ(ReadPragma(mPath, "SELECT count(*) FROM imports"), "1");
}

TEST_F(ImportRecordsTest, RecordWithoutDigestOrLocalPathIsRefused)
{
    sImportRecord lRecord = MakeRecord("A1", "take.wav", 5, "d");
    // Among the refused digests are an empty text, one in capital letters and one of only 10
    // characters. Capitals matter because digests are compared as text, so one file must not have
    // two spellings.
    for (const char* zpDigest :
         {"", "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08", "9f86d08188",
          "not hex at all, but sixty-four characters long, as it happens!!"})
    {
        lRecord.mDigest = zpDigest;
        const std::string lText = mRecords.AddRecord(lRecord);
        // The error text has to name the recording, so that a user can tell which one was not
        // recorded.
        EXPECT_NE(lText.find("take.wav"), std::string::npos) << zpDigest;
    }
    lRecord.mDigest = RECORDS_DIGEST;
    // The digest is valid again, so the missing local path is the only reason left to refuse the
    // record.
    lRecord.mLocalPath.clear();
    EXPECT_NE(mRecords.AddRecord(lRecord), "");
    bool lImported = true;
    // Every attempt above used this same key, so one lookup shows that none of them left a row
    // behind.
    EXPECT_EQ(mRecords.IsImported(lRecord.mKey, lImported), "");
    EXPECT_FALSE(lImported);
}

TEST_F(ImportRecordsTest, DeletedLocallyWhenTheCopyIsGone)
{
    sImportRecord lRecord = MakeRecord("A1", "take.wav", 5, "d");
    // Replaces the path from MakeRecord, where no file exists, with one in a scratch folder that
    // the test can create and remove.
    lRecord.mLocalPath = MakeScratchFolder("library") + "/take.wav";
    WriteTestFile(lRecord.mLocalPath, "12345");
    EXPECT_FALSE(WasDeletedLocally(lRecord));
    ASSERT_EQ(remove(lRecord.mLocalPath.c_str()), 0);
    EXPECT_TRUE(WasDeletedLocally(lRecord));
}

TEST_F(ImportRecordsTest, WalModeIsOnAndTheSchemaVersionSet)
{
    // SQLite keeps both the WAL mode and user_version in the database file, so a connection that
    // set neither can read them.
    EXPECT_EQ(ReadPragma(mPath, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(ReadPragma(mPath, "PRAGMA user_version"),
              std::to_string(cImportRecords::RECORDS_SCHEMA_VERSION));
    // Opened again, an existing database keeps its records.
    ASSERT_EQ(mRecords.AddRecord(MakeRecord("A1", "a.wav", 1, "d")), "");
    mRecords.Close();
    ASSERT_EQ(mRecords.Open(mPath), "");
    int64_t lCount = 0;
    EXPECT_EQ(mRecords.CountRecords("A1", lCount), "");
    EXPECT_EQ(lCount, 1);
}

TEST_F(ImportRecordsTest, NewerSchemaIsRefusedWithAText)
{
    mRecords.Close();
    ReadPragma(mPath, "PRAGMA user_version = 2");
    const std::string lText = mRecords.Open(mPath);
    EXPECT_NE(lText.find(mPath), std::string::npos) << lText;
    EXPECT_NE(lText.find("newer version"), std::string::npos) << lText;
    EXPECT_FALSE(mRecords.IsOpen());
    bool lImported = true;
    // After the refused Open a query fails with a text and also sets its answer to false, so the
    // preset true does not survive.
    EXPECT_NE(mRecords.IsImported(sRecordKey{"A1", "a", 1, "d"}, lImported), "");
    EXPECT_FALSE(lImported);
    // Nothing of it was changed.
    EXPECT_EQ(ReadPragma(mPath, "PRAGMA user_version"), "2");
}

TEST(ImportRecordsFailures, DamagedFileIsRefusedWithAText)
{
    const std::string lPath = MakeScratchFolder("damaged") + "/imports.sqlite";
    // These 8192 bytes lack the header of an SQLite file. sqlite3_open does not notice that, as it
    // puts off reading, so Open has to read from the file before it reports success.
    WriteTestFile(lPath, std::string(8192, 'x'));
    cImportRecords lRecords;
    const std::string lText = lRecords.Open(lPath);
    EXPECT_NE(lText.find("damaged"), std::string::npos) << lText;
    EXPECT_FALSE(lRecords.IsOpen());
}

TEST(ImportRecordsFailures, PathThatCannotHoldADatabaseIsRefusedWithAText)
{
    const std::string lFile = MakeScratchFolder("notafolder") + "/file";
    WriteTestFile(lFile, "a file where a folder should be");
    cImportRecords lRecords;
    // The parent of this path is a plain file, so the database can be neither found nor created
    // there.
    const std::string lText = lRecords.Open(lFile + "/imports.sqlite");
    EXPECT_NE(lText.find("cannot be opened"), std::string::npos) << lText;
    EXPECT_FALSE(lRecords.IsOpen());
}

TEST(ImportRecordsFailures, NoPathIsRefusedNotATemporaryDatabase)
{
    cImportRecords lRecords;
    // SQLite takes an empty name as a request for a temporary database that is deleted on closing.
    // Records would seem to be stored and then be lost, so Open must refuse the name itself.
    const std::string lText = lRecords.Open("");
    EXPECT_NE(lText.find("no place"), std::string::npos) << lText;
    EXPECT_FALSE(lRecords.IsOpen());
}

// An import holds the records when no other connection has them open: its own connection
// (the window's table too) reads and writes on; another program waits its bounded while and
// is told they are in use; once let go, it reads every record. Open elsewhere, they are not
// held, and nothing waits for that.
TEST_F(ImportRecordsTest, HeldRecordsServeTheirConnectionAndAreInUseToOthers)
{
    cImportRecords lOther;
    ASSERT_EQ(lOther.Open(mPath), "");
    // With two connections open neither can hold the records. A refused Hold costs nothing else:
    // the lines below still write over one connection and read over the other.
    EXPECT_FALSE(mRecords.Hold());
    EXPECT_FALSE(lOther.Hold());
    ASSERT_EQ(mRecords.AddRecord(MakeRecord("A1", "a.wav", 1, "d")), "");
    bool lImported = false;
    EXPECT_EQ(lOther.IsImported(sRecordKey{"A1", "a.wav", 1, "d"}, lImported), "");
    EXPECT_TRUE(lImported);
    // This was the only other connection, and Hold succeeds only once it is closed.
    lOther.Close();

    ASSERT_TRUE(mRecords.Hold());
    ASSERT_EQ(mRecords.AddRecord(MakeRecord("A1", "b.wav", 2, "d")), "");
    EXPECT_EQ(mRecords.IsImported(sRecordKey{"A1", "b.wav", 2, "d"}, lImported), "");
    EXPECT_TRUE(lImported);
    // Fails already at Open, not at the first query, so lOther has to be opened again after the
    // release.
    const std::string lText = lOther.Open(mPath);
    EXPECT_NE(lText.find("in use by another program"), std::string::npos) << lText;

    mRecords.Release();
    ASSERT_EQ(lOther.Open(mPath), "");
    lImported = false;
    EXPECT_EQ(lOther.IsImported(sRecordKey{"A1", "b.wav", 2, "d"}, lImported), "");
    EXPECT_TRUE(lImported);
    EXPECT_EQ(lOther.AddRecord(MakeRecord("A1", "c.wav", 3, "d")), "");
    // Holding and releasing must leave the file in WAL mode for whoever opens it next.
    EXPECT_EQ(ReadPragma(mPath, "PRAGMA journal_mode"), "wal");
}

// Another program holding the write lock makes a record wait, then fail with a text.
TEST_F(ImportRecordsTest, LockedDatabaseRefusesWithAText)
{
    sqlite3* lpOther = nullptr;
    ASSERT_EQ(sqlite3_open(mPath.c_str(), &lpOther), SQLITE_OK);
    // In WAL mode this lock keeps out other writers but not readers, so it is AddRecord that has
    // to wait here.
    ASSERT_EQ(sqlite3_exec(lpOther, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string lText = mRecords.AddRecord(MakeRecord("A1", "a.wav", 1, "d"));
    EXPECT_NE(lText.find("in use by another program"), std::string::npos) << lText;
    sqlite3_exec(lpOther, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(lpOther);
    // The failed attempt leaves the connection usable: the same record goes in without reopening.
    EXPECT_EQ(mRecords.AddRecord(MakeRecord("A1", "a.wav", 1, "d")), "");
}

// A disk that takes no more: the record that does not fit fails with a text, and every one
// that was accepted is there when the database is opened again.
TEST_F(ImportRecordsTest, FullDiskFailsWithATextAndKeepsEarlierRecords)
{
    int64_t lAccepted = 0;
    std::string lText;
    {
        cFileSizeLimit lLimit(64 * 1024);
        ASSERT_TRUE(lLimit.IsInForce());
        // Stops at the first error text. The bound of 5000 ends the loop if no write ever fails;
        // lText is then empty and the check for the path in it fails.
        for (; lAccepted < 5000 && lText.empty(); ++lAccepted)
            lText = mRecords.AddRecord(MakeNumberedRecord(lAccepted));
    }
    // The loop also counts the attempt that failed. If record 40 is refused, lAccepted has become
    // 41; taking one off gives 40, the number of records 0 to 39.
    --lAccepted;
    EXPECT_NE(lText.find(mPath), std::string::npos) << lText;
    mRecords.Close();
    // Reopened without the limit object, so the count comes from what reached the file and not
    // from the state of the connection that failed.
    ASSERT_EQ(mRecords.Open(mPath), "");
    int64_t lCount = 0;
    EXPECT_EQ(mRecords.CountRecords(MakeNumberedRecord(0).mKey.mDeviceID, lCount), "");
    EXPECT_EQ(lCount, lAccepted);
}

TEST(ImportRecordsFolder, DefaultPathIsInTheDataFolder)
{
    const std::string lFolder = TestHomeFolder() + "/data/quillbox";
    EXPECT_EQ(GetAppDataFolder(), lFolder);
    struct stat lInfo;
    // lstat does not follow links, so a symbolic link to a folder would fail the check below.
    ASSERT_EQ(lstat(lFolder.c_str(), &lInfo), 0);
    EXPECT_TRUE(S_ISDIR(lInfo.st_mode));
    // No permission for group or others may be set: mode 0700 leaves 0, while 0750 would leave 050
    // and fail.
    EXPECT_EQ(lInfo.st_mode & 077, 0u);
    EXPECT_EQ(cImportRecords::GetDefaultPath(), lFolder + "/imports.sqlite");
    cImportRecords lRecords;
    EXPECT_EQ(lRecords.Open(cImportRecords::GetDefaultPath()), "");
}

// The folder is cached per process: this runs in a freshly started copy of the test binary.
TEST(ImportRecordsFolder, WithoutXdgDataHomeTheFolderIsMadeInLocalShare)
{
    // The "fast" style only forks, and the child would inherit a folder already cached by an
    // earlier test; the new environment would then have no effect.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The changes to the environment stay in the child. Its result reaches this process only as
    // the exit code, 0 when the folder has the expected path and can be written to.
    EXPECT_EXIT(
        {
            const std::string lHome = MakeScratchFolder("datahome");
            setenv("HOME", lHome.c_str(), 1);
            unsetenv("XDG_DATA_HOME");
            const bool lOk = GetAppDataFolder() == lHome + "/.local/share/quillbox" &&
                             access((lHome + "/.local/share/quillbox").c_str(), W_OK) == 0;
            std::exit(lOk ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
} // namespace
