#include "controller/TableRows.h"

#include "local/LocalPaths.h"
#include "local/TextFormat.h"

#include <QString>

#include <algorithm>

namespace
{
const char* const COLUMN_IDENTIFIERS[COLUMN_COUNT] = {"Name", "Type", "Date Modified", "Size"};

int64_t GetRowSize(const sTableRow& zrRow)
{
    const auto* lpEntry = zrRow.mFileInfo.mpFileInfo;
    return (lpEntry == nullptr || lpEntry->mIsDir) ? -1 : lpEntry->mSize;
}

int CompareNoCase(const std::string& zA, const std::string& zB)
{
    return QString::fromStdString(zA).compare(QString::fromStdString(zB), Qt::CaseInsensitive);
}
// Negative, 0 or positive; the Size column by the number, folders before every file.
int CompareRows(const sTableRow& zrA, const sTableRow& zrB, int zColumn)
{
    if (zColumn == COLUMN_SIZE)
        return (GetRowSize(zrA) > GetRowSize(zrB)) - (GetRowSize(zrA) < GetRowSize(zrB));
    return CompareNoCase(GetRowText(zrA, zColumn), GetRowText(zrB, zColumn));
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
    std::stable_sort(zrRows.begin(), zrRows.end(), [&](const sTableRow& zrA, const sTableRow& zrB) {
        const int lOrder = CompareRows(zrA, zrB, zColumn);
        if (lOrder != 0)
            return zAscending ? lOrder < 0 : lOrder > 0;
        // Rows whose keys are equal keep the order of their names.
        return CompareNoCase(zrA.mName, zrB.mName) < 0;
    });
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
