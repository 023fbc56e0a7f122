// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/TableRows.h"

#include "local/LocalPaths.h"
#include "local/TextFormat.h"

#include <QCollator>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <utility>

namespace
{
const char* const COLUMN_IDENTIFIERS[COLUMN_COUNT] = {"Name", "Type", "Date Modified", "Size"};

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
// names that compare equal.
struct sSortKey
{
    QString mText;
    std::string mFoldedText;
    bool mAscii;
    QCollatorSortKey mName;
    int64_t mSize;
};

sSortKey MakeSortKey(const QCollator& zrCollator, const sTableRow& zrRow, int zColumn)
{
    const bool lBySize = zColumn == COLUMN_SIZE;
    const int lTextColumn = zColumn == COLUMN_NAME ? COLUMN_TYPE : zColumn;
    const std::string lText = lBySize ? std::string() : GetRowText(zrRow, lTextColumn);
    sSortKey lKey{QString::fromStdString(lText), {}, false,
                  zrCollator.sortKey(QString::fromStdString(zrRow.mName)),
                  lBySize ? GetRowSize(zrRow) : 0};
    lKey.mAscii = FoldAscii(lText, lKey.mFoldedText);
    return lKey;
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
        return zrA.mName.compare(zrB.mName);
    return CompareTexts(zrA, zrB);
}

// Rows whose keys are equal keep the order of their names, and rows of equal names are
// ordered by their type.
int CompareTies(const sSortKey& zrA, const sSortKey& zrB, int zColumn)
{
    if (zColumn == COLUMN_NAME)
        return CompareTexts(zrA, zrB);
    return zrA.mName.compare(zrB.mName);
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
    lRow.mType = zrEntry.mIsDir ? "Folder" : GetFileExtension(zrEntry.mName) + " file";
    lRow.mDateModified = zrEntry.mIsDir ? "" : zrEntry.mDate;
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
    default:
        return "";
    }
}

void SortTableRows(std::vector<sTableRow>& zrRows, int zColumn, bool zAscending)
{
    const QCollator lCollator = MakeNameCollator();
    std::vector<sSortKey> lKeys;
    lKeys.reserve(zrRows.size());
    for (const sTableRow& lRow : zrRows)
        lKeys.push_back(MakeSortKey(lCollator, lRow, zColumn));
    // The row numbers are sorted, not the keys: each move is then a number's.
    std::vector<size_t> lOrder(lKeys.size());
    for (size_t lIndex = 0; lIndex < lOrder.size(); ++lIndex)
        lOrder[lIndex] = lIndex;
    std::stable_sort(lOrder.begin(), lOrder.end(), [&](size_t zA, size_t zB) {
        const sSortKey& lrA = lKeys[zA];
        const sSortKey& lrB = lKeys[zB];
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
