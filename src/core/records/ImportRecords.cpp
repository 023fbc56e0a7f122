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
// Stores imported device files as rows of one SQLite table and looks them up by device and path or
// by the full key. Open must succeed first: it connects, checks the schema version and creates the
// table if needed. Lookups and writes then go through Use, which prepares a statement on first
// need and keeps it in mpStatements until Close. AddRecord wraps its write in a transaction of its
// own, while Hold and Release change the locking mode around many such writes. Failures travel
// back as text, built from the SQLite result and mPath.
const char* const RECORDS_FILE_NAME = "imports.sqlite";
// Another program holding the records briefly (a second window importing) is waited for this
// long; the writes are one small record each, so a longer hold is no brief one.
const int RECORDS_BUSY_MS = 2000;

// QT_TRANSLATE_NOOP only marks a text for the translation tools; the translation happens where the
// text is used. The %s here take the path, the version found and the version supported, in that
// order.
const char* const RECORDS_NEWER_FORMAT =
    QT_TRANSLATE_NOOP("Records", "%s - the import records were written by a newer version of "
                                 "Quillbox (format %s); this version reads format %s");
const char* const RECORDS_NO_DIGEST_FORMAT =
    QT_TRANSLATE_NOOP("Records", "%s - not recorded as imported: the copy has no checksum");
const char* const RECORDS_NO_LOCAL_PATH_FORMAT =
    QT_TRANSLATE_NOOP("Records", "%s - not recorded as imported: the copy has no local path");
const char* const RECORDS_CLOSED_TEXT =
    QT_TRANSLATE_NOOP("Records", "The import records are not open");
const char* const RECORDS_NO_PLACE_TEXT = QT_TRANSLATE_NOOP(
    "Records", "The import records have no place: the program's data folder could not be made");

// The primary key is the whole sRecordKey, so a path listed with a new size gets a second row. The
// CHECK counts characters only; IsDigestText also tests which ones they are. IF NOT EXISTS leaves
// an existing table as it is, so editing this text alone does not change databases already made.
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
// ReadRow reads these columns by position, 0 to 8, so both must change together. In the lookup by
// path, rowid settles rows imported in the same second: the one inserted later wins.
#define RECORDS_COLUMNS                                                                            \
    "SELECT device_id, device_path, size, date, device_name, device_address, local_path,"          \
    " sha256, imported_at FROM imports"
// By the order of cImportRecords::eStatement.
const char* const SQL_STATEMENTS[] = {
    RECORDS_COLUMNS " WHERE device_id = ?1 AND device_path = ?2"
                    " ORDER BY imported_at DESC, rowid DESC LIMIT 1",
    RECORDS_COLUMNS " WHERE device_id = ?1 AND device_path = ?2 AND size = ?3 AND date = ?4",
    "INSERT OR REPLACE INTO imports (device_id, device_path, size, date, device_name,"
    " device_address, local_path, sha256, imported_at)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
    "SELECT count(*) FROM imports WHERE device_id = ?1",
    "BEGIN IMMEDIATE",
    "COMMIT",
};
#undef RECORDS_COLUMNS

// 64 lower-case hex digits, as the digests are written.
bool IsDigestText(const std::string& zText)
{
    if (zText.size() != 64)
        return false;
    // Upper-case digits are refused too, so one digest has just one spelling in the table.
    for (const char lChar : zText)
        if (!((lChar >= '0' && lChar <= '9') || (lChar >= 'a' && lChar <= 'f')))
            return false;
    return true;
}

// Needs a statement whose last Step answered true; the column numbers follow RECORDS_COLUMNS.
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

// The date goes in as text and is compared as text: the same moment written differently makes
// another key.
sRecordKey MakeRecordKey(const std::string& zDeviceID, const std::string& zDeviceFolder,
                         const std::string& zName, int64_t zSize, const std::string& zDate)
{
    return {zDeviceID, AppendPathComponent(zDeviceFolder, zName), zSize, zDate};
}

// Defined here and not in the header, since destroying the unique_ptrs needs the complete
// cRecordsStatement, which the header only declares.
cImportRecords::cImportRecords() = default;

cImportRecords::~cImportRecords()
{
    Close();
}

std::string cImportRecords::GetDefaultPath()
{
    // An empty answer can go straight to Open, which refuses it with a text of its own.
    const std::string lFolder = GetAppDataFolder();
    return lFolder.empty() ? "" : JoinLocalPath(lFolder, RECORDS_FILE_NAME);
}

std::string cImportRecords::Open(const std::string& zPath)
{
    Close();
    // SQLite takes no name as a database of its own that goes with the connection: imports
    // recorded there would be forgotten, and fetched again by the next run.
    if (zPath.empty())
        return TranslateText("Records", RECORDS_NO_PLACE_TEXT);
    // Set before opening, because Fail names this path even when the open fails.
    mPath = zPath;
    const int lResult = sqlite3_open_v2(zPath.c_str(), &mpDatabase,
                                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (lResult != SQLITE_OK)
    {
        // SQLite usually hands out a connection even when opening fails, so Close is still needed
        // to free it.
        const std::string lText = Fail(lResult);
        Close();
        return lText;
    }
    // Results now carry detail above their low byte, which DescribeRecordsFailure masks off to
    // choose its text.
    sqlite3_extended_result_codes(mpDatabase, 1);
    sqlite3_busy_timeout(mpDatabase, RECORDS_BUSY_MS);
    std::string lText = CreateSchema();
    if (!lText.empty())
        Close();
    return lText;
}

// A new file has user_version 0: it gets the journal settings, then the table and version 1 in one
// transaction. The next Open finds 1 and returns after the settings.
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
    // Checked before anything is written, so a newer database is left as it was found.
    if (lFound > RECORDS_SCHEMA_VERSION)
        return TranslateNamed("Records", RECORDS_NEWER_FORMAT, mPath, std::to_string(lFound),
                              std::to_string(RECORDS_SCHEMA_VERSION));
    // A killed program's last record is kept, or not there at all; synchronous NORMAL loses
    // none to a crash of the program, only possibly the last ones to a power cut.
    std::string lText = Execute("PRAGMA journal_mode = WAL");
    if (lText.empty())
        lText = Execute("PRAGMA synchronous = NORMAL");
    // The settings above run on every Open, since synchronous belongs to the connection and is not
    // stored in the file. They also have to come before BEGIN: the journal mode cannot change to
    // WAL inside a transaction.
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
    // Run directly with its result ignored, so lText keeps the first failure. When BEGIN itself
    // failed there is nothing to roll back, and this does no harm.
    if (!lText.empty())
        sqlite3_exec(mpDatabase, "ROLLBACK", nullptr, nullptr, nullptr);
    return lText;
}

// Tries an empty write transaction in exclusive mode and answers whether it went through. On a
// closed database the answer is false, as Close clears mHeld; when already held it is true at
// once.
bool cImportRecords::Hold()
{
    if (mpDatabase == nullptr || mHeld)
        return mHeld;
    // Only when no other connection has the database open; that is never waited for.
    sqlite3_busy_timeout(mpDatabase, 0);
    // The mode takes effect with the next write, which keeps its lock from then on.
    mHeld = Execute("PRAGMA locking_mode = EXCLUSIVE").empty() &&
            Execute("BEGIN IMMEDIATE").empty() && Execute("COMMIT").empty();
    if (!mHeld)
    {
        // Ends the transaction if BEGIN worked and COMMIT did not. Without going back to NORMAL,
        // the next ordinary write would keep its lock.
        sqlite3_exec(mpDatabase, "ROLLBACK", nullptr, nullptr, nullptr);
        Execute("PRAGMA locking_mode = NORMAL");
    }
    // Restored on success and failure alike, or later writes would give up at once when another
    // program is busy.
    sqlite3_busy_timeout(mpDatabase, RECORDS_BUSY_MS);
    return mHeld;
}

void cImportRecords::Release()
{
    // Makes a Release without a successful Hold harmless, as happens when cRecordsHold could not
    // get the database.
    if (!mHeld)
        return;
    mHeld = false;
    // The lock goes at the end of the next write: an empty one lets it go now.
    Execute("PRAGMA locking_mode = NORMAL");
    if (!Execute("BEGIN IMMEDIATE").empty() || !Execute("COMMIT").empty())
        sqlite3_exec(mpDatabase, "ROLLBACK", nullptr, nullptr, nullptr);
}

// May be called at any time, also twice or after a failed Open.
void cImportRecords::Close()
{
    mHeld = false;
    // The statements belong to this connection: they go before it closes, or SQLite would keep it
    // alive for them, and a later Open would find statements of the old one.
    for (std::unique_ptr<cRecordsStatement>& lrStatement : mpStatements)
        lrStatement.reset();
    if (mpDatabase != nullptr)
        sqlite3_close_v2(mpDatabase);
    mpDatabase = nullptr;
}

// For SQL that runs rarely: prepared, run and finalized here, outside the cache. Only the first
// statement in zpSql is run.
std::string cImportRecords::Execute(const char* zpSql)
{
    cRecordsStatement lStatement(mpDatabase, zpSql);
    return StepToEnd(lStatement);
}

std::string cImportRecords::StepToEnd(cRecordsStatement& zrStatement) const
{
    while (zrStatement.Step())
    {
    }
    return zrStatement.GetResult() == SQLITE_OK ? "" : Fail(zrStatement.GetResult());
}

std::string cImportRecords::Fail(int zResult) const
{
    return DescribeRecordsFailure(mPath, zResult);
}

// The reference stays good until Close, or until a later Use of the same kind has to prepare the
// statement anew.
cRecordsStatement& cImportRecords::Use(eStatement zStatement)
{
    // Checks the number of statements, not their order, which has to be kept by hand.
    static_assert(sizeof SQL_STATEMENTS / sizeof *SQL_STATEMENTS == STATEMENT_KINDS);
    std::unique_ptr<cRecordsStatement>& lrStatement = mpStatements[zStatement];
    // Reset answers false for a statement that was never prepared, so an earlier failure to
    // prepare is tried again here.
    if (!lrStatement || !lrStatement->Reset())
        lrStatement = std::make_unique<cRecordsStatement>(mpDatabase, SQL_STATEMENTS[zStatement]);
    return *lrStatement;
}

// For the statements without values, BEGIN and COMMIT.
std::string cImportRecords::Run(eStatement zStatement)
{
    return StepToEnd(Use(zStatement));
}

std::string cImportRecords::ReadRecord(eStatement zStatement, const sRecordKey& zrKey,
                                       std::optional<sImportRecord>& zrRecord)
{
    // Emptied first, so a failed lookup leaves no record either: the returned text tells a failure
    // from a path never imported.
    zrRecord.reset();
    if (mpDatabase == nullptr)
        return TranslateText("Records", RECORDS_CLOSED_TEXT);
    cRecordsStatement& lrFind = Use(zStatement);
    lrFind.BindText(1, zrKey.mDeviceID);
    lrFind.BindText(2, zrKey.mDevicePath);
    // The lookup by path has only two parameters; binding a third would fail, and that failure
    // would keep the statement from running.
    if (zStatement == STATEMENT_FIND_KEY)
    {
        lrFind.BindInt(3, zrKey.mSize);
        lrFind.BindText(4, zrKey.mDate);
    }
    if (lrFind.Step())
        zrRecord = ReadRow(lrFind);
    // Read before Reset, which sets the result back to SQLITE_OK.
    const int lResult = lrFind.GetResult();
    // Ended here, so no read stays open between lookups.
    lrFind.Reset();
    return lResult == SQLITE_OK ? "" : Fail(lResult);
}

std::string cImportRecords::FindRecord(const std::string& zDeviceID, const std::string& zDevicePath,
                                       std::optional<sImportRecord>& zrRecord)
{
    // Size and date keep their defaults, which ReadRecord does not bind for this lookup.
    sRecordKey lKey;
    lKey.mDeviceID = zDeviceID;
    lKey.mDevicePath = zDevicePath;
    return ReadRecord(STATEMENT_FIND_PATH, lKey, zrRecord);
}

std::string cImportRecords::FindImport(const sRecordKey& zrKey,
                                       std::optional<sImportRecord>& zrRecord)
{
    return ReadRecord(STATEMENT_FIND_KEY, zrKey, zrRecord);
}

std::string cImportRecords::IsImported(const sRecordKey& zrKey, bool& zrImported)
{
    std::optional<sImportRecord> lRecord;
    const std::string lText = FindImport(zrKey, lRecord);
    // Also false when the lookup failed, so check the text before taking a file as new.
    zrImported = lRecord.has_value();
    return lText;
}

std::string cImportRecords::AddRecord(const sImportRecord& zrRecord)
{
    // Both refusals come before the transaction, so they leave the database alone.
    if (!IsDigestText(zrRecord.mDigest))
        return TranslateNamed("Records", RECORDS_NO_DIGEST_FORMAT, zrRecord.mKey.mDevicePath);
    if (zrRecord.mLocalPath.empty())
        return TranslateNamed("Records", RECORDS_NO_LOCAL_PATH_FORMAT, zrRecord.mKey.mDevicePath);
    if (mpDatabase == nullptr)
        return TranslateText("Records", RECORDS_CLOSED_TEXT);
    // BEGIN IMMEDIATE takes the write lock now, so a busy database is waited for here, before the
    // row is written.
    std::string lText = Run(STATEMENT_BEGIN);
    if (!lText.empty())
        return lText;
    lText = WriteRecord(zrRecord);
    if (lText.empty())
        lText = Run(STATEMENT_COMMIT);
    // A transaction left open would make the next BEGIN fail, and with it the records that follow.
    if (!lText.empty())
        sqlite3_exec(mpDatabase, "ROLLBACK", nullptr, nullptr, nullptr);
    return lText;
}

// Leaves the transaction to AddRecord; the parameter numbers follow the VALUES list of the INSERT.
std::string cImportRecords::WriteRecord(const sImportRecord& zrRecord)
{
    cRecordsStatement& lrAdd = Use(STATEMENT_ADD);
    lrAdd.BindText(1, zrRecord.mKey.mDeviceID);
    lrAdd.BindText(2, zrRecord.mKey.mDevicePath);
    lrAdd.BindInt(3, zrRecord.mKey.mSize);
    lrAdd.BindText(4, zrRecord.mKey.mDate);
    lrAdd.BindText(5, zrRecord.mDeviceName);
    lrAdd.BindText(6, zrRecord.mDeviceAddress);
    lrAdd.BindText(7, zrRecord.mLocalPath);
    lrAdd.BindText(8, zrRecord.mDigest);
    // An import time of 0 stands for now.
    lrAdd.BindInt(9, zrRecord.mImportTime != 0 ? zrRecord.mImportTime
                                               : static_cast<int64_t>(std::time(nullptr)));
    // An INSERT gives no rows, so one Step runs it to its end and answers false either way; the
    // result tells whether it worked.
    lrAdd.Step();
    return lrAdd.GetResult() == SQLITE_OK ? "" : Fail(lrAdd.GetResult());
}

std::string cImportRecords::CountRecords(const std::string& zDeviceID, int64_t& zrCount)
{
    zrCount = 0;
    if (mpDatabase == nullptr)
        return TranslateText("Records", RECORDS_CLOSED_TEXT);
    cRecordsStatement& lrCount = Use(STATEMENT_COUNT);
    lrCount.BindText(1, zDeviceID);
    // count(*) gives a row even for an unknown device, with 0 in it.
    if (lrCount.Step())
        zrCount = lrCount.GetInt(0);
    const int lResult = lrCount.GetResult();
    lrCount.Reset();
    return lResult == SQLITE_OK ? "" : Fail(lResult);
}

// Asks only about the recorded path; contents are not compared with the digest.
bool WasDeletedLocally(const sImportRecord& zrRecord)
{
    return !LocalPathExists(zrRecord.mLocalPath);
}
