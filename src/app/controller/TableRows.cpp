// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/TableRows.h"

#include "local/DeviceDate.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "toolkit/LocaleText.h"

#include <QCollator>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <optional>
#include <utility>

namespace
{
// Translated where they are shown (FileTableModel).
const char* const COLUMN_IDENTIFIERS[COLUMN_COUNT] = {
    QT_TRANSLATE_NOOP("TableRows", "Name"), QT_TRANSLATE_NOOP("TableRows", "Type"),
    QT_TRANSLATE_NOOP("TableRows", "Date Modified"), QT_TRANSLATE_NOOP("TableRows", "Size"),
    QT_TRANSLATE_NOOP("TableRows", "Imported")};
// An imported row's mark in the Imported column; the others show nothing there.
const char* const IMPORTED_MARK = "\u2713";

int64_t GetRowSize(const sTableRow& zrRow)
{
    const auto* lpEntry = zrRow.mFileInfo.mpFileInfo;
    return (lpEntry == nullptr || lpEntry->mIsDir) ? -1 : lpEntry->mSize;
}

// What the Size column shows: a file's listed size, a folder's once known; -1 for nothing.
int64_t GetShownSize(const sTableRow& zrRow)
{
    const auto* lpEntry = zrRow.mFileInfo.mpFileInfo;
    return (lpEntry != nullptr && lpEntry->mIsDir) ? zrRow.mFolderSize : GetRowSize(zrRow);
}

// Names in the order people read them: note2 before note10, case aside. The C locale has no
// collation rules, so its keys would be neither numeric nor caseless.
QCollator MakeNameCollator()
{
    QLocale lLocale;
    if (lLocale.language() == QLocale::C)
        lLocale = QLocale(QLocale::English);
    QCollator lCollator(lLocale);
    lCollator.setNumericMode(true);
    lCollator.setCaseSensitivity(Qt::CaseInsensitive);
    return lCollator;
}

// The collator weighs a longer run of digits in parts.
const size_t NAME_NUMBER_DIGITS_LIMIT = 254;

// Whether names order by these ranks alone: the digits rank side by side with nothing else
// among them, as a number is weighed where its digits stand, and a letter's cases are equal.
bool RanksOrderNames(const std::vector<unsigned char>& zrRanks)
{
    for (char lChar = ' '; lChar <= '~'; ++lChar)
    {
        const size_t lIndex = static_cast<size_t>(lChar);
        const int lAboveZero = zrRanks[lIndex] - zrRanks['0'];
        const bool lDigit = lChar >= '0' && lChar <= '9';
        if ((lDigit && lAboveZero != lChar - '0') ||
            (!lDigit && lAboveZero >= 0 && lAboveZero <= 9))
            return false;
        if (lChar >= 'a' && lChar <= 'z' && zrRanks[lIndex] != zrRanks[lIndex - 'a' + 'A'])
            return false;
    }
    return true;
}

// The collator's rank of each printable ASCII character taken alone, equal for characters it
// holds equal, 0 for the rest; empty where names of these characters do not order by these
// ranks alone. English has no rules for letter pairs.
std::vector<unsigned char> RankAsciiCharacters(const QCollator& zrCollator)
{
    if (zrCollator.locale().language() != QLocale::English)
        return {};
    std::vector<QString> lChars;
    for (char lChar = ' '; lChar <= '~'; ++lChar)
    {
        lChars.push_back(QString(QLatin1Char(lChar)));
        // A character the collator passes over would weigh nothing in a name.
        if (zrCollator.compare(lChars.back(), QString()) == 0)
            return {};
    }
    std::stable_sort(lChars.begin(), lChars.end(),
                     [&](const QString& zA, const QString& zB)
                     { return zrCollator.compare(zA, zB) < 0; });
    std::vector<unsigned char> lRanks(128, 0);
    unsigned char lRank = 0;
    for (size_t lIndex = 0; lIndex < lChars.size(); ++lIndex)
    {
        if (lIndex == 0 || zrCollator.compare(lChars[lIndex - 1], lChars[lIndex]) != 0)
            ++lRank;
        lRanks[static_cast<size_t>(lChars[lIndex][0].unicode())] = lRank;
    }
    return RanksOrderNames(lRanks) ? lRanks : std::vector<unsigned char>();
}

// The ranks for the collator's language, worked out once while it stays the same.
const std::vector<unsigned char>& GetAsciiRanks(const QCollator& zrCollator)
{
    static QString sLocaleName;
    static std::vector<unsigned char> sRanks;
    const QString lLocaleName = zrCollator.locale().name();
    if (lLocaleName != sLocaleName)
    {
        sRanks = RankAsciiCharacters(zrCollator);
        sLocaleName = lLocaleName;
    }
    return sRanks;
}

// A key whose byte order is the collator's order of names made of printable ASCII: each
// character's rank, and each number as the digits' rank, its count of digits without leading
// zeros, then those digits. False for a name of any other character or too long a number.
bool MakeAsciiNameKey(const std::string& zName, const std::vector<unsigned char>& zrRanks,
                      std::string& zrKey)
{
    zrKey.clear();
    const auto lIsDigit = [&zName](size_t zIndex)
    { return zIndex < zName.size() && zName[zIndex] >= '0' && zName[zIndex] <= '9'; };
    for (size_t lIndex = 0; lIndex < zName.size();)
    {
        const auto lChar = static_cast<unsigned char>(zName[lIndex]);
        if (lChar < ' ' || lChar > '~')
            return false;
        if (!lIsDigit(lIndex))
        {
            zrKey += static_cast<char>(zrRanks[lChar]);
            ++lIndex;
            continue;
        }
        size_t lEnd = lIndex;
        while (lIsDigit(lEnd))
            ++lEnd;
        if (lEnd - lIndex > NAME_NUMBER_DIGITS_LIMIT)
            return false;
        while (lIndex + 1 < lEnd && zName[lIndex] == '0')
            ++lIndex;
        zrKey += static_cast<char>(zrRanks['0']);
        zrKey += static_cast<char>(lEnd - lIndex);
        zrKey.append(zName, lIndex, lEnd - lIndex);
        lIndex = lEnd;
    }
    return true;
}

// The text in lower case when it is all ASCII, where that orders as QString's caseless
// comparison does; false for any other text.
bool FoldAscii(const std::string& zText, std::string& zrFolded)
{
    zrFolded = zText;
    for (char& lrChar : zrFolded)
    {
        if (static_cast<unsigned char>(lrChar) >= 0x80)
            return false;
        if (lrChar >= 'A' && lrChar <= 'Z')
            lrChar = static_cast<char>(lrChar - 'A' + 'a');
    }
    return true;
}

// What a row is ordered by, made once per row: keys converted or folded again in every
// comparison made a long listing's sort slow. Rows sorted by name keep their type text for
// names that compare equal. A name's key is the collator's, or when every name of the rows
// is printable ASCII, the cheaper one made here in the same order.
struct sSortKey
{
    QString mText;
    std::string mFoldedText;
    bool mAscii = false;
    std::optional<QCollatorSortKey> mName;
    std::string mAsciiName;
    int64_t mSize = 0;
    bool mIsDir = false;
    // Sorted by date: rows of no date, then those whose date reads by the moment, then
    // those of a date text that does not read, by the text.
    int mDateRank = 0;
    int64_t mDateSeconds = 0;
};

// The column whose text orders the rows: the type for rows sorted by name, for equal names.
int GetTextColumn(int zColumn)
{
    return zColumn == COLUMN_NAME ? COLUMN_TYPE : zColumn;
}

enum eDateRank
{
    DATE_NONE,
    DATE_READ,
    DATE_UNREAD
};

void SetDateRank(const sTableRow& zrRow, sSortKey& zrKey)
{
    const auto* lpEntry = zrRow.mFileInfo.mpFileInfo;
    sDeviceDate lDate;
    if (lpEntry == nullptr || lpEntry->mIsDir || lpEntry->mDate.empty())
        zrKey.mDateRank = DATE_NONE;
    else if (ParseDeviceDate(lpEntry->mDate, lDate))
    {
        zrKey.mDateRank = DATE_READ;
        zrKey.mDateSeconds = lDate.mSeconds;
    }
    else
        zrKey.mDateRank = DATE_UNREAD;
}

sSortKey MakeSortKey(const sTableRow& zrRow, int zColumn)
{
    sSortKey lKey;
    lKey.mIsDir = zrRow.mFileInfo.mpFileInfo != nullptr && zrRow.mFileInfo.mpFileInfo->mIsDir;
    if (zColumn == COLUMN_SIZE)
    {
        lKey.mSize = GetRowSize(zrRow);
        lKey.mAscii = true;
        return lKey;
    }
    if (zColumn == COLUMN_DATE_MODIFIED)
        SetDateRank(zrRow, lKey);
    lKey.mAscii = FoldAscii(GetRowText(zrRow, GetTextColumn(zColumn)), lKey.mFoldedText);
    return lKey;
}

// The texts as they are, for comparing without folding, once any of them is not ASCII.
void MakeTextKeys(const std::vector<sTableRow>& zrRows, int zColumn, std::vector<sSortKey>& zrKeys)
{
    if (std::all_of(zrKeys.begin(), zrKeys.end(),
                    [](const sSortKey& zrKey) { return zrKey.mAscii; }))
        return;
    for (size_t lRow = 0; lRow < zrRows.size(); ++lRow)
        zrKeys[lRow].mText =
            QString::fromStdString(GetRowText(zrRows[lRow], GetTextColumn(zColumn)));
}

// Every row's name key: the ASCII ones while every name has one, else the collator's.
void MakeNameKeys(const std::vector<sTableRow>& zrRows, std::vector<sSortKey>& zrKeys)
{
    const QCollator lCollator = MakeNameCollator();
    const std::vector<unsigned char>& lrRanks = GetAsciiRanks(lCollator);
    bool lAscii = !lrRanks.empty();
    for (size_t lRow = 0; lAscii && lRow < zrRows.size(); ++lRow)
        lAscii = MakeAsciiNameKey(zrRows[lRow].mName, lrRanks, zrKeys[lRow].mAsciiName);
    if (lAscii)
        return;
    for (size_t lRow = 0; lRow < zrRows.size(); ++lRow)
        zrKeys[lRow].mName = lCollator.sortKey(QString::fromStdString(zrRows[lRow].mName));
}

int CompareNames(const sSortKey& zrA, const sSortKey& zrB)
{
    if (zrA.mName)
        return zrA.mName->compare(*zrB.mName);
    return zrA.mAsciiName.compare(zrB.mAsciiName);
}

// Negative, 0 or positive: the texts, caseless.
int CompareTexts(const sSortKey& zrA, const sSortKey& zrB)
{
    if (zrA.mAscii && zrB.mAscii)
        return zrA.mFoldedText.compare(zrB.mFoldedText);
    return zrA.mText.compare(zrB.mText, Qt::CaseInsensitive);
}

// Negative, 0 or positive; the Size column by the number, folders before every file.
int CompareKeys(const sSortKey& zrA, const sSortKey& zrB, int zColumn)
{
    if (zColumn == COLUMN_SIZE)
        return (zrA.mSize > zrB.mSize) - (zrA.mSize < zrB.mSize);
    if (zColumn == COLUMN_NAME)
        return CompareNames(zrA, zrB);
    if (zColumn == COLUMN_DATE_MODIFIED && zrA.mDateRank != zrB.mDateRank)
        return zrA.mDateRank - zrB.mDateRank;
    if (zColumn == COLUMN_DATE_MODIFIED && zrA.mDateRank == DATE_READ)
        return (zrA.mDateSeconds > zrB.mDateSeconds) - (zrA.mDateSeconds < zrB.mDateSeconds);
    return CompareTexts(zrA, zrB);
}

// Rows whose keys are equal keep the order of their names, and rows of equal names are
// ordered by their type.
int CompareTies(const sSortKey& zrA, const sSortKey& zrB, int zColumn)
{
    if (zColumn == COLUMN_NAME)
        return CompareTexts(zrA, zrB);
    return CompareNames(zrA, zrB);
}
} // namespace

const char* GetColumnIdentifier(int zColumn)
{
    return (zColumn >= 0 && zColumn < COLUMN_COUNT) ? COLUMN_IDENTIFIERS[zColumn] : "";
}

sTableRow MakeTableRow(const cClientProtocol::cDeviceFileInfo& zrEntry)
{
    sTableRow lRow;
    lRow.mName = zrEntry.mName;
    lRow.mType = zrEntry.mIsDir
                     ? TranslateText("TableRows", QT_TRANSLATE_NOOP("TableRows", "Folder"))
                     : TranslateFormat("TableRows", QT_TRANSLATE_NOOP("TableRows", "%s file"),
                                       GetFileExtension(zrEntry.mName).c_str());
    lRow.mDateModified = zrEntry.mIsDir ? "" : ShowDeviceDate(zrEntry.mDate);
    lRow.mFileInfo.init(&zrEntry);
    return lRow;
}

std::string GetRowText(const sTableRow& zrRow, int zColumn)
{
    switch (zColumn)
    {
    case COLUMN_NAME:
        return zrRow.mName;
    case COLUMN_TYPE:
        return zrRow.mType;
    case COLUMN_DATE_MODIFIED:
        return zrRow.mDateModified;
    case COLUMN_SIZE:
        return GetShownSize(zrRow) < 0 ? "" : FormatFileSize(GetShownSize(zrRow));
    case COLUMN_IMPORTED:
        return zrRow.mImported ? IMPORTED_MARK : "";
    default:
        return "";
    }
}

void SortTableRows(std::vector<sTableRow>& zrRows, int zColumn, bool zAscending, bool zFoldersFirst)
{
    std::vector<sSortKey> lKeys;
    lKeys.reserve(zrRows.size());
    for (const sTableRow& lRow : zrRows)
        lKeys.push_back(MakeSortKey(lRow, zColumn));
    MakeTextKeys(zrRows, zColumn, lKeys);
    MakeNameKeys(zrRows, lKeys);
    // The row numbers are sorted, not the keys: each move is then a number's.
    std::vector<size_t> lOrder(lKeys.size());
    for (size_t lIndex = 0; lIndex < lOrder.size(); ++lIndex)
        lOrder[lIndex] = lIndex;
    std::stable_sort(lOrder.begin(), lOrder.end(),
                     [&](size_t zA, size_t zB)
                     {
                         const sSortKey& lrA = lKeys[zA];
                         const sSortKey& lrB = lKeys[zB];
                         if (zFoldersFirst && lrA.mIsDir != lrB.mIsDir)
                             return lrA.mIsDir;
                         const int lCompared = CompareKeys(lrA, lrB, zColumn);
                         if (lCompared != 0)
                             return zAscending ? lCompared < 0 : lCompared > 0;
                         return CompareTies(lrA, lrB, zColumn) < 0;
                     });
    std::vector<sTableRow> lSorted;
    lSorted.reserve(zrRows.size());
    for (const size_t lRow : lOrder)
        lSorted.push_back(std::move(zrRows[lRow]));
    zrRows = std::move(lSorted);
}
