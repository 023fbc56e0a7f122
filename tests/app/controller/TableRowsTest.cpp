// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;

cDeviceFileInfo MakeEntry(const std::string& zName, bool zIsDir, int32_t zSize)
{
    cDeviceFileInfo lEntry;
    lEntry.mName = zName;
    lEntry.mIsDir = zIsDir;
    lEntry.mSize = zSize;
    lEntry.mDate = "2024-01-0" + std::to_string(zName.size() % 9 + 1);
    return lEntry;
}

// Case, accents (compared by their UTF-16 units once folded), types written in other cases,
// equal keys broken by the name, folders among the types, and files without extension.
const std::vector<cDeviceFileInfo> SORT_ENTRIES = {
    MakeEntry("b.WAV", false, 30),       MakeEntry("Voice", true, 9),
    MakeEntry("a.wav", false, 30),       MakeEntry("README", false, 2),
    MakeEntry("\u00e9t\u00e9.aif", false, 5), MakeEntry("Zed.aif", false, 7),
    MakeEntry("music", true, 100),       MakeEntry("\u00c9cho.Aif", false, 1),
    MakeEntry("c", false, 0),            MakeEntry("Music", true, 3),
};

std::vector<std::string> SortedNames(int zColumn, bool zAscending)
{
    std::vector<sTableRow> lRows;
    for (const cDeviceFileInfo& lEntry : SORT_ENTRIES)
        lRows.push_back(MakeTableRow(lEntry));
    SortTableRows(lRows, zColumn, zAscending);
    std::vector<std::string> lNames;
    for (const sTableRow& lRow : lRows)
        lNames.push_back(lRow.mName);
    return lNames;
}

TEST(TableRows, SortOrderOfEveryColumn)
{
    const struct
    {
        int mColumn;
        bool mAscending;
        std::vector<std::string> mNames;
    } lCases[] = {
        {COLUMN_TYPE, true,
         {"c", "README", "Zed.aif", "\u00c9cho.Aif", "\u00e9t\u00e9.aif", "music", "Music",
          "Voice", "a.wav", "b.WAV"}},
        {COLUMN_TYPE, false,
         {"a.wav", "b.WAV", "music", "Music", "Voice", "Zed.aif", "\u00c9cho.Aif",
          "\u00e9t\u00e9.aif", "c", "README"}},
        {COLUMN_NAME, true,
         {"a.wav", "b.WAV", "c", "music", "Music", "README", "Voice", "Zed.aif", "\u00c9cho.Aif",
          "\u00e9t\u00e9.aif"}},
        {COLUMN_SIZE, false,
         {"a.wav", "b.WAV", "Zed.aif", "\u00e9t\u00e9.aif", "README", "\u00c9cho.Aif", "c",
          "music", "Music", "Voice"}},
        {COLUMN_DATE_MODIFIED, true,
         {"music", "Music", "Voice", "\u00c9cho.Aif", "\u00e9t\u00e9.aif", "c", "a.wav",
          "b.WAV", "README", "Zed.aif"}},
    };
    for (const auto& lrCase : lCases)
        EXPECT_EQ(SortedNames(lrCase.mColumn, lrCase.mAscending), lrCase.mNames)
            << "column " << lrCase.mColumn << (lrCase.mAscending ? " ascending" : " descending");
}
} // namespace
