// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/TableRows.h"

#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>
#include <QString>

#include <random>
#include <string>
#include <vector>

namespace
{
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;

// Builds one entry as a device listing would give it. Folders get a size and a date too, so the
// expected orders can show that neither value places a folder among the files.
cDeviceFileInfo MakeEntry(const std::string& zName, bool zIsDir, int32_t zSize)
{
    cDeviceFileInfo lEntry;
    lEntry.mName = zName;
    lEntry.mIsDir = zIsDir;
    lEntry.mSize = zSize;
    // The day follows from the length of the name in bytes: "c" gives 2024-01-02, "README"
    // 2024-01-07. The two accented names take 9 bytes each in UTF-8, so 9 % 9 + 1 puts both on
    // 2024-01-01 and the name has to break the tie.
    lEntry.mDate = "2024-01-0" + std::to_string(zName.size() % 9 + 1);
    return lEntry;
}

// Case, accents (read as their letters), types written in other cases, equal keys broken by
// the name, folders among the types, and files without extension.
const std::vector<cDeviceFileInfo> SORT_ENTRIES = {
    MakeEntry("b.WAV", false, 30),
    MakeEntry("Voice", true, 9),
    MakeEntry("a.wav", false, 30),
    MakeEntry("README", false, 2),
    MakeEntry("\u00e9t\u00e9.aif", false, 5),
    MakeEntry("Zed.aif", false, 7),
    MakeEntry("music", true, 100),
    MakeEntry("\u00c9cho.Aif", false, 1),
    MakeEntry("c", false, 0),
    MakeEntry("Music", true, 3),
};

// Runs the entries through MakeTableRow and SortTableRows as a table would and hands back the
// names alone, so a failed comparison prints readable lists. The entries themselves stay in their
// listed order for the next case.
std::vector<std::string> SortedNames(const std::vector<cDeviceFileInfo>& zrEntries, int zColumn,
                                     bool zAscending, bool zFoldersFirst = false)
{
    std::vector<sTableRow> lRows;
    for (const cDeviceFileInfo& lEntry : zrEntries)
        lRows.push_back(MakeTableRow(lEntry));
    SortTableRows(lRows, zColumn, zAscending, zFoldersFirst);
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
        {COLUMN_TYPE,
         true,
         {"c", "README", "\u00c9cho.Aif", "\u00e9t\u00e9.aif", "Zed.aif", "music", "Music", "Voice",
          "a.wav", "b.WAV"}},
        {COLUMN_TYPE,
         false,
         {"a.wav", "b.WAV", "music", "Music", "Voice", "\u00c9cho.Aif", "\u00e9t\u00e9.aif",
          "Zed.aif", "c", "README"}},
        {COLUMN_NAME,
         true,
         {"a.wav", "b.WAV", "c", "\u00c9cho.Aif", "\u00e9t\u00e9.aif", "music", "Music", "README",
          "Voice", "Zed.aif"}},
        {COLUMN_SIZE,
         false,
         {"a.wav", "b.WAV", "Zed.aif", "\u00e9t\u00e9.aif", "README", "\u00c9cho.Aif", "c", "music",
          "Music", "Voice"}},
        {COLUMN_DATE_MODIFIED,
         true,
         {"music", "Music", "Voice", "\u00c9cho.Aif", "\u00e9t\u00e9.aif", "c", "a.wav", "b.WAV",
          "README", "Zed.aif"}},
    };
    for (const auto& lrCase : lCases)
        EXPECT_EQ(SortedNames(SORT_ENTRIES, lrCase.mColumn, lrCase.mAscending), lrCase.mNames)
            << "column " << lrCase.mColumn << (lrCase.mAscending ? " ascending" : " descending");
}
// Folders before files whichever way the column goes; each part in the column's order.
TEST(TableRows, FoldersFirstUnderEverySort)
{
    // In the size case the folders keep their name order, sizes 100, 3 and 9 notwithstanding,
    // while the files go up from 0 to 30. Descending by name turns each part round on its own.
    const struct
    {
        int mColumn;
        bool mAscending;
        std::vector<std::string> mNames;
    } lCases[] = {
        {COLUMN_NAME,
         true,
         {"music", "Music", "Voice", "a.wav", "b.WAV", "c", "\u00c9cho.Aif", "\u00e9t\u00e9.aif",
          "README", "Zed.aif"}},
        {COLUMN_NAME,
         false,
         {"Voice", "music", "Music", "Zed.aif", "README", "\u00e9t\u00e9.aif", "\u00c9cho.Aif", "c",
          "b.WAV", "a.wav"}},
        {COLUMN_TYPE,
         false,
         {"music", "Music", "Voice", "a.wav", "b.WAV", "\u00c9cho.Aif", "\u00e9t\u00e9.aif",
          "Zed.aif", "c", "README"}},
        {COLUMN_SIZE,
         true,
         {"music", "Music", "Voice", "c", "\u00c9cho.Aif", "README", "\u00e9t\u00e9.aif", "Zed.aif",
          "a.wav", "b.WAV"}},
    };
    for (const auto& lrCase : lCases)
        EXPECT_EQ(SortedNames(SORT_ENTRIES, lrCase.mColumn, lrCase.mAscending, true), lrCase.mNames)
            << "column " << lrCase.mColumn << (lrCase.mAscending ? " ascending" : " descending");
}

// Names as people read them: numbers inside names by their value, case aside, and names that
// are the same but for case ordered by their type.
TEST(TableRows, NamesSortInReadingOrder)
{
    const struct
    {
        // The order in which the device lists the entries matters here: the last two cases hold
        // the same three entries listed differently and must give one result.
        std::vector<std::string> mListed;
        int mColumn;
        bool mAscending;
        std::vector<std::string> mNames;
    } lCases[] = {
        {{"note10.txt", "note2.txt", "Note1.txt"},
         COLUMN_NAME,
         true,
         {"Note1.txt", "note2.txt", "note10.txt"}},
        {{"note2.txt", "note10.txt", "Note1.txt"},
         COLUMN_NAME,
         false,
         {"note10.txt", "note2.txt", "Note1.txt"}},
        {{"take 10 b2.wav", "take 9 b10.wav", "take 10 b10.wav", "take 9 b9.wav"},
         COLUMN_NAME,
         true,
         {"take 9 b9.wav", "take 9 b10.wav", "take 10 b2.wav", "take 10 b10.wav"}},
        {{"track100", "Track20", "track3"}, COLUMN_NAME, true, {"track3", "Track20", "track100"}},
        // Within one type the names decide, by the same rules.
        {{"memo12.wav", "Memo3.wav", "Sub", "memo1.WAV"},
         COLUMN_TYPE,
         true,
         {"Sub", "memo1.WAV", "Memo3.wav", "memo12.wav"}},
        // A folder and a file named alike: " file" before "Folder", whichever came first.
        {{"/Notes", "notes", "/notes2"}, COLUMN_NAME, true, {"notes", "Notes", "notes2"}},
        {{"notes", "/Notes", "/notes2"}, COLUMN_NAME, true, {"notes", "Notes", "notes2"}},
    };
    for (const auto& lrCase : lCases)
    {
        std::vector<cDeviceFileInfo> lEntries;
        // A leading "/" marks a folder.
        for (const std::string& lName : lrCase.mListed)
            lEntries.push_back(lName[0] == '/' ? MakeEntry(lName.substr(1), true, 0)
                                               : MakeEntry(lName, false, 1));
        // Folders are not asked to come first here, so a file can stand before a folder of the
        // same name.
        EXPECT_EQ(SortedNames(lEntries, lrCase.mColumn, lrCase.mAscending), lrCase.mNames)
            << lrCase.mListed.front() << ", column " << lrCase.mColumn;
    }
}

// Plain ASCII names are ordered without the collator's keys: the order must still be the
// collator's, numbers with leading zeros, punctuation and cases mixed in.
TEST(TableRows, AsciiNamesSortAsTheCollatorOrdersThem)
{
    QLocale lLocale;
    // Qt's collator for the C locale supports neither numeric order nor ignoring case, so a
    // machine running under that locale compares by English rules.
    if (lLocale.language() == QLocale::C)
        lLocale = QLocale(QLocale::English);
    QCollator lCollator(lLocale);
    lCollator.setNumericMode(true);
    lCollator.setCaseSensitivity(Qt::CaseInsensitive);
    // Zeros and spaces are repeated to turn up more often, which gives more runs of leading zeros
    // and more gaps inside names.
    const std::string lAlphabet = "aAbBzZ0000123456789  .-_~()[]#'&+=@,;!$%^`{}|/";
    // The fixed seed, with plain remainders in place of a library distribution, gives the same
    // names on each run, so a failure can be repeated.
    std::mt19937 lRandom(2026);
    std::vector<cDeviceFileInfo> lEntries;
    for (int lEntry = 0; lEntry < 3000; ++lEntry)
    {
        std::string lName;
        // Lengths run from 0 to 8, so empty names and duplicates are part of the mix.
        for (size_t lLength = lRandom() % 9; lLength > 0; --lLength)
            lName += lAlphabet[lRandom() % lAlphabet.size()];
        lEntries.push_back(MakeEntry(lName, lEntry % 7 == 0, 1));
    }
    for (const bool lAscending : {true, false})
    {
        const std::vector<std::string> lNames = SortedNames(lEntries, COLUMN_NAME, lAscending);
        for (size_t lIndex = 1; lIndex < lNames.size(); ++lIndex)
        {
            const int lCompared = lCollator.compare(QString::fromStdString(lNames[lIndex - 1]),
                                                    QString::fromStdString(lNames[lIndex]));
            // Neighbours may compare as equal, because names that differ only in case are ordered
            // by rules the collator knows nothing of. Only a pair the wrong way round fails.
            ASSERT_TRUE(lAscending ? lCompared <= 0 : lCompared >= 0)
                << "'" << lNames[lIndex - 1] << "' before '" << lNames[lIndex] << "'";
        }
    }
}
} // namespace
