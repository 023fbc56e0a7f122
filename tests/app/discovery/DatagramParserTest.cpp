// SPDX-License-Identifier: GPL-3.0-or-later
#include "discovery/DatagramParser.h"
#include "discovery/TextScanner.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

// Beside the type, where the comparisons of the test framework look for them.
static bool operator==(const cAnnouncement& zA, const cAnnouncement& zB)
{
    // All three fields count, so a record with the right name but a wrong port fails the
    // comparison.
    return zA.mName == zB.mName && zA.mServiceType == zB.mServiceType && zA.mPort == zB.mPort;
}

// The name goes through PrintToString, so a failure message shows unprintable bytes in it as
// escapes.
static void PrintTo(const cAnnouncement& zrRecord, std::ostream* zpOut)
{
    *zpOut << "{" << testing::PrintToString(zrRecord.mName) << ", " << zrRecord.mServiceType << ", "
           << zrRecord.mPort << "}";
}

namespace
{
struct sParseCase
{
    std::string mPayload;
    std::vector<cAnnouncement> mExpected;
};

// Printable ASCII as it is, every other byte as \xNN: the case's name in test listings.
void PrintTo(const sParseCase& zrCase, std::ostream* zpOut)
{
    static const char HEX[] = "0123456789ABCDEF";
    *zpOut << '"';
    for (const char lChar : zrCase.mPayload)
    {
        // Where char is signed, a byte such as 0xC3 would be negative, and its shifted value would
        // index HEX before its start.
        const auto lByte = static_cast<unsigned char>(lChar);
        // Backslash and quote are escaped as well, the backslash as \x5C, so a backslash in the
        // output always begins an escape and two different payloads never print alike.
        if (lByte >= 0x20 && lByte < 0x7F && lChar != '\\' && lChar != '"')
            *zpOut << lChar;
        else
            *zpOut << "\\x" << HEX[lByte >> 4] << HEX[lByte & 0xF];
    }
    *zpOut << '"';
}

const cAnnouncement PHONE{"Phone", "FileServer", 10240};
const int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();
const int32_t INT_MIN32 = std::numeric_limits<int32_t>::min();

// Holds no state. The instantiations below run the same comparison, and their prefixes tell which
// rule a failing payload belongs to.
class ParseAnnouncementsTest : public testing::TestWithParam<sParseCase>
{
};

TEST_P(ParseAnnouncementsTest, GivesTheCompleteRecordsInOrder)
{
    // Whole lists are compared, so a missing, surplus or misplaced record fails, not only a wrong
    // field.
    EXPECT_EQ(ParseAnnouncements(GetParam().mPayload), GetParam().mExpected);
}

// Colon and semicolon are interchangeable, and a run of them counts as one. A record is complete
// only once a separator follows its number: without it, 10240 at the end of the payload gives
// nothing. The service type is not filtered here, so Printer comes through like any other.
INSTANTIATE_TEST_SUITE_P(
    Separators, ParseAnnouncementsTest,
    testing::Values(sParseCase{"Phone:FileServer:10240;", {PHONE}},
                    sParseCase{"Phone:FileServer:10240", {}},
                    sParseCase{"Phone;FileServer;10240:", {PHONE}},
                    sParseCase{"Phone::FileServer;;10240;", {PHONE}},
                    sParseCase{"Phone:FileServer:10240;:;:;", {PHONE}},
                    sParseCase{"a:FileServer:1;b:ReziviZuzori:2;",
                               {{"a", "FileServer", 1}, {"b", "ReziviZuzori", 2}}},
                    sParseCase{"Phone:Printer:1;", {{"Phone", "Printer", 1}}}, sParseCase{";", {}},
                    sParseCase{":;:", {}}, sParseCase{"", {}}, sParseCase{"Phone:FileServer:;", {}},
                    sParseCase{"Phone:FileServer", {}}),
    cCaseNameFrom<&sParseCase::mPayload>());

// A record with an unreadable number is dropped, and reading goes on behind its separator, in step
// with the next record. In the fourth payload the x directly after 10240 spoils the Phone record,
// yet Tab is still found.
INSTANTIATE_TEST_SUITE_P(MalformedRecordsArePassedOver, ParseAnnouncementsTest,
                         testing::Values(sParseCase{"junk:FileServer:xyz;Phone:FileServer:10240;",
                                                    {PHONE}},
                                         sParseCase{";Phone:FileServer:10240;", {PHONE}},
                                         sParseCase{"::;;Phone:FileServer:10240;", {PHONE}},
                                         sParseCase{"Phone:FileServer:10240x;Tab:FileServer:2;",
                                                    {{"Tab", "FileServer", 2}}},
                                         sParseCase{"a:b:.;Phone:FileServer:10240;", {PHONE}},
                                         sParseCase{"a:b:-;Phone:FileServer:10240;", {PHONE}}),
                         cCaseNameFrom<&sParseCase::mPayload>());

// Numbers may have a sign, leading zeros, a fraction that is cut off and blanks after them; those
// beyond 32 bits are clamped to the nearest limit. A negative port is passed on as it is. The
// payload with the zero byte needs its explicit length of 17, since a plain literal would end
// after the a.
INSTANTIATE_TEST_SUITE_P(
    Fields, ParseAnnouncementsTest,
    testing::Values(sParseCase{" \tPhone:\r\nFileServer: 10240 ;", {PHONE}},
                    sParseCase{"Phone:FileServer:10240;\n", {PHONE}},
                    sParseCase{"My Phone:FileServer:10240;", {{"My Phone", "FileServer", 10240}}},
                    // Only blanks in front of a field are passed over.
                    sParseCase{"Phone :FileServer:1;", {{"Phone ", "FileServer", 1}}},
                    sParseCase{"T\xC3\xA9l\xC3\xA9phone:FileServer:1;",
                               {{"T\xC3\xA9l\xC3\xA9phone", "FileServer", 1}}},
                    sParseCase{std::string("a\0b:FileServer:1;", 17),
                               {{std::string("a\0b", 3), "FileServer", 1}}},
                    sParseCase{"Phone:FileServer:10240.9;", {PHONE}},
                    sParseCase{"Phone:FileServer:+10240;", {PHONE}},
                    sParseCase{"Phone:FileServer:-5;", {{"Phone", "FileServer", -5}}},
                    sParseCase{"Phone:FileServer:0010240;", {PHONE}},
                    sParseCase{"Phone:FileServer:99999999999999999999;",
                               {{"Phone", "FileServer", INT_MAX32}}},
                    sParseCase{"Phone:FileServer:-99999999999999999999;",
                               {{"Phone", "FileServer", INT_MIN32}}}),
    cCaseNameFrom<&sParseCase::mPayload>());

// One bad sequence voids the whole payload, even behind a complete record as in the fifth case.
// The cases are, in order: bytes that never occur in UTF-8, an overlong slash, a surrogate, a code
// point above U+10FFFF, a sequence cut short and a stray continuation byte.
INSTANTIATE_TEST_SUITE_P(NotUtf8GivesNothing, ParseAnnouncementsTest,
                         testing::Values(sParseCase{"\xFF\xFEPhone:FileServer:10240;", {}},
                                         sParseCase{"Phone\xC0\xAF:FileServer:10240;", {}},
                                         sParseCase{"Phone\xED\xA0\x80:FileServer:10240;", {}},
                                         sParseCase{"Phone\xF4\x90\x80\x80:FileServer:10240;", {}},
                                         sParseCase{"Phone:FileServer:10240;\xE2\x82", {}},
                                         sParseCase{"\x80Phone:FileServer:10240;", {}}),
                         cCaseNameFrom<&sParseCase::mPayload>());

TEST(ParseAnnouncementsLimits, LargePayloadsEnd)
{
    // Only separators, one field without an end, and only blanks: none of them ever completes a
    // record.
    EXPECT_TRUE(ParseAnnouncements(std::string(65507, ';')).empty());
    EXPECT_TRUE(ParseAnnouncements(std::string(65507, 'x')).empty());
    EXPECT_TRUE(ParseAnnouncements(std::string(65507, ' ')).empty());

    // Name and port both carry the index, so the last record shows that numbering stayed in step
    // through all 4000.
    std::string lMany;
    for (int i = 0; i < 4000; ++i)
        lMany += "d" + std::to_string(i) + ":FileServer:" + std::to_string(i) + ";";
    const std::vector<cAnnouncement> lRecords = ParseAnnouncements(lMany);
    // Must stop the test on a wrong count, because the next line indexes the last record.
    ASSERT_EQ(lRecords.size(), 4000u);
    EXPECT_EQ(lRecords[3999], (cAnnouncement{"d3999", "FileServer", 3999}));
}

// Whatever the bytes, the parse ends and every record it gives is well formed.
TEST(ParseAnnouncementsLimits, RandomBytesGiveOnlyWellFormedRecords)
{
    // The fixed seed gives the same payloads on every run, so a failure can be repeated.
    std::mt19937 lRandom(20240611);
    // A quarter of these characters are separators, so that complete records turn up often. The
    // two bytes of the accented letter are drawn singly, which yields valid and broken UTF-8
    // alike.
    const std::string lAlphabet = "::;;  \tab1-+.\xC3\xA9\xFF";
    for (int lRound = 0; lRound < 3000; ++lRound)
    {
        // Lengths run from 0 to 63. Odd rounds fill the payload with arbitrary bytes, even rounds
        // draw from the alphabet.
        std::string lPayload(lRandom() % 64, '\0');
        for (char& lrChar : lPayload)
            lrChar =
                lRound % 2 ? static_cast<char>(lRandom()) : lAlphabet[lRandom() % lAlphabet.size()];
        for (const cAnnouncement& lRecord : ParseAnnouncements(lPayload))
        {
            for (const std::string& lField : {lRecord.mName, lRecord.mServiceType})
            {
                ASSERT_FALSE(lField.empty()) << testing::PrintToString(lPayload);
                EXPECT_EQ(lField.find_first_of(":;"), std::string::npos);
                // Only the first character is checked, as blanks inside or at the end of a field
                // are kept.
                EXPECT_EQ(std::string(" \t\r\n\v\f").find(lField[0]), std::string::npos)
                    << "a field begins with a blank in " << testing::PrintToString(lPayload);
            }
        }
    }
}

// Position is the offset from the start of the text, with skipped blanks included: two blanks and
// 42 end at 4. A case that reads nothing expects 777, the value set beforehand, and position 0.
struct sScanCase
{
    const char* mText;
    bool mRead;
    int32_t mValue;
    size_t mPositionAfter;
};

void PrintTo(const sScanCase& zrCase, std::ostream* zpOut)
{
    *zpOut << '"' << zrCase.mText << '"';
}

class ScanIntegerTest : public testing::TestWithParam<sScanCase>
{
};

TEST_P(ScanIntegerTest, ReadsADecimalNumberOrLeavesAll)
{
    cTextScanner lScanner(GetParam().mText);
    // No case reads this number, so finding it afterwards proves that a failed scan did not write
    // to the output.
    int32_t lValue = 777;
    EXPECT_EQ(ScanInteger(lValue, lScanner), GetParam().mRead);
    EXPECT_EQ(lValue, GetParam().mValue);
    EXPECT_EQ(lScanner.GetPosition(), GetParam().mPositionAfter);
}

// A fraction is consumed but not rounded: 3.75 gives 3 and ends at 4, before the semicolon. One
// digit on either side of the point is enough, so .5 reads as 0, while a lone point fails and even
// the blank before it is given back. 2147483648 is one too large and is clamped with all ten
// digits consumed; its negative just fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScanIntegerTest,
    testing::Values(sScanCase{"10240;", true, 10240, 5}, sScanCase{"  42 ;", true, 42, 4},
                    sScanCase{"-7x", true, -7, 2}, sScanCase{"3.75;", true, 3, 4},
                    sScanCase{".5;", true, 0, 2}, sScanCase{"12.;", true, 12, 3},
                    sScanCase{"x1", false, 777, 0}, sScanCase{"-", false, 777, 0},
                    sScanCase{"+-1", false, 777, 0}, sScanCase{" .;", false, 777, 0},
                    sScanCase{"", false, 777, 0}, sScanCase{"2147483648", true, INT_MAX32, 10},
                    sScanCase{"-2147483648", true, INT_MIN32, 11}),
    cCaseNameFrom<&sScanCase::mText>());
} // namespace
