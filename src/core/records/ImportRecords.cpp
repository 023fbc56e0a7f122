// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ImportRecords.h"

#include "local/AppFolders.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/Translation.h"
#include "records/RecordsDatabase.h"

#include <ctime>
#include <sqlite3.h>

namespace
{
const char* const RECORDS_FILE_NAME = "imports.sqlite";
// Another program holding the records briefly (a second window importing) is waited for this
// long; the writes are one small record each, so a longer hold is no brief one.
const int RECORDS_BUSY_MS = 2000;

const char* const RECORDS_NEWER_FORMAT =
    QT_TRANSLATE_NOOP("Records", "%s - the import records were written by a newer version of "
                                 "Quillbox (format %s); this version reads format %s");
const char* const RECORDS_NO_DIGEST_FORMAT =
    QT_TRANSLATE_NOOP("Records", "%s - not recorded as imported: the copy has no checksum");
const char* const RECORDS_NO_LOCAL_PATH_FORMAT =
    QT_TRANSLATE_NOOP("Records", "%s - not recorded as imported: the copy has no local path");
const char* const RECORDS_CLOSED_TEXT =
    QT_TRANSLATE_NOOP("Records", "The import records are not open");

const char* const SQL_SCHEMA = "CREATE TABLE IF NOT EXISTS imports ("
                               " device_id TEXT NOT NULL,"
                               " device_path TEXT NOT NULL,"
                               " size INTEGER NOT NULL,"
                               " date TEXT NOT NULL,"
                               " device_name TEXT NOT NULL,"
                               " device_address TEXT NOT NULL,"
                               " local_path TEXT NOT NULL,"
                               " sha256 TEXT NOT NULL CHECK (length(sha256) = 64),"
                               " imported_at INTEGER NOT NULL,"
                               " PRIMARY KEY (device_id, device_path, size, date))";
const char* const SQL_COLUMNS = "SELECT device_id, device_path, size, date, device_name,"
                                " device_address, local_path, sha256, imported_at FROM imports";
const char* const SQL_FIND_PATH = " WHERE device_id = ?1 AND device_path = ?2"
                                  " ORDER BY imported_at DESC, rowid DESC LIMIT 1";
const char* const SQL_FIND_KEY =
    " WHERE device_id = ?1 AND device_path = ?2 AND size = ?3 AND date = ?4";
const char* const SQL_ADD = "INSERT OR REPLACE INTO imports (device_id, device_path, size, date,"
                            " device_name, device_address, local_path, sha256, imported_at)"
                            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
const char* const SQL_COUNT = "SELECT count(*) FROM imports WHERE device_id = ?1";

// 64 lower-case hex digits, as the digests are written.
bool IsDigestText(const std::string& zText)
{
    if (zText.size() != 64)
        return false;
    for (const char lChar : zText)
        if (!((lChar >= '0' && lChar <= '9') || (lChar >= 'a' && lChar <= 'f')))
            return false;
    return true;
}

sImportRecord ReadRow(const cRecordsStatement& zrRow)
{
    sImportRecord lRecord;
    lRecord.mKey.mDeviceID = zrRow.GetText(0);
    lRecord.mKey.mDevicePath = zrRow.GetText(1);
    lRecord.mKey.mSize = zrRow.GetInt(2);
    lRecord.mKey.mDate = zrRow.GetText(3);
    lRecord.mDeviceName = zrRow.GetText(4);
    lRecord.mDeviceAddress = zrRow.GetText(5);
    lRecord.mLocalPath = zrRow.GetText(6);
    lRecord.mDigest = zrRow.GetText(7);
    lRecord.mImportTime = zrRow.GetInt(8);
    return lRecord;
}
} // namespace

cImportRecords::~cImportRecords()
{
    Close();
}

std::string cImportRecords::GetDefaultPath()
{
    const std::string lFolder = GetAppDataFolder();
    return lFolder.empty() ? "" : JoinLocalPath(lFolder, RECORDS_FILE_NAME);
}

std::string cImportRecords::Open(const std::string& zPath)
{
    Close();
    mPath = zPath;
    const int lResult = sqlite3_open_v2(zPath.c_str(), &mpDatabase,
                                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (lResult != SQLITE_OK)
    {
        const std::string lText = Fail(lResult);
        Close();
        return lText;
    }
    sqlite3_extended_result_codes(mpDatabase, 1);
    sqlite3_busy_timeout(mpDatabase, RECORDS_BUSY_MS);
    std::string lText = CreateSchema();
    if (!lText.empty())
        Close();
    return lText;
}

std::string cImportRecords::CreateSchema()
{
    int64_t lFound = 0;
    {
        // Ended before the journal mode changes: a statement still running would hold it.
        cRecordsStatement lVersion(mpDatabase, "PRAGMA user_version");
        if (lVersion.Step())
            lFound = lVersion.GetInt(0);
        if (lVersion.GetResult() != SQLITE_OK)
            return Fail(lVersion.GetResult());
    }
    if (lFound > RECORDS_SCHEMA_VERSION)
        return TranslateNamed("Records", RECORDS_NEWER_FORMAT, mPath, std::to_string(lFound),
                              std::to_string(RECORDS_SCHEMA_VERSION));
    // A killed program's last record is kept, or not there at all; synchronous NORMAL loses
    // none to a crash of the program, only possibly the last ones to a power cut.
    std::string lText = Execute("PRAGMA journal_mode = WAL");
    if (lText.empty())
        lText = Execute("PRAGMA synchronous = NORMAL");
    if (!lText.empty() || lFound == RECORDS_SCHEMA_VERSION)
        return lText;
    // CREATE IF NOT EXISTS: another program may have made the schema meanwhile.
    lText = Execute("BEGIN IMMEDIATE");
    if (lText.empty())
        lText = Execute(SQL_SCHEMA);
    if (lText.empty())
        lText =
            Execute(("PRAGMA user_version = " + std::to_string(RECORDS_SCHEMA_VERSION)).c_str());
    if (lText.empty())
        lText = Execute("COMMIT");
    if (!lText.empty())
        sqlite3_exec(mpDatabase, "ROLLBACK", nullptr, nullptr, nullptr);
    return lText;
}

void cImportRecords::Close()
{
    if (mpDatabase != nullptr)
        sqlite3_close_v2(mpDatabase);
    mpDatabase = nullptr;
}

std::string cImportRecords::Execute(const char* zpSql)
{
    cRecordsStatement lStatement(mpDatabase, zpSql);
    while (lStatement.Step())
    {
    }
    return lStatement.GetResult() == SQLITE_OK ? "" : Fail(lStatement.GetResult());
}

std::string cImportRecords::Fail(int zResult) const
{
    return DescribeRecordsFailure(mPath, zResult);
}

std::string cImportRecords::ReadRecord(const char* zpWhere, const sRecordKey& zrKey, bool zWholeKey,
                                       std::optional<sImportRecord>& zrRecord)
{
    zrRecord.reset();
    if (mpDatabase == nullptr)
        return TranslateText("Records", RECORDS_CLOSED_TEXT);
    cRecordsStatement lFind(mpDatabase, (std::string(SQL_COLUMNS) + zpWhere).c_str());
    lFind.BindText(1, zrKey.mDeviceID);
    lFind.BindText(2, zrKey.mDevicePath);
    if (zWholeKey)
    {
        lFind.BindInt(3, zrKey.mSize);
        lFind.BindText(4, zrKey.mDate);
    }
    if (lFind.Step())
        zrRecord = ReadRow(lFind);
    return lFind.GetResult() == SQLITE_OK ? "" : Fail(lFind.GetResult());
}

std::string cImportRecords::FindRecord(const std::string& zDeviceID, const std::string& zDevicePath,
                                       std::optional<sImportRecord>& zrRecord)
{
    sRecordKey lKey;
    lKey.mDeviceID = zDeviceID;
    lKey.mDevicePath = zDevicePath;
    return ReadRecord(SQL_FIND_PATH, lKey, false, zrRecord);
}

std::string cImportRecords::FindImport(const sRecordKey& zrKey,
                                       std::optional<sImportRecord>& zrRecord)
{
    return ReadRecord(SQL_FIND_KEY, zrKey, true, zrRecord);
}

std::string cImportRecords::IsImported(const sRecordKey& zrKey, bool& zrImported)
{
    std::optional<sImportRecord> lRecord;
    const std::string lText = FindImport(zrKey, lRecord);
    zrImported = lRecord.has_value();
    return lText;
}

std::string cImportRecords::AddRecord(const sImportRecord& zrRecord)
{
    if (!IsDigestText(zrRecord.mDigest))
        return TranslateNamed("Records", RECORDS_NO_DIGEST_FORMAT, zrRecord.mKey.mDevicePath);
    if (zrRecord.mLocalPath.empty())
        return TranslateNamed("Records", RECORDS_NO_LOCAL_PATH_FORMAT, zrRecord.mKey.mDevicePath);
    if (mpDatabase == nullptr)
        return TranslateText("Records", RECORDS_CLOSED_TEXT);
    std::string lText = Execute("BEGIN IMMEDIATE");
    if (!lText.empty())
        return lText;
    {
        cRecordsStatement lAdd(mpDatabase, SQL_ADD);
        lAdd.BindText(1, zrRecord.mKey.mDeviceID);
        lAdd.BindText(2, zrRecord.mKey.mDevicePath);
        lAdd.BindInt(3, zrRecord.mKey.mSize);
        lAdd.BindText(4, zrRecord.mKey.mDate);
        lAdd.BindText(5, zrRecord.mDeviceName);
        lAdd.BindText(6, zrRecord.mDeviceAddress);
        lAdd.BindText(7, zrRecord.mLocalPath);
        lAdd.BindText(8, zrRecord.mDigest);
        lAdd.BindInt(9, zrRecord.mImportTime != 0 ? zrRecord.mImportTime
                                                  : static_cast<int64_t>(std::time(nullptr)));
        lAdd.Step();
        if (lAdd.GetResult() != SQLITE_OK)
            lText = Fail(lAdd.GetResult());
    }
    if (lText.empty())
        lText = Execute("COMMIT");
    if (!lText.empty())
        sqlite3_exec(mpDatabase, "ROLLBACK", nullptr, nullptr, nullptr);
    return lText;
}

std::string cImportRecords::CountRecords(const std::string& zDeviceID, int64_t& zrCount)
{
    zrCount = 0;
    if (mpDatabase == nullptr)
        return TranslateText("Records", RECORDS_CLOSED_TEXT);
    cRecordsStatement lCount(mpDatabase, SQL_COUNT);
    lCount.BindText(1, zDeviceID);
    if (lCount.Step())
        zrCount = lCount.GetInt(0);
    return lCount.GetResult() == SQLITE_OK ? "" : Fail(lCount.GetResult());
}

bool WasDeletedLocally(const sImportRecord& zrRecord)
{
    return !LocalPathExists(zrRecord.mLocalPath);
}
