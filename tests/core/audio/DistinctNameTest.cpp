// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/DistinctName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
TEST(DistinctName, NumberedEndFitsTheBaseAndKeepsTheExtension)
{
    struct sCase
    {
        std::string mName;
        std::set<std::string> mTaken;
        std::string mExpected;
    };
    const std::vector<sCase> lCases = {
        {"take.wav", {}, "take~2.wav"},
        {"take.wav", {"take~2.wav", "take~3.wav"}, "take~4.wav"},
        // A full base gives up its last characters to the end.
        {"Long recording name one.wav", {}, "Long recording name on~2.wav"},
        {"abcdefghijklmnopqrstuvwx.txt", {}, "abcdefghijklmnopqrstuv~2.txt"},
        // Ten and more take one character more.
        {"abcdefghijklmnopqrstuvwx.txt",
         {"abcdefghijklmnopqrstuv~2.txt", "abcdefghijklmnopqrstuv~3.txt",
          "abcdefghijklmnopqrstuv~4.txt", "abcdefghijklmnopqrstuv~5.txt",
          "abcdefghijklmnopqrstuv~6.txt", "abcdefghijklmnopqrstuv~7.txt",
          "abcdefghijklmnopqrstuv~8.txt", "abcdefghijklmnopqrstuv~9.txt"},
         "abcdefghijklmnopqrstu~10.txt"},
        // Only the last dot starts the extension; a name without one keeps its final dot.
        {"song.tar.gz", {}, "song.tar~2.gz"},
        {"d.", {}, "d~2."},
        {".hidden.", {}, ".hidden~2."},
        {"NOEXT", {}, "NOEXT~2"},
        {"a.extension-longer-than-twenty-four", {}, "a~2.extension-longer-than-twenty-four"},
    };
    for (const sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mName);
        std::vector<std::string> lAsked;
        const std::string lName =
            MakeDistinctUploadName(lCase.mName,
                                   [&](const std::string& zCandidate)
                                   {
                                       lAsked.push_back(zCandidate);
                                       return lCase.mTaken.count(zCandidate) != 0;
                                   });
        EXPECT_EQ(lName, lCase.mExpected);
        EXPECT_EQ(lAsked.back(), lCase.mExpected);
        EXPECT_EQ(lAsked.size(), lCase.mTaken.size() + 1);
        const size_t lDot = lName.rfind('.');
        EXPECT_LE(lDot == std::string::npos ? lName.size() : lDot, 24u);
    }
}
} // namespace

namespace
{
TEST(DistinctName, LocalCopyNumberedInBracketsWithinTheNameLength)
{
    struct sCase
    {
        std::string mName;
        size_t mNameMax;
        std::set<std::string> mTaken;
        std::string mExpected;
    };
    // "\xC3\xA9" is one character of two bytes.
    const std::vector<sCase> lCases = {
        {"take001.wav", 255, {}, "take001 (2).wav"},
        {"take001.wav", 255, {"take001 (2).wav", "take001 (3).wav"}, "take001 (4).wav"},
        {"NOEXT", 255, {}, "NOEXT (2)"},
        // A name at the length bound gives up the end of its base, never the extension.
        {"abcdefgh.wav", 12, {}, "abcd (2).wav"},
        // Nor half of a character.
        {"abc\xC3\xA9.wav", 12, {}, "abc (2).wav"},
    };
    for (const sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mName);
        const std::string lName = MakeDistinctLocalName(
            lCase.mName, lCase.mNameMax,
            [&](const std::string& zCandidate) { return lCase.mTaken.count(zCandidate) != 0; });
        EXPECT_EQ(lName, lCase.mExpected);
        EXPECT_LE(lName.size(), lCase.mNameMax);
    }
}
} // namespace
