// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/TableRows.h"

#include "local/LocalPaths.h"
#include "local/TextFormat.h"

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

// What a row is ordered by, made once per row: QString's caseless comparison on texts
// converted in every comparison made a long listing's sort slow, and folding the same
// ASCII texts again in every comparison still took most of it.
struct sSortKey
{
    QString mText;
    QString mName;
    std::string mFoldedText;
    std::string mFoldedName;
    bool mAscii;
    int64_t mSize;
};

sSortKey MakeSortKey(const sTableRow& zrRow, int zColumn)
{
    const bool lBySize = zColumn == COLUMN_SIZE;
    const std::string lText = lBySize ? std::string() : GetRowText(zrRow, zColumn);
    sSortKey lKey{QString::fromStdString(lText), QString::fromStdString(zrRow.mName), {}, {},
                  false, lBySize ? GetRowSize(zrRow) : 0};
    lKey.mAscii = FoldAscii(lText, lKey.mFoldedText) && FoldAscii(zrRow.mName, lKey.mFoldedName);
    return lKey;
}

// Negative, 0 or positive, caseless.
int CompareTexts(const sSortKey& zrA, const sSortKey& zrB, bool zNames)
{
    if (zrA.mAscii && zrB.mAscii)
        return (zNames ? zrA.mFoldedName : zrA.mFoldedText)
            .compare(zNames ? zrB.mFoldedName : zrB.mFoldedText);
    return (zNames ? zrA.mName : zrA.mText)
        .compare(zNames ? zrB.mName : zrB.mText, Qt::CaseInsensitive);
}

// Negative, 0 or positive; the Size column by the number, folders before every file.
int CompareKeys(const sSortKey& zrA, const sSortKey& zrB, int zColumn)
{
    if (zColumn == COLUMN_SIZE)
        return (zrA.mSize > zrB.mSize) - (zrA.mSize < zrB.mSize);
    return CompareTexts(zrA, zrB, false);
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
        return GetRowSize(zrRow) < 0 ? "" : FormatFileSize(GetRowSize(zrRow));
    default:
        return "";
    }
}

void SortTableRows(std::vector<sTableRow>& zrRows, int zColumn, bool zAscending)
{
    std::vector<sSortKey> lKeys;
    lKeys.reserve(zrRows.size());
    for (const sTableRow& lRow : zrRows)
        lKeys.push_back(MakeSortKey(lRow, zColumn));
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
        // Rows whose keys are equal keep the order of their names.
        return CompareTexts(lrA, lrB, true) < 0;
    });
    std::vector<sTableRow> lSorted;
    lSorted.reserve(zrRows.size());
    for (const size_t lRow : lOrder)
        lSorted.push_back(std::move(zrRows[lRow]));
    zrRows = std::move(lSorted);
}

std::string FormatFileSize(int64_t zBytes)
{
    if (zBytes < 1024)
        return StringFormat("%lld bytes", static_cast<long long>(zBytes));
    const char* const lUnits[] = {"KB", "MB", "GB"};
    double lValue = static_cast<double>(zBytes) / 1024.0;
    int lUnit = 0;
    while (lValue >= 1024.0 && lUnit < 2)
    {
        lValue /= 1024.0;
        ++lUnit;
    }
    return StringFormat("%.1f %s", lValue, lUnits[lUnit]);
}
