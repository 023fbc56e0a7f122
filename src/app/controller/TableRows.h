// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/FileInfoValue.h"

#include <string>
#include <vector>

// Columns of the folder table; the first three are the row keys the browser sorts by.
enum eTableColumn
{
    COLUMN_NAME,
    COLUMN_TYPE,
    COLUMN_DATE_MODIFIED,
    COLUMN_SIZE,
    COLUMN_IMPORTED,
    COLUMN_COUNT
};

// One row of the folder table: the texts it shows and the entry it stands for.
struct sTableRow
{
    std::string mName;
    std::string mType;
    std::string mDateModified;
    FileInfoValue mFileInfo;
    // A folder's tree size once the device has told it (dir_recurse); -1 while unknown.
    int64_t mFolderSize = -1;
    // The import records hold this very recording of the device.
    bool mImported = false;
};

// "Name", "Type", "Date Modified", "Size", "Imported".
const char* GetColumnIdentifier(int zColumn);
sTableRow MakeTableRow(const cClientProtocol::cDeviceFileInfo& zrEntry);
// The text a cell shows; "" outside the columns.
std::string GetRowText(const sTableRow& zrRow, int zColumn);
// Names in reading order (note2 before note10, case aside), the other texts case-insensitive,
// the Size column by the number; equal keys by name, equal names by type, then as listed.
// With zFoldersFirst the folders come before the files whichever way the column goes.
void SortTableRows(std::vector<sTableRow>& zrRows, int zColumn, bool zAscending,
                   bool zFoldersFirst);
