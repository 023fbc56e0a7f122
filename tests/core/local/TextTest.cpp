// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/TextFormat.h"
#include "local/Unicode.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace
{
// Pins the helpers that turn names into text for other uses: plain ASCII, comparison without case,
// a form with hidden characters made visible, and shortened forms for display. The first three run
// through tables, while formatting, cutting and printing have plain tests. Much of the input is
// deliberately awkward, such as decomposed accents, characters beyond the BMP and bytes that are
// not UTF-8, because names can hold any of these. Watch the unit each helper counts in: UTF-16
// units for the ASCII form, bytes for CutUtf8 and characters for ElideMiddle.
struct sAsciiCase
{
    const char* mName;
    const char* mExpected;
};

class ToAsciiFileNameTest : public testing::TestWithParam<sAsciiCase>
{
};

TEST_P(ToAsciiFileNameTest, TransliteratesPerUtf16Unit)
{
    // Old content shows that the output is replaced and not appended to; the empty name would
    // otherwise leave "stale" behind.
    std::string lOut = "stale";
    ToAsciiFileName(GetParam().mName, lOut);
    EXPECT_EQ(lOut, GetParam().mExpected) << GetParam().mName;
}

// A unit can give no character, one or two: the combining accent vanishes, so both spellings of
// the accented name end as "Cafe.wav", and the sharp s becomes "ss". What has no counterpart
// becomes "!", once for each unit, hence "!!" for the one character beyond the BMP. ASCII such as
// ":" and "/" passes unchanged, so the result may still hold separators.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToAsciiFileNameTest,
    testing::Values(sAsciiCase{"Caf\u00e9.wav", "Cafe.wav"},  // precomposed
                    sAsciiCase{"Cafe\u0301.wav", "Cafe.wav"}, // decomposed
                    sAsciiCase{"Stra\u00dfe", "Strasse"}, sAsciiCase{"\u0152uvre", "OEuvre"},
                    sAsciiCase{"\u00cblise", "Elise"}, sAsciiCase{"\u00cele", "Ile"},
                    sAsciiCase{"na\u00efve/\u00d8rsted", "naive/Orsted"},
                    sAsciiCase{"\u65e5\u672c", "!!"}, sAsciiCase{"a\u20acb", "a!b"},
                    sAsciiCase{"", ""}, sAsciiCase{"a:b/c ~", "a:b/c ~"},
                    sAsciiCase{"\x7f\u00a0\u00bf", "!!?"}, sAsciiCase{"\u00d7\u00f7", "x!"},
                    sAsciiCase{"\u00e6\u00f0\u00fe\u00ff\u00fd", "aeodyy"},
                    sAsciiCase{"\u00c6\u00d0\u00de\u00dd", "AEDDY"},
                    sAsciiCase{"\u0160\u0161\u0178\u0192\u0153", "S!Yfoe"},
                    sAsciiCase{"\u0100", "!"},
                    sAsciiCase{"\U0001F3B5.wav", "!!.wav"}, // outside the BMP: two units
                    sAsciiCase{"\xff\xfe", "!!"}),
    cCaseNameFrom<&sAsciiCase::mName>()); // not UTF-8: never passed through

struct sCaselessCase
{
    const char* mA;
    const char* mB;
    bool mEqual;
};

class EqualsNoCaseTest : public testing::TestWithParam<sCaselessCase>
{
};

TEST_P(EqualsNoCaseTest, IgnoresCaseAndCompositionForm)
{
    EXPECT_EQ(EqualsNoCase(GetParam().mA, GetParam().mB), GetParam().mEqual)
        << GetParam().mA << " vs " << GetParam().mB;
}

// Composed and decomposed accents are equal, but an accent still counts: "Cafe" differs from its
// accented form. A space at the end counts as well.
INSTANTIATE_TEST_SUITE_P(Cases, EqualsNoCaseTest,
                         testing::Values(sCaselessCase{"Song.WAV", "song.wav", true},
                                         sCaselessCase{"Caf\u00e9", "CAFE\u0301", true},
                                         sCaselessCase{"\u00c9t\u00e9", "e\u0301te\u0301", true},
                                         sCaselessCase{"song", "song ", false},
                                         sCaselessCase{"Cafe", "Caf\u00e9", false},
                                         sCaselessCase{"", "", true}),
                         cCaseNameFrom<&sCaselessCase::mA>());

struct sVisibleCase
{
    // A std::string and not a pointer as in the other tables, because one case holds a NUL in the
    // middle.
    std::string mText;
    const char* mName;      // as a name: every line feed escaped
    const char* mMultiLine; // as a text of lines
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// sVisibleCase. Without it, failure messages would use the library's default printing of the
// struct.
void PrintTo(const sVisibleCase& zrCase, std::ostream* zpOut)
{
    // The shown form: one line, nothing hidden.
    *zpOut << '"' << zrCase.mName << '"';
}

class VisibleTextTest : public testing::TestWithParam<sVisibleCase>
{
};

TEST_P(VisibleTextTest, HiddenCharactersAndBadBytesBecomeMarkedEscapes)
{
    // Both forms are checked on the same input. The expected texts differ only where there is a
    // line feed, which the name form escapes and the text form keeps.
    EXPECT_EQ(ToVisibleName(GetParam().mText), GetParam().mName);
    EXPECT_EQ(ToVisibleText(GetParam().mText), GetParam().mMultiLine);
}

// Joins neighbouring string literals, so zCode must be a literal itself and not a variable.
#define VISIBLE_ESCAPE(zCode) "\u27e8" zCode "\u27e9"

// A hidden character is written as U+ with at least four hex digits, a byte that is not valid
// UTF-8 as 0x with two. Bad bytes are escaped one at a time and reading goes on right after: E2 82
// before "z" gives two escapes and then "z". The opening bracket is escaped even when it is part
// of the name, which is enough to keep a spelled-out escape apart from a real one. The selector
// U+FE0F stays after the heart, where it affects the display, but not after a letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, VisibleTextTest,
    testing::Values(
        // Shown as "reportpotksed.pdf" if left alone.
        sVisibleCase{"report\u202Efdp.desktop", "report" VISIBLE_ESCAPE("U+202E") "fdp.desktop",
                     "report" VISIBLE_ESCAPE("U+202E") "fdp.desktop"},
        sVisibleCase{"a\u2066b\u2069c\u200Fd\u061Ce\u200E",
                     "a" VISIBLE_ESCAPE("U+2066") "b" VISIBLE_ESCAPE("U+2069") "c" VISIBLE_ESCAPE(
                         "U+200F") "d" VISIBLE_ESCAPE("U+061C") "e" VISIBLE_ESCAPE("U+200E"),
                     "a" VISIBLE_ESCAPE("U+2066") "b" VISIBLE_ESCAPE("U+2069") "c" VISIBLE_ESCAPE(
                         "U+200F") "d" VISIBLE_ESCAPE("U+061C") "e" VISIBLE_ESCAPE("U+200E")},
        sVisibleCase{"\u200B\u200C\u200D\u2060\uFEFF\u00AD\u3164",
                     VISIBLE_ESCAPE("U+200B") VISIBLE_ESCAPE("U+200C") VISIBLE_ESCAPE("U+200D")
                         VISIBLE_ESCAPE("U+2060") VISIBLE_ESCAPE("U+FEFF") VISIBLE_ESCAPE("U+00AD")
                             VISIBLE_ESCAPE("U+3164"),
                     VISIBLE_ESCAPE("U+200B") VISIBLE_ESCAPE("U+200C") VISIBLE_ESCAPE("U+200D")
                         VISIBLE_ESCAPE("U+2060") VISIBLE_ESCAPE("U+FEFF") VISIBLE_ESCAPE("U+00AD")
                             VISIBLE_ESCAPE("U+3164")},
        // C0 and C1 controls, the separators and a tag character beyond the BMP.
        sVisibleCase{std::string("a\0b\tc\rd\x7f", 8) + "\u0085\u2028\U000E0041",
                     "a" VISIBLE_ESCAPE("U+0000") "b" VISIBLE_ESCAPE("U+0009") "c" VISIBLE_ESCAPE(
                         "U+000D") "d" VISIBLE_ESCAPE("U+007F") VISIBLE_ESCAPE("U+0085")
                         VISIBLE_ESCAPE("U+2028") VISIBLE_ESCAPE("U+E0041"),
                     "a" VISIBLE_ESCAPE("U+0000") "b" VISIBLE_ESCAPE("U+0009") "c" VISIBLE_ESCAPE(
                         "U+000D") "d" VISIBLE_ESCAPE("U+007F") VISIBLE_ESCAPE("U+0085")
                         VISIBLE_ESCAPE("U+2028") VISIBLE_ESCAPE("U+E0041")},
        sVisibleCase{"one\ntwo", "one" VISIBLE_ESCAPE("U+000A") "two", "one\ntwo"},
        // Bytes that are not UTF-8: a stray byte, a cut sequence, an overlong form, a surrogate.
        sVisibleCase{"x\xFFy\xE2\x82z\xC0\xAF\xED\xA0\x80",
                     "x" VISIBLE_ESCAPE("0xFF") "y" VISIBLE_ESCAPE("0xE2")
                         VISIBLE_ESCAPE("0x82") "z" VISIBLE_ESCAPE("0xC0") VISIBLE_ESCAPE("0xAF")
                             VISIBLE_ESCAPE("0xED") VISIBLE_ESCAPE("0xA0") VISIBLE_ESCAPE("0x80"),
                     "x" VISIBLE_ESCAPE("0xFF") "y" VISIBLE_ESCAPE("0xE2")
                         VISIBLE_ESCAPE("0x82") "z" VISIBLE_ESCAPE("0xC0") VISIBLE_ESCAPE("0xAF")
                             VISIBLE_ESCAPE("0xED") VISIBLE_ESCAPE("0xA0") VISIBLE_ESCAPE("0x80")},
        // A name that spells an escape cannot pass for the escaped one.
        sVisibleCase{"report" VISIBLE_ESCAPE("U+202E") "fdp",
                     "report" VISIBLE_ESCAPE("U+27E8") "U+202E\u27e9fdp",
                     "report" VISIBLE_ESCAPE("U+27E8") "U+202E\u27e9fdp"},
        // What a user reads as it is stays as it is.
        sVisibleCase{"Caf\u00e9 e\u0301 \u65e5\u672c\u8a9e \u0645\u0631\u062d\u0628\u0627 "
                     "\u05e9\u05dc\u05d5\u05dd \U0001F3B5 \u2764\uFE0F \u00a0%s <b>&amp;",
                     "Caf\u00e9 e\u0301 \u65e5\u672c\u8a9e \u0645\u0631\u062d\u0628\u0627 "
                     "\u05e9\u05dc\u05d5\u05dd \U0001F3B5 \u2764\uFE0F \u00a0%s <b>&amp;",
                     "Caf\u00e9 e\u0301 \u65e5\u672c\u8a9e \u0645\u0631\u062d\u0628\u0627 "
                     "\u05e9\u05dc\u05d5\u05dd \U0001F3B5 \u2764\uFE0F \u00a0%s <b>&amp;"},
        // A presentation selector after a letter changes nothing that can be seen.
        sVisibleCase{"a\uFE0F", "a" VISIBLE_ESCAPE("U+FE0F"), "a" VISIBLE_ESCAPE("U+FE0F")},
        sVisibleCase{"", "", ""}),
    cCaseNameFrom<&sVisibleCase::mText>());

// Names a listing may hold side by side, each looking like another if shown as they are:
// shown, no two look the same.
TEST(VisibleText, NamesThatLookAlikeAreShownApart)
{
    // The override U+202E makes "fdp." read as ".pdf", and the two bad bytes would look the same
    // if both became one replacement mark. The last name spells out the very escape that the
    // second one is shown with. The length 11 keeps the NUL: 6 + 1 + 4 bytes.
    const std::vector<std::string> lNames = {"report.pdf",
                                             "report\u200B.pdf",
                                             "report\u200C.pdf",
                                             "report\u2060.pdf",
                                             "report\xFF.pdf",
                                             "report\xFE.pdf",
                                             "report\u202Efdp.",
                                             "reportpdf.",
                                             "report\u00AD.pdf",
                                             "report\uFEFF.pdf",
                                             std::string("report\0.pdf", 11),
                                             "report\u27e8U+200B\u27e9.pdf"};
    // Insertion reports false for a text already present, so one set finds a clash between any two
    // names.
    std::set<std::string> lShown;
    for (const std::string& lName : lNames)
        EXPECT_TRUE(lShown.insert(ToVisibleName(lName)).second) << ToVisibleName(lName);
}

TEST(StringFormat, FormatsWholeTextOfAnyLength)
{
    // Well past the 1023 characters at which DebugPrint cuts, so a fixed buffer of that size would
    // show up here.
    const std::string lLong(1000, 'q');
    EXPECT_EQ(StringFormat("%s", lLong.c_str()), lLong);
    // A null format is allowed and gives an empty text.
    EXPECT_EQ(StringFormat(nullptr), "");
    EXPECT_EQ(StringFormat("<cmd del>Path = \"%s\"</cmd>", "User/a.wav"),
              "<cmd del>Path = \"User/a.wav\"</cmd>");
    EXPECT_EQ(StringFormat("%d of %d", 3, 12), "3 of 12");
}

TEST(NameText, CutUtf8NeverSplitsACharacter)
{
    // "\u00e9" is 2 bytes, "\u20ac" 3, "\U0001F600" 4.
    const std::vector<std::tuple<std::string, size_t, std::string>> lCases = {
        {"abcdef", 4, "abcd"},
        {"abc", 4, "abc"},
        {"a\u00e9b", 2, "a"},
        {"a\u00e9b", 3, "a\u00e9"},
        {"\u20ac\u20ac", 5, "\u20ac"},
        {"x\U0001F600", 4, "x"},
        {"x\U0001F600", 5, "x\U0001F600"},
        {"\x80\x80\x80\x80\x80\x80", 3, "\x80\x80\x80"}, // no character to keep whole
        {"\u00e9\u00e9", 0, ""},
    };
    for (const auto& [lrText, lMax, lrExpected] : lCases)
    {
        // A copy, because CutUtf8 edits its argument and the table is const.
        std::string lText = lrText;
        CutUtf8(lText, lMax);
        EXPECT_EQ(lText, lrExpected) << lrText << " to " << lMax;
    }
}

TEST(NameText, ElideMiddleKeepsStartAndEndInTheCharacterCount)
{
    // The ellipsis counts as one character. A limit of 6 on ten letters leaves five, of which the
    // odd one goes to the start: "abc" and "ij". The three euro signs take 9 bytes but are only
    // three characters, so they fit a limit of 3 unchanged.
    const std::vector<std::tuple<std::string, size_t, std::string>> lCases = {
        {"Phone", 5, "Phone"},
        {"Phones", 5, "Ph\u2026es"},
        {"abcdefghij", 6, "abc\u2026ij"},
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 5, "\u00e9\u00e9\u2026\u00e9\u00e9"},
        {"\u20ac\u20ac\u20ac", 3, "\u20ac\u20ac\u20ac"},
        {"", 3, ""},
    };
    for (const auto& [lrText, lMax, lrExpected] : lCases)
        EXPECT_EQ(ElideMiddle(lrText, lMax), lrExpected) << lrText << " to " << lMax;
    const std::string lShown = ShownName(std::string(400000, 'n'));
    // The result has TEXT_NAME_SHOWN_CHARACTERS characters, but the size is in bytes: one byte for
    // each "n", and more than one for the ellipsis that takes the place of one of them.
    EXPECT_EQ(lShown.size(), TEXT_NAME_SHOWN_CHARACTERS - 1 + std::string("\u2026").size());
}

TEST(DebugPrint, WarnsAndCutsTextsOverTheBuffer)
{
    const std::string lLong(2000, 'z');
    // Capturing has to begin before the first print and is ended by the call that fetches the
    // text, so all three prints land in one string and their order is checked too.
    testing::internal::CaptureStdout();
    DebugPrint("%s", lLong.c_str());
    DebugPrint(nullptr);
    DebugPrint("Deleting temp file %s\n", "/tmp/x");
    const std::string lPrinted = testing::internal::GetCapturedStdout();
    // The warning comes before the text it is about. Of the 2000 characters 1023 remain, what a
    // buffer of 1024 holds beside the ending NUL. The null format prints nothing, and no line feed
    // is added after the cut text, so the third message follows directly.
    EXPECT_EQ(lPrinted,
              "Printf buffer overflow\n" + lLong.substr(0, 1023) + "Deleting temp file /tmp/x\n");
}
} // namespace
