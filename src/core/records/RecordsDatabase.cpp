// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordsDatabase.h"

#include "local/Translation.h"

#include <sqlite3.h>

namespace
{
// Wraps one SQLite statement and turns SQLite results into the user's texts. A caller prepares,
// binds, steps through the rows and then reads GetResult. The first failure stays in mResult and
// turns later binds and steps into no-ops, so one check at the end covers the whole sequence.
// Reset clears it for another run.
const char* const RECORDS_BUSY_FORMAT = QT_TRANSLATE_NOOP(
    "Records", "%s - the import records are in use by another program; try again when it is done");
const char* const RECORDS_DAMAGED_FORMAT =
    QT_TRANSLATE_NOOP("Records", "%s - the import records are damaged or no database");
const char* const RECORDS_FULL_FORMAT =
    QT_TRANSLATE_NOOP("Records", "%s - the import records cannot grow: the disk is full");
const char* const RECORDS_READ_ONLY_FORMAT =
    QT_TRANSLATE_NOOP("Records", "%s - the import records cannot be written here");
const char* const RECORDS_OPEN_FORMAT =
    QT_TRANSLATE_NOOP("Records", "%s - the import records cannot be opened");
const char* const RECORDS_OTHER_FORMAT =
    QT_TRANSLATE_NOOP("Records", "%s - the import records failed: %s");
} // namespace

// On failure mpStatement stays null, which Reset takes as its sign; finalizing null does nothing.
cRecordsStatement::cRecordsStatement(sqlite3* zpDatabase, const char* zpSql)
{
    mResult = sqlite3_prepare_v2(zpDatabase, zpSql, -1, &mpStatement, nullptr);
}

cRecordsStatement::~cRecordsStatement()
{
    sqlite3_finalize(mpStatement);
}

bool cRecordsStatement::Reset()
{
    if (mpStatement == nullptr)
        return false;
    // Its return value repeats the failure of the last step, not a new one, so it is ignored.
    sqlite3_reset(mpStatement);
    sqlite3_clear_bindings(mpStatement);
    mResult = SQLITE_OK;
    return true;
}

void cRecordsStatement::Keep(int zResult)
{
    if (mResult == SQLITE_OK)
        mResult = zResult;
}

void cRecordsStatement::BindText(int zIndex, const std::string& zText)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so zText may go away before Step. An empty
    // string is bound as empty text, not NULL, which the NOT NULL columns accept.
    if (mResult == SQLITE_OK)
        Keep(sqlite3_bind_text(mpStatement, zIndex, zText.data(), static_cast<int>(zText.size()),
                               SQLITE_TRANSIENT));
}

void cRecordsStatement::BindInt(int zIndex, int64_t zValue)
{
    if (mResult == SQLITE_OK)
        Keep(sqlite3_bind_int64(mpStatement, zIndex, zValue));
}

bool cRecordsStatement::Step()
{
    if (mResult != SQLITE_OK)
        return false;
    const int lResult = sqlite3_step(mpStatement);
    if (lResult == SQLITE_ROW)
        return true;
    // SQLITE_DONE is not kept as a result, so a finished statement still reads SQLITE_OK.
    if (lResult != SQLITE_DONE)
        mResult = lResult;
    return false;
}

std::string cRecordsStatement::GetText(int zColumn) const
{
    const unsigned char* lpText = sqlite3_column_text(mpStatement, zColumn);
    // Asked after the text, so it counts the bytes of that UTF-8 form. With the length given, a
    // zero byte inside does not cut the text short.
    const int lBytes = sqlite3_column_bytes(mpStatement, zColumn);
    return lpText == nullptr
               ? std::string()
               : std::string(reinterpret_cast<const char*>(lpText), static_cast<size_t>(lBytes));
}

int64_t cRecordsStatement::GetInt(int zColumn) const
{
    return sqlite3_column_int64(mpStatement, zColumn);
}

std::string DescribeRecordsFailure(const std::string& zPath, int zResult)
{
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 517 & 0xff = 5,
    // SQLITE_BUSY.
    switch (zResult & 0xff)
    {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return TranslateNamed("Records", RECORDS_BUSY_FORMAT, zPath);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return TranslateNamed("Records", RECORDS_DAMAGED_FORMAT, zPath);
    case SQLITE_FULL:
        return TranslateNamed("Records", RECORDS_FULL_FORMAT, zPath);
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return TranslateNamed("Records", RECORDS_READ_ONLY_FORMAT, zPath);
    case SQLITE_CANTOPEN:
        return TranslateNamed("Records", RECORDS_OPEN_FORMAT, zPath);
    default:
        // The unmasked code goes to sqlite3_errstr, whose English text is put in untranslated.
        return TranslateNamed("Records", RECORDS_OTHER_FORMAT, zPath, sqlite3_errstr(zResult));
    }
}
