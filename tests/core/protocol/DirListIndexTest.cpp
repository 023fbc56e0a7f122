// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/DirListIndex.h"

#include "local/Unicode.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;

// Names that differ only by case, by composition form, by an accent or by a space, and some
// that fold to the same text by more than one road.
const std::vector<std::string> INDEX_NAMES = {
    "Song.WAV",
    "song.wav",
    "Caf\u00e9",
    "CAFE\u0301",
    "Cafe",
    "\u00c9t\u00e9",
    "e\u0301te\u0301",
    "song",
    "song ",
    "",
    "Stra\u00dfe",
    "STRASSE",
    "strasse",
    "\u212b",
    "\u00c5",
    "A\u030a",
    "\ufb01le",
    "FILE",
    "\u03a3\u03b1",
    "\u03c3\u03b1",
    "\u03c2\u03b1",
    "\xff\xfe",
    "\xef\xbf\xbd\xef\xbf\xbd",
    "Take1.aif",
    "take1.wav",
};

cClientProtocol::cDeviceDirList MakeListing()
{
    cClientProtocol::cDeviceDirList lList;
    for (const std::string& lName : INDEX_NAMES)
    {
        cDeviceFileInfo lEntry;
        lEntry.mName = lName;
        lList.mFile.push_back(lEntry);
    }
    return lList;
}

// Every name asked of the index gets the answer a walk through the listing with
// EqualsNoCase gives: the same first entry, the same entries in the same order.
TEST(DirListIndex, AnswersAsALinearEqualsNoCaseScan)
{
    const cClientProtocol::cDeviceDirList lList = MakeListing();
    const cDirListIndex lIndex(lList);
    std::vector<std::string> lAsked = INDEX_NAMES;
    lAsked.insert(lAsked.end(), {"SONG.wav", "caf\u00c9", "missing", "\u00e5", "Take1.AIF"});
    for (const std::string& lName : lAsked)
    {
        std::vector<const cDeviceFileInfo*> lScanned;
        for (const cDeviceFileInfo& lEntry : lList.mFile)
            if (EqualsNoCase(lEntry.mName, lName))
                lScanned.push_back(&lEntry);
        EXPECT_EQ(lIndex.FindAll(lName), lScanned) << lName;
        EXPECT_EQ(lIndex.Find(lName), lScanned.empty() ? nullptr : lScanned.front()) << lName;
    }
    // The table does hold names that only a caseless, composition-blind look finds.
    EXPECT_EQ(lIndex.FindAll("CAF\u00c9").size(), 2u);
    EXPECT_EQ(lIndex.FindAll("\u00e5").size(), 3u);
}
} // namespace
