// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsFixture.h"

#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const char* const CRASH_DEVICE = "crash-device";
// A child that has not said a word in this long is stuck, not slow.
const int CRASH_SILENCE_MS = 30000;

std::string MakeDigestOf(int64_t zIndex)
{
    std::string lDigest = std::to_string(zIndex);
    lDigest.resize(64, 'a');
    return lDigest;
}

// Adds numbered records from the count on, one after the other, and tells the parent of
// each one that was accepted with a byte on zNotify; never returns. zHold: as an import
// does, with the records held.
[[noreturn]] void AddRecordsForever(const std::string& zPath, int zNotify, bool zHold)
{
    cImportRecords lRecords;
    int64_t lIndex = 0;
    if (!lRecords.Open(zPath).empty() || !lRecords.CountRecords(CRASH_DEVICE, lIndex).empty())
        _exit(2);
    if (zHold && !lRecords.Hold())
        _exit(5);
    for (;; ++lIndex)
    {
        if (!lRecords.AddRecord(MakeNumberedRecord(lIndex)).empty())
            _exit(3);
        const char lByte = 'r';
        if (write(zNotify, &lByte, 1) != 1)
            _exit(4);
    }
}

// Starts the child, waits until it has said it added zAfter records, then kills it with
// SIGKILL at once, wherever it is in the next one. The records it said it added.
int64_t KillWhileAdding(const std::string& zPath, int64_t zAfter, bool zHold)
{
    int lPipe[2];
    if (pipe(lPipe) != 0)
        return -1;
    const pid_t lChild = fork();
    if (lChild == 0)
    {
        close(lPipe[0]);
        AddRecordsForever(zPath, lPipe[1], zHold);
    }
    close(lPipe[1]);
    int64_t lHeard = 0;
    char lBytes[256];
    pollfd lWait{lPipe[0], POLLIN, 0};
    while (lHeard < zAfter && poll(&lWait, 1, CRASH_SILENCE_MS) == 1)
    {
        const ssize_t lRead = read(lPipe[0], lBytes, sizeof lBytes);
        if (lRead <= 0)
            break;
        lHeard += lRead;
    }
    kill(lChild, SIGKILL);
    // What it said before it died counts too.
    for (ssize_t lRead; (lRead = read(lPipe[0], lBytes, sizeof lBytes)) > 0;)
        lHeard += lRead;
    close(lPipe[0]);
    int lStatus = 0;
    waitpid(lChild, &lStatus, 0);
    EXPECT_TRUE(WIFSIGNALED(lStatus) && WTERMSIG(lStatus) == SIGKILL) << lStatus;
    return lHeard;
}
} // namespace

sImportRecord MakeNumberedRecord(int64_t zIndex)
{
    const std::string lNumber = std::to_string(zIndex);
    sImportRecord lRecord;
    lRecord.mKey = sRecordKey{CRASH_DEVICE, "Takes/take" + lNumber + ".wav", zIndex * 7 + 1,
                              "date " + lNumber};
    lRecord.mDeviceName = "name " + lNumber;
    lRecord.mDeviceAddress = "address " + lNumber;
    lRecord.mLocalPath = "/library/take" + lNumber + ".wav";
    lRecord.mDigest = MakeDigestOf(zIndex);
    lRecord.mImportTime = 1700000000 + zIndex;
    return lRecord;
}

bool IsNumberedRecord(const sImportRecord& zrRecord)
{
    const sImportRecord lExpected = MakeNumberedRecord((zrRecord.mKey.mSize - 1) / 7);
    return zrRecord.mKey.mDeviceID == lExpected.mKey.mDeviceID &&
           zrRecord.mKey.mDevicePath == lExpected.mKey.mDevicePath &&
           zrRecord.mKey.mSize == lExpected.mKey.mSize &&
           zrRecord.mKey.mDate == lExpected.mKey.mDate &&
           zrRecord.mDeviceName == lExpected.mDeviceName &&
           zrRecord.mDeviceAddress == lExpected.mDeviceAddress &&
           zrRecord.mLocalPath == lExpected.mLocalPath && zrRecord.mDigest == lExpected.mDigest &&
           zrRecord.mImportTime == lExpected.mImportTime;
}

std::string ReadPragma(const std::string& zPath, const std::string& zPragma)
{
    sqlite3* lpDatabase = nullptr;
    std::string lValue;
    if (sqlite3_open(zPath.c_str(), &lpDatabase) == SQLITE_OK)
    {
        sqlite3_stmt* lpStatement = nullptr;
        if (sqlite3_prepare_v2(lpDatabase, zPragma.c_str(), -1, &lpStatement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(lpStatement) == SQLITE_ROW)
            lValue = reinterpret_cast<const char*>(sqlite3_column_text(lpStatement, 0));
        sqlite3_finalize(lpStatement);
    }
    sqlite3_close(lpDatabase);
    return lValue;
}

namespace
{
// Killed at several moments, the database opens every time; it holds every record the child
// was told had been added (at most one more, the one it was killed in), each one whole, and
// nothing else.
TEST(RecordsCrash, SigkillAtAnyMomentLeavesOnlyWholeRecords)
{
    const std::string lPath = MakeScratchFolder("crash") + "/imports.sqlite";
    int64_t lTold = 0;
    bool lHold = false;
    for (const int64_t lAfter : {0, 1, 3, 17, 60, 250, 0, 2, 40, 300})
    {
        // Held, as by an import, every second time.
        lHold = !lHold;
        lTold += KillWhileAdding(lPath, lAfter, lHold);
        cImportRecords lRecords;
        ASSERT_EQ(lRecords.Open(lPath), "") << "after " << lAfter;
        int64_t lCount = 0;
        ASSERT_EQ(lRecords.CountRecords(CRASH_DEVICE, lCount), "");
        EXPECT_GE(lCount, lTold) << "after " << lAfter;
        EXPECT_LE(lCount, lTold + 1) << "after " << lAfter;
        lTold = lCount;
        for (int64_t lIndex = 0; lIndex < lCount; ++lIndex)
        {
            std::optional<sImportRecord> lRecord;
            ASSERT_EQ(lRecords.FindImport(MakeNumberedRecord(lIndex).mKey, lRecord), "");
            ASSERT_TRUE(lRecord) << lIndex;
            EXPECT_TRUE(IsNumberedRecord(*lRecord)) << lIndex;
        }
        EXPECT_EQ(ReadPragma(lPath, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(ReadPragma(lPath, "SELECT count(*) FROM imports"), std::to_string(lCount));
    }
    EXPECT_GT(lTold, 600);
}
} // namespace
