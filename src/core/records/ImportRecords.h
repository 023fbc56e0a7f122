// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
class cRecordsStatement;

// What makes a device file the same recording as one imported before: the device's ID from
// its welcome, the file's device path, its listed size and its date text as listed. A known
// path with another size or date is another recording, recorded beside the old one.
struct sRecordKey
{
    std::string mDeviceID;
    std::string mDevicePath;
    int64_t mSize = 0;
    std::string mDate;
};

// The key of the device file zName in zDeviceFolder ("" for the root), as listed: the import
// records by it, and the table finds its rows' records by it.
sRecordKey MakeRecordKey(const std::string& zDeviceID, const std::string& zDeviceFolder,
                         const std::string& zName, int64_t zSize, const std::string& zDate);

// One imported file.
struct sImportRecord
{
    sRecordKey mKey;
    // The device's name and address when the file was imported.
    std::string mDeviceName;
    std::string mDeviceAddress;
    // Where the file was placed, under its final name.
    std::string mLocalPath;
    // SHA-256 of the bytes written, 64 lower-case hex digits.
    std::string mDigest;
    // Seconds since 1970 UTC.
    int64_t mImportTime = 0;
};

// The records of imported files, in an SQLite database (WAL mode, one transaction per record,
// so a program killed at any moment leaves only whole records). Each lookup goes to the
// database by its key: nothing is held in memory but the connection. Every operation answers
// "" or the user's text of why it failed; nothing is thrown.
class cImportRecords
{
  public:
    static constexpr int RECORDS_SCHEMA_VERSION = 1;

    cImportRecords();
    ~cImportRecords();
    cImportRecords(const cImportRecords&) = delete;
    cImportRecords& operator=(const cImportRecords&) = delete;

    // The database in the program's data folder; "" when that folder cannot be made.
    static std::string GetDefaultPath();
    // Opens, or creates, the database at zPath; a database of a newer schema is refused.
    std::string Open(const std::string& zPath);
    void Close();
    bool IsOpen() const { return mpDatabase != nullptr; }

    // The latest record of the device's path, whatever its size and date; none when the path
    // was never imported from that device.
    std::string FindRecord(const std::string& zDeviceID, const std::string& zDevicePath,
                           std::optional<sImportRecord>& zrRecord);
    // The record of exactly this recording, or none.
    std::string FindImport(const sRecordKey& zrKey, std::optional<sImportRecord>& zrRecord);
    std::string IsImported(const sRecordKey& zrKey, bool& zrImported);
    // Records a file that stands complete under its final name zrRecord.mLocalPath; a record of
    // the same key is replaced (the recording was fetched again). Refused without a digest.
    std::string AddRecord(const sImportRecord& zrRecord);
    // How many records there are of the device.
    std::string CountRecords(const std::string& zDeviceID, int64_t& zrCount);

    // Takes the database for this connection alone until Release, when no other connection
    // has it open (never waiting for one): an import's many small records then need no lock
    // each. Every lookup of this connection (the window's table as well) goes on as before;
    // another program, or another window, is told the records are in use. False when it
    // could not: the records work on, locking each record.
    bool Hold();
    // Lets others have the database again; nothing when it is not held.
    void Release();

  private:
    // The statements of every import, prepared once per connection.
    enum eStatement
    {
        STATEMENT_FIND_PATH,
        STATEMENT_FIND_KEY,
        STATEMENT_ADD,
        STATEMENT_COUNT,
        STATEMENT_BEGIN,
        STATEMENT_COMMIT,
        STATEMENT_KINDS
    };

    std::string CreateSchema();
    std::string Execute(const char* zpSql);
    std::string StepToEnd(cRecordsStatement& zrStatement) const;
    // The statement ready to take its values; its result says when it could not be prepared.
    cRecordsStatement& Use(eStatement zStatement);
    std::string Run(eStatement zStatement);
    std::string ReadRecord(eStatement zStatement, const sRecordKey& zrKey,
                           std::optional<sImportRecord>& zrRecord);
    std::string WriteRecord(const sImportRecord& zrRecord);
    std::string Fail(int zResult) const;

    sqlite3* mpDatabase = nullptr;
    std::string mPath;
    std::unique_ptr<cRecordsStatement> mpStatements[STATEMENT_KINDS];
    bool mHeld = false;
};

// Holds the records, when it can, for one scope (an import).
class cRecordsHold
{
  public:
    explicit cRecordsHold(cImportRecords& zrRecords) : mrRecords(zrRecords) { mrRecords.Hold(); }
    ~cRecordsHold() { mrRecords.Release(); }
    cRecordsHold(const cRecordsHold&) = delete;
    cRecordsHold& operator=(const cRecordsHold&) = delete;

  private:
    cImportRecords& mrRecords;
};

// The record's local file is gone: the user deleted (or moved) the imported copy.
bool WasDeletedLocally(const sImportRecord& zrRecord);
