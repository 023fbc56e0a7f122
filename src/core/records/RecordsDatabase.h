// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement of the records: values go in only as bound parameters, never as
// SQL text, since names from a device may hold anything.
class cRecordsStatement
{
  public:
    cRecordsStatement(sqlite3* zpDatabase, const char* zpSql);
    ~cRecordsStatement();
    cRecordsStatement(const cRecordsStatement&) = delete;
    cRecordsStatement& operator=(const cRecordsStatement&) = delete;

    // The SQLite result of preparing, or of the first bind or step that failed.
    int GetResult() const { return mResult; }
    // Ready to run again with new values; false when it could not even be prepared.
    bool Reset();
    void BindText(int zIndex, const std::string& zText);
    void BindInt(int zIndex, int64_t zValue);
    // True while a row is there; afterwards GetResult says whether the statement ran to its end.
    bool Step();
    std::string GetText(int zColumn) const;
    int64_t GetInt(int zColumn) const;

  private:
    void Keep(int zResult);

    sqlite3_stmt* mpStatement = nullptr;
    int mResult = 0;
};

// The user's text for a failed SQLite result on the records at zPath: locked by another
// program, damaged, the disk full, and so on.
std::string DescribeRecordsFailure(const std::string& zPath, int zResult);
