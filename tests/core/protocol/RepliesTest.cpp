// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProtocolTestClient.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace
{
using cClient = cClientProtocol;

// mValue is what GetAttribute must leave in its out parameter. An absent key is written as an
// empty string, so the table needs no separate column for "not found".
struct cAttributeCase
{
    std::string mText;
    const char* mKey;
    std::string mValue;
};

TEST(ProtocolReplies, GetAttributeFindsKeysOnlyWhereTheyStandAsKeys)
{
    // In the third row "Rights" first occurs inside the quoted name "Rights.txt"; a plain text
    // search would stop there and miss "cd-". "FileSize" holds "Size" as its tail and must not
    // match either. The spaces around the equals sign are optional, and of two equal keys the
    // first one counts.
    const std::vector<cAttributeCase> lCases = {
        {"Name = \"a.wav\" Size = \"10\"", "Size", "10"},
        {"Name = \"Size test.wav\" Type = \"File\" Size = \"10\"", "Size", "10"},
        {"Name = \"Rights.txt\" Type = \"File\" Rights = \"cd-\"", "Rights", "cd-"},
        {"Date = \"Size = 5\" Size = \"9\"", "Size", "9"},
        {"FileSize = \"5\" Size = \"7\"", "Size", "7"},
        {"Name=\"tight\"", "Name", "tight"},
        {"Name = \"first\" Name = \"second\"", "Name", "first"},
        {"<welcome>Version = \"1.10\"</welcome>", "Version", "1.10"},
        // A missing key reads as empty, never as the element's first value.
        {"Name = \"a.wav\" Type = \"File\"", "Size", ""},
        {"Name = \"Size\"", "Size", ""},
        {"", "Name", ""},
        // Without a closing quote the value runs to the end of the text.
        {"Version = \"1.10", "Version", "1.10"},
        {"Version =", "Version", ""},
    };
    cRecordingClient lClient;
    for (const cAttributeCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mText + " / " + lCase.mKey);
        // The rows for missing keys expect an empty string, so the variable starts with other
        // text: a GetAttribute that returned without writing would leave "stale" and fail.
        std::string lValue = "stale";
        lClient.GetAttribute(lCase.mText, lCase.mKey, lValue);
        EXPECT_EQ(lValue, lCase.mValue);
    }
}

TEST(ProtocolReplies, GetAttributeIntReadsLeadingDigitsAndHoldsAtTheRangeEnds)
{
    // Leading spaces and a sign are accepted, and reading stops at the first character that is no
    // digit, so "12abc" gives 12. A number too large for 32 bits is held at the nearest end of the
    // range instead of wrapping round.
    const std::vector<std::pair<std::string, int32_t>> lCases = {
        {"42", 42},
        {"  42", 42},
        {"-7", -7},
        {"+3", 3},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"99999999999999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
    };
    cRecordingClient lClient;
    for (const auto& lCase : lCases)
    {
        SCOPED_TRACE(lCase.first);
        // No row expects -1, so the rows that expect 0 also prove that the value was written.
        int32_t lValue = -1;
        lClient.GetAttributeInt("Size = \"" + lCase.first + "\"", "Size", lValue);
        EXPECT_EQ(lValue, lCase.second);
    }
}

// Byte counts pass 4 GiB: listed sizes and tree sizes are read whole, in 64 bits.
TEST(ProtocolReplies, SizesInListingsAndTreeSizesAreReadPast4GiB)
{
    // The values sit around the 32-bit limits: 2147483648 is the first that a signed 32-bit number
    // cannot hold, 4294967295 the last that an unsigned one can. 4831838208 cut to 32 bits would
    // come out as 536870912, so a narrow step anywhere on the way shows up.
    const std::vector<std::pair<std::string, int64_t>> lCases = {
        {"0", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483648},
        {"3221225472", 3221225472},
        {"4294967295", 4294967295},
        {"4831838208", 4831838208},
        {"9223372036854775807", INT64_MAX},
        {"99999999999999999999", INT64_MAX},
        {"-99999999999999999999", INT64_MIN},
        {"12abc", 12},
        {"garbage", 0},
        {"", 0},
    };
    for (const auto& lCase : lCases)
    {
        SCOPED_TRACE(lCase.first);
        cRecordingClient lClient;
        lClient.Connect();
        int64_t lValue = -1;
        // The same text goes through three paths that must agree: the attribute reader directly,
        // an entry of a listing, and the reply with a tree size.
        lClient.GetAttributeLong("Size = \"" + lCase.first + "\"", "Size", lValue);
        EXPECT_EQ(lValue, lCase.second);

        cClient::cDeviceDirList lList;
        lClient.GetDirectory("", &lList);
        lClient.Feed("<dir>Rights = \"cd-\"<Name = \"big.bin\" Type = \"File\" Size = \"" +
                     lCase.first + "\" Rights = \"-d-\"></dir>");
        // An ASSERT, because the next line indexes the vector and must not run on an empty list.
        ASSERT_EQ(lList.mFile.size(), 1u);
        EXPECT_EQ(lList.mFile[0].mSize, lCase.second);

        ASSERT_TRUE(lClient.GetDirRecurseInfo("Music"));
        // The tree size reply prints a line. The capture is closed again within the round, since
        // GoogleTest allows one stdout capture at a time and the next round opens another.
        testing::internal::CaptureStdout();
        lClient.Feed("<dir_recurse>Size = \"" + lCase.first + "\" NumFiles = \"2\"</dir_recurse>");
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
        EXPECT_EQ(lClient.mDirRecurseSize, lCase.second);
    }
}

TEST(ProtocolReplies, ParseRightsReadsThreeCaseSensitivePositions)
{
    // Each letter counts only in its own position: c first for 1, d second for 2, r third for 4.
    // "cdr" gives 1 + 2 + 4 = 7, while in "rdc" only the d stands in its place and gives 2. Fewer
    // than three characters give 0; characters after the third are ignored.
    const std::vector<std::pair<std::string, int32_t>> lCases = {
        {"cdr", 7}, {"--r", 4}, {"-d-", 2},  {"c--", 1}, {"CDR", 0},
        {"cd", 0},  {"", 0},    {"cdrx", 7}, {"rdc", 2},
    };
    cRecordingClient lClient;
    for (const auto& lCase : lCases)
        EXPECT_EQ(lClient.ParseRights(lCase.first), lCase.second) << lCase.first;
}

// mVersion is the version in hundredths and mDirRecurse tells whether a device of that version may
// be asked for a tree size.
struct cVersionCase
{
    std::string mText;
    int32_t mVersion;
    bool mDirRecurse;
};

// The version gate: dir_recurse exists from 1.10 on; refused below without sending anything.
TEST(ProtocolWelcome, VersionTextGivesVersionTimes100AndGatesDirRecurse)
{
    // The text is read as a decimal number, so "1.1" and "1.10" are both 110 and pass, while
    // "1.09" gives 109 and is just below the gate. An exponent is not read: "1e3" stops after the
    // 1 and gives 100. Text without a number gives 0, and a huge one is held at INT32_MAX.
    const std::vector<cVersionCase> lCases = {
        {"1.10", 110, true},
        {"1.09", 109, false},
        {"2", 200, true},
        {"1.1", 110, true},
        {" 1.5", 150, true},
        {"10.0", 1000, true},
        {"0.99", 99, false},
        {"abc", 0, false},
        {"", 0, false},
        {"1e3", 100, false},
        {"99999999999", INT32_MAX, true},
    };
    testing::internal::CaptureStdout(); // the earlier session's tree size prints a line
    for (const cVersionCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mText);
        // A size from an earlier session, which only a started dir_recurse clears.
        cRecordingClient lClient;
        // This first session has to be at 1.10, or the request that plants the old tree size would
        // itself be refused.
        lClient.Connect("1.10");
        ASSERT_TRUE(lClient.GetDirRecurseInfo("Music"));
        lClient.Feed("<dir_recurse>Size = \"5\" NumFiles = \"1\"</dir_recurse>");
        ASSERT_EQ(lClient.mDirRecurseSize, 5);
        lClient.EndSession();
        // Cleared so that the count checked below covers the second session alone. Connect offers
        // no bytes itself, so one block there is the dir_recurse command and zero means that it
        // was refused before sending.
        lClient.mOffered.clear();

        lClient.Connect(lCase.mText);
        ASSERT_EQ(lClient.mState, cClient::FTS_IDLE);
        EXPECT_EQ(lClient.mServerVersionText, lCase.mText);
        EXPECT_EQ(lClient.mServerVersion, lCase.mVersion);
        EXPECT_EQ(lClient.SupportsDirRecurse(), lCase.mDirRecurse);

        EXPECT_EQ(lClient.GetDirRecurseInfo("Music"), lCase.mDirRecurse);
        EXPECT_EQ(lClient.mOffered.size(), lCase.mDirRecurse ? 1u : 0u);
        // The planted 5 tells the two outcomes apart: a request that starts resets the size to 0
        // before any reply has come, a refused one leaves the 5 as it was.
        EXPECT_EQ(lClient.mDirRecurseSize, lCase.mDirRecurse ? 0 : 5);
    }
    testing::internal::GetCapturedStdout();
}

// Cuts the welcome at each possible place, then feeds it byte by byte. The reply has to be
// collected across reads and parsed when the last character of its closing tag is in.
TEST(ProtocolWelcome, SplitWelcomeCompletesOnlyWithItsClosingTag)
{
    const std::string lWelcome = MakeWelcome("Field Recorder", "1.10", "ID-77");
    // Starting at 1 and stopping before the full size keeps both parts non-empty. At the last
    // split the second read begins with the single ">" that completes the tag.
    for (size_t lSplit = 1; lSplit < lWelcome.size(); ++lSplit)
    {
        SCOPED_TRACE(lSplit);
        cRecordingClient lClient;
        lClient.BeginSession();
        lClient.Feed(lWelcome.substr(0, lSplit));
        EXPECT_EQ(lClient.mState, cClient::FTS_WAIT_WELCOME);
        // The text after the closing tag comes in the same read and is thrown away with the
        // buffer, as the check for an empty mReplyBuffer shows; it does not become the start of a
        // later reply.
        lClient.Feed(lWelcome.substr(lSplit) + "<dir>trailing");
        EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
        EXPECT_EQ(lClient.mServerName, "Field Recorder");
        EXPECT_EQ(lClient.mServerID, "ID-77");
        EXPECT_EQ(lClient.mServerVersion, 110);
        EXPECT_EQ(lClient.mReplyBuffer, "");
    }
    cRecordingClient lClient;
    lClient.BeginSession();
    // With reads of one byte the ten characters of the closing tag are spread over ten calls, so a
    // search confined to the newest block would not find it.
    for (char lChar : lWelcome)
        lClient.Feed(std::string(1, lChar));
    EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(lClient.mServerName, "Field Recorder");
}

// A name of any length may come: what is kept is cut to 255 bytes, between two characters.
TEST(ProtocolWelcome, LongNameIsKeptCutAtACharacter)
{
    // The accented letter takes two bytes in UTF-8, so the name is 600 + 399700 = 400300 bytes
    // long. That keeps the whole welcome under the reply limit of 524288, and the test meets the
    // cut of the name rather than a buffer overflow.
    std::string lName;
    for (int i = 0; i < 300; ++i)
        lName += "\u00e9";
    lName += std::string(400000 - 300, 'a');
    cRecordingClient lClient;
    lClient.BeginSession();
    lClient.Feed(MakeWelcome(lName, "1.10", "ID-9"));
    ASSERT_EQ(lClient.mState, cClient::FTS_IDLE);
    // Byte 255 would be the first half of the 128th letter. The cut therefore falls back to 127
    // whole letters, which is 254 bytes.
    EXPECT_EQ(lClient.mServerName, lName.substr(0, 254));
    EXPECT_EQ(lClient.mServerVersion, 110);
}

TEST(ProtocolWelcome, KeysInsideValuesAndMissingKeys)
{
    cRecordingClient lClient;
    lClient.BeginSession();
    lClient.Feed("<welcome>Name = \"Version ID\" Version = \"1.10\" ID = \"Name 3\"</welcome>");
    EXPECT_EQ(lClient.mServerName, "Version ID");
    EXPECT_EQ(lClient.mServerVersion, 110);
    EXPECT_EQ(lClient.mServerID, "Name 3");

    // The same client is used again on purpose: version and ID still hold the values of the first
    // welcome, and a welcome without those keys must reset them to empty and 0.
    lClient.BeginSession();
    lClient.Feed("<welcome>Name = \"Only a name\"</welcome>");
    EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(lClient.mServerName, "Only a name");
    EXPECT_EQ(lClient.mServerVersionText, "");
    EXPECT_EQ(lClient.mServerVersion, 0);
    EXPECT_EQ(lClient.mServerID, "");
}

TEST(ProtocolWelcome, ClosingTagWithoutItsOpeningTagFailsWithAnEmptyText)
{
    // The third text has both tags but in the wrong order; an opening tag that stands after the
    // closing one does not count as its partner.
    for (const std::string lReply :
         {"</welcome>", "Name = \"x\"</welcome>", "</welcome><welcome>Name = \"x\""})
    {
        SCOPED_TRACE(lReply);
        cRecordingClient lClient;
        lClient.BeginSession();
        lClient.Feed(lReply);
        EXPECT_EQ(lClient.mState, cClient::FTS_ERROR);
        // The empty text sets a malformed reply apart from one that is too long, which leaves
        // "Receive buffer overflow" here.
        EXPECT_EQ(lClient.mLastError, "");
        EXPECT_EQ(lClient.mReplyBuffer, "");
        EXPECT_TRUE(lClient.mWelcomeRefused);
        // Until the next session, which may meet a real device.
        lClient.EndSession();
        EXPECT_TRUE(lClient.mWelcomeRefused);
        lClient.BeginSession();
        EXPECT_FALSE(lClient.mWelcomeRefused);
    }
    // A malformed listing after a good welcome is no refused welcome.
    cRecordingClient lClient;
    lClient.BeginSession();
    lClient.Feed(MakeWelcome("Field Recorder", "1.10", "ID-77"));
    cClient::cDeviceDirList lList;
    ASSERT_TRUE(lClient.GetDirectory("", &lList).empty());
    // The opening tag is missing again, but this time in a listing. It leads to the same error
    // state, while the flag stays clear because the welcome itself was accepted.
    lClient.Feed("Rights = \"cd-\"</dir>");
    EXPECT_EQ(lClient.mState, cClient::FTS_ERROR);
    EXPECT_FALSE(lClient.mWelcomeRefused);
}

// The expected fields of one list item. mRights holds the bits that ParseRights gives, for example
// 3 for "cd-".
struct cEntry
{
    std::string mName;
    std::string mDate;
    bool mIsDir;
    int64_t mSize;
    int32_t mRights;
};

// mDirRights is for the folder itself and is compared with the client's mDirRights, not with
// anything in the list.
struct cDirCase
{
    const char* mLabel;
    std::string mReply;
    int32_t mDirRights;
    std::vector<cEntry> mEntries;
};

// Builds one entry as it stands inside a listing. The arguments are inserted unchanged, so a quote
// in a name would end that value early. The size is text so that cases can pass words or nothing
// at all.
std::string Entry(const std::string& zName, const std::string& zType, const std::string& zSize,
                  const std::string& zRights)
{
    return "<Name = \"" + zName + "\" Type = \"" + zType +
           "\" Date = \"2024-05-01 10:00\" Size = \"" + zSize + "\" Rights = \"" + zRights + "\">";
}

// Compares a whole list with the expected entries. An ASSERT in a helper leaves only the helper,
// which is enough here to keep the loop from indexing past a shorter list; the calling test goes
// on.
void ExpectList(const cClient::cDeviceDirList& zList, const std::string& zDir,
                const std::vector<cEntry>& zEntries)
{
    EXPECT_EQ(zList.mDir, zDir);
    ASSERT_EQ(zList.mFile.size(), zEntries.size());
    for (size_t lIndex = 0; lIndex < zEntries.size(); ++lIndex)
    {
        SCOPED_TRACE(lIndex);
        EXPECT_EQ(zList.mFile[lIndex].mName, zEntries[lIndex].mName);
        EXPECT_EQ(zList.mFile[lIndex].mDate, zEntries[lIndex].mDate);
        EXPECT_EQ(zList.mFile[lIndex].mIsDir, zEntries[lIndex].mIsDir);
        EXPECT_EQ(zList.mFile[lIndex].mSize, zEntries[lIndex].mSize);
        EXPECT_EQ(zList.mFile[lIndex].mRights, zEntries[lIndex].mRights);
    }
}

// Has to be the same text as the date built into Entry, since the expected lists compare against
// it.
const char* const DIR_TEST_DATE = "2024-05-01 10:00";

// The split test picks the row at index 1 by its position, so a new row put in front of it would
// change what that test covers.
std::vector<cDirCase> MakeDirCases()
{
    // An entry is a folder only if its type is "Dir" in any case: "Directory" and a missing type
    // both give a file. The folder's own rights come from the first Rights key in the listing, so
    // where the folder has none, the "cd-" of the first entry is taken and gives 1 + 2 = 3.
    return {
        {"folder rights and no entries", "<dir>Rights = \"cd-\"</dir>", 3, {}},
        {"types in any case",
         "<dir>Rights = \"c-r\"" + Entry("Live", "Dir", "2048", "cd-") +
             Entry("old", "dir", "0", "-d-") + Entry("TAKES", "DIR", "1", "---") +
             Entry("a.wav", "File", "10", "-d-") + "<Name = \"untyped\" Size = \"3\">" +
             Entry("b.wav", "Directory", "4", "-d-") + "</dir>",
         5,
         {{"Live", DIR_TEST_DATE, true, 2048, 3},
          {"old", DIR_TEST_DATE, true, 0, 2},
          {"TAKES", DIR_TEST_DATE, true, 1, 0},
          {"a.wav", DIR_TEST_DATE, false, 10, 2},
          {"untyped", "", false, 3, 0},
          {"b.wav", DIR_TEST_DATE, false, 4, 2}}},
        {"sizes that are no numbers",
         "<dir>Rights = \"---\"" + Entry("a", "File", "big", "---") +
             Entry("b", "File", "", "---") + "</dir>",
         0,
         {{"a", DIR_TEST_DATE, false, 0, 0}, {"b", DIR_TEST_DATE, false, 0, 0}}},
        {"keys inside names",
         "<dir>Rights = \"cd-\"" + Entry("Size test.wav", "File", "1234", "-d-") +
             Entry("Rights.txt", "File", "55", "--r") + Entry("Type = Dir", "File", "7", "---") +
             "</dir>",
         3,
         {{"Size test.wav", DIR_TEST_DATE, false, 1234, 2},
          {"Rights.txt", DIR_TEST_DATE, false, 55, 4},
          {"Type = Dir", DIR_TEST_DATE, false, 7, 0}}},
        {"entries one character apart, text after the reply",
         "<dir>Rights = \"cdr\"\n" + Entry("a", "File", "1", "cdr") + "\n" +
             Entry("b", "Dir", "2", "---") + "\n</dir><dir>Rights = \"---\"",
         7,
         {{"a", DIR_TEST_DATE, false, 1, 7}, {"b", DIR_TEST_DATE, true, 2, 0}}},
        {"no folder rights: the first entry's rights stand in",
         "<dir> " + Entry("a", "File", "1", "cd-") + "</dir>",
         3,
         {{"a", DIR_TEST_DATE, false, 1, 3}}},
    };
}

TEST(ProtocolDir, ListingRepliesFillTheList)
{
    for (const cDirCase& lCase : MakeDirCases())
    {
        SCOPED_TRACE(lCase.mLabel);
        cRecordingClient lClient;
        lClient.Connect();
        cClient::cDeviceDirList lList;
        // The client holds on to the address of lList until the reply is read, so the list has to
        // stay in place for the whole wait.
        lClient.GetDirectory("Music/Live", &lList);
        lClient.Feed(lCase.mReply);
        EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
        EXPECT_EQ(lClient.mDirRights, lCase.mDirRights);
        ExpectList(lList, "Music/Live", lCase.mEntries);
        // Once the reply is parsed the client lets go of the caller's list, and later replies
        // cannot write to it.
        EXPECT_EQ(lClient.mpDirList, nullptr);
        EXPECT_EQ(lClient.mReplyBuffer, "");
    }
}

TEST(ProtocolDir, SplitListingIsParsedOnceOnTheReadThatBringsTheClosingTag)
{
    // This row mixes folders, files and an untyped entry, so a split can fall inside a tag, a key,
    // a value or between two entries.
    const cDirCase lCase = MakeDirCases()[1];
    for (size_t lSplit = 1; lSplit < lCase.mReply.size(); ++lSplit)
    {
        SCOPED_TRACE(lSplit);
        cRecordingClient lClient;
        lClient.Connect();
        cClient::cDeviceDirList lList;
        lClient.GetDirectory("", &lList);
        lClient.Feed(lCase.mReply.substr(0, lSplit));
        EXPECT_EQ(lClient.mState, cClient::FTS_WAIT_DIR);
        // Nothing is filled in early, even when several complete entries have already arrived; the
        // list is written in one go when the closing tag is there.
        EXPECT_TRUE(lList.mFile.empty());
        lClient.Feed(lCase.mReply.substr(lSplit));
        EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
        ExpectList(lList, "", lCase.mEntries);
    }
}

TEST(ProtocolDir, ListingWithoutItsOpeningTagFailsAndLeavesTheListEmpty)
{
    cRecordingClient lClient;
    lClient.Connect();
    cClient::cDeviceDirList lList;
    // Leftovers from an earlier use of the list. The checks right after GetDirectory show that
    // they are cleared when the listing is requested, not when its reply arrives, which is why a
    // failed reply leaves an empty list.
    lList.mDir = "previous";
    lList.mFile.resize(3);
    lClient.GetDirectory("Music", &lList);
    EXPECT_TRUE(lList.mFile.empty());
    EXPECT_EQ(lList.mDir, "");
    lClient.Feed("Rights = \"cd-\"" + Entry("a", "File", "1", "---") + "</dir>");
    EXPECT_EQ(lClient.mState, cClient::FTS_ERROR);
    EXPECT_EQ(lClient.mLastError, "");
    EXPECT_TRUE(lList.mFile.empty());
    EXPECT_EQ(lList.mDir, "");
}

// The owner gave up on a listing and withdrew its list: the late reply ends the operation and
// changes no list and no rights.
TEST(ProtocolDir, ReplyForAWithdrawnListChangesNothing)
{
    cRecordingClient lClient;
    lClient.Connect();
    cClient::cDeviceDirList lList;
    lClient.GetDirectory("", &lList);
    // A first listing sets the rights to 7, so that the 0 from the "---" of the late reply would
    // be noticed.
    lClient.Feed("<dir>Rights = \"cdr\"</dir>");
    ASSERT_EQ(lClient.mDirRights, 7);

    lClient.GetDirectory("Music", &lList);
    lClient.ReleaseDirList();
    // The list now belongs to its owner again and is filled with other content. A client that
    // still held the pointer would replace the folder name and put "a" into the first item.
    lList.mDir = "Elsewhere";
    lList.mFile.resize(1);
    lClient.Feed("<dir>Rights = \"---\"" + Entry("a", "File", "1", "---") + "</dir>");
    EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(lClient.mDirRights, 7);
    EXPECT_EQ(lList.mDir, "Elsewhere");
    EXPECT_EQ(lList.mFile.size(), 1u);
    EXPECT_EQ(lList.mFile[0].mName, "");
}

TEST(ProtocolDirRecurse, ReplyGivesTreeSizeAndFileCountAndPrintsTheSize)
{
    cRecordingClient lClient;
    lClient.Connect();
    ASSERT_TRUE(lClient.GetDirRecurseInfo("Music"));
    testing::internal::CaptureStdout();
    // The first piece ends inside the opening tag, after "<dir_recu", and the second right after
    // the closing quote of the size. The closing tag arrives in the third, together with text that
    // is no part of the reply.
    lClient.FeedPieces("<dir_recurse>Size = \"3145728\" NumFiles = \"12\"</dir_recurse>tail",
                       {9, 20});
    // The printed size is in units of 1048576 bytes: 3145728 / 1048576 = 3.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Dir Size = 3MB\n");
    EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(lClient.mDirRecurseSize, 3145728);
    EXPECT_EQ(lClient.mDirRecurseNumFiles, 12);
}

TEST(ProtocolDirRecurse, ReplyWithoutItsOpeningTagFails)
{
    cRecordingClient lClient;
    lClient.Connect();
    ASSERT_TRUE(lClient.GetDirRecurseInfo("Music"));
    // Both values are present and readable, so the missing opening tag alone makes this reply
    // fail.
    lClient.Feed("Size = \"1\" NumFiles = \"1\"</dir_recurse>");
    EXPECT_EQ(lClient.mState, cClient::FTS_ERROR);
    EXPECT_EQ(lClient.mLastError, "");
}

// One kind of reply a client can wait for. mEnter brings a fresh client into the wait, mState is
// the state it must then be in, and mRead tells whether the values of mReply have arrived. mRead
// must be false until that reply is read, so its values have to differ from what a fresh or
// connected client holds.
struct sAwaitedCase
{
    const char* mLabel;
    std::function<void(cRecordingClient&, cClient::cDeviceDirList&)> mEnter;
    int32_t mState;
    std::string mOpenTag;
    std::string mReply;
    std::function<bool(const cRecordingClient&, const cClient::cDeviceDirList&)> mRead;
};

// The welcome row calls BeginSession alone, because Connect would also feed a welcome and end the
// wait. The other two need a connected client before they can send their command.
std::vector<sAwaitedCase> MakeAwaitedCases()
{
    return {
        {"welcome",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList&) { zrClient.BeginSession(); },
         cClient::FTS_WAIT_WELCOME, "<welcome>", MakeWelcome("Recorder", "1.10", "ID-5"),
         [](const cRecordingClient& zrClient, const cClient::cDeviceDirList&)
         { return zrClient.mServerID == "ID-5" && zrClient.mServerVersion == 110; }},
        {"listing",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList& zrList)
         {
             zrClient.Connect();
             zrClient.GetDirectory("Music", &zrList);
         },
         cClient::FTS_WAIT_DIR, "<dir>",
         "<dir>Rights = \"cd-\"" + Entry("a.wav", "File", "3", "---") + "</dir>",
         [](const cRecordingClient& zrClient, const cClient::cDeviceDirList& zrList)
         {
             return zrClient.mDirRights == 3 && zrList.mDir == "Music" &&
                    zrList.mFile.size() == 1 && zrList.mFile[0].mName == "a.wav";
         }},
        {"tree size",
         [](cRecordingClient& zrClient, cClient::cDeviceDirList&)
         {
             zrClient.Connect();
             zrClient.GetDirRecurseInfo("Music");
         },
         cClient::FTS_WAIT_DIR_RECURSE, "<dir_recurse>",
         "<dir_recurse>Size = \"7\" NumFiles = \"2\"</dir_recurse>",
         [](const cRecordingClient& zrClient, const cClient::cDeviceDirList&)
         { return zrClient.mDirRecurseSize == 7 && zrClient.mDirRecurseNumFiles == 2; }},
    };
}

// Each wait ends with its own reply, read by its own parser; another command's whole reply
// does not end it, and comes first in the buffer without spoiling the reading.
TEST(ProtocolReplies, EachWaitEndsOnlyWithItsOwnReply)
{
    const std::vector<sAwaitedCase> lCases = MakeAwaitedCases();
    testing::internal::CaptureStdout(); // the tree size prints a line
    // Three kinds of reply paired with each other, without the pairs of equal ones, make six
    // rounds, each with its own client and list.
    for (const sAwaitedCase& lCase : lCases)
        for (const sAwaitedCase& lOther : lCases)
        {
            // Both loops walk the same vector, so equal addresses mean the same row.
            if (&lOther == &lCase)
                continue;
            SCOPED_TRACE(std::string(lCase.mLabel) + " after a reply of " + lOther.mLabel);
            cRecordingClient lClient;
            cClient::cDeviceDirList lList;
            lCase.mEnter(lClient, lList);
            ASSERT_EQ(lClient.mState, lCase.mState);
            lClient.Feed(lOther.mReply);
            EXPECT_EQ(lClient.mState, lCase.mState);
            EXPECT_FALSE(lCase.mRead(lClient, lList));
            // The other reply is still in front of this one in the buffer, so the parser has to
            // start at its own opening tag. Listing and tree size are the close pair:
            // "</dir_recurse>" begins like "</dir>" but must not end a listing.
            lClient.Feed(lCase.mReply);
            EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
            EXPECT_TRUE(lCase.mRead(lClient, lList));
            EXPECT_EQ(lClient.mReplyBuffer, "");
        }
    testing::internal::GetCapturedStdout();
}

// Past the reply limit only a listing is read on to its end; any other reply ends the session.
TEST(ProtocolReplyLimit, OnlyAListingIsReadOnPastTheLimit)
{
    for (const sAwaitedCase& lCase : MakeAwaitedCases())
    {
        SCOPED_TRACE(lCase.mLabel);
        cRecordingClient lClient;
        cClient::cDeviceDirList lList;
        lCase.mEnter(lClient, lList);
        // The spaces alone are as many bytes as the limit, so this single read passes it, and no
        // closing tag is in sight yet.
        lClient.Feed(lCase.mOpenTag + std::string(cClient::PROTOCOL_REPLY_LIMIT, ' '));
        if (lCase.mState != cClient::FTS_WAIT_DIR)
        {
            EXPECT_EQ(lClient.mState, cClient::FTS_ERROR);
            EXPECT_EQ(lClient.mLastError, "Receive buffer overflow");
            continue;
        }
        EXPECT_EQ(lClient.mState, cClient::FTS_WAIT_DIR);
        // The closing tag in this text ends the listing that is being dropped. Its entry is
        // dropped along with the rest, so the list stays empty although a complete listing has
        // just come in.
        lClient.Feed(lCase.mReply);
        EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
        EXPECT_FALSE(lClient.mListingRefusal.empty());
        EXPECT_TRUE(lList.mFile.empty());
    }
}

// Fills the reply buffer of an idle client to the given size without reaching the limit.
void FillReplyBuffer(cRecordingClient& zrClient, size_t zSize)
{
    // The state is checked as well because an overflow empties the buffer: without that check the
    // loop would fill it again and again and not come to an end.
    while (zrClient.mReplyBuffer.size() < zSize && zrClient.mState == cClient::FTS_IDLE)
    {
        const size_t lMissing = zSize - zrClient.mReplyBuffer.size();
        // Text that closes no reply stays in the buffer, so the pieces add up. For 524287 bytes
        // that is seven of 65536 and a last one of 65535.
        zrClient.Feed(std::string(std::min(lMissing, size_t{65536}), 'x'));
    }
}

struct cOverflowCase
{
    size_t mBuffered;
    size_t mBlock;
    bool mOverflows;
};

// Text that closes no reply fails once buffer and block together reach 524288, in any state.
TEST(ProtocolReplyLimit, BufferPlusTheBlockReachingTheLimitFails)
{
    // The sum decides, not the size of either part: 300000 + 224287 = 524287 still fits, and one
    // byte more fails. The last row is a single block far over the limit, which must not be kept
    // either.
    const std::vector<cOverflowCase> lCases = {
        {0, 524287, false},      {0, 524288, true},      {524286, 1, false},  {524287, 1, true},
        {300000, 224287, false}, {300000, 224288, true}, {0, 10000000, true},
    };
    for (const cOverflowCase& lCase : lCases)
    {
        SCOPED_TRACE(testing::Message() << lCase.mBuffered << " + " << lCase.mBlock);
        cRecordingClient lClient;
        lClient.Connect();
        FillReplyBuffer(lClient, lCase.mBuffered);
        ASSERT_EQ(lClient.mState, cClient::FTS_IDLE);
        ASSERT_EQ(lClient.mReplyBuffer.size(), lCase.mBuffered);
        lClient.Feed(std::string(lCase.mBlock, 'y'));
        // Holds in both outcomes: either the sum is below the limit or the buffer has been
        // emptied.
        EXPECT_LT(lClient.mReplyBuffer.size(), cClient::PROTOCOL_REPLY_LIMIT);
        if (lCase.mOverflows)
        {
            EXPECT_EQ(lClient.mState, cClient::FTS_ERROR);
            EXPECT_EQ(lClient.mLastError, "Receive buffer overflow");
            EXPECT_EQ(lClient.mReplyBuffer, "");
        }
        else
        {
            EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
            EXPECT_EQ(lClient.mReplyBuffer.size(), lCase.mBuffered + lCase.mBlock);
        }
    }
}

// A listing of exactly zSize bytes: entries, the last one's name padded to fit.
std::string MakeListingOfSize(size_t zSize, size_t& zrEntries)
{
    std::string lReply = "<dir>Rights = \"cd-\"";
    const std::string lClose = "</dir>";
    // Built with an empty name to measure the fixed part of the last entry; the padding is then
    // the length of its name.
    const std::string lLast = Entry("", "File", "1", "cd-");
    zrEntries = 0;
    for (;;)
    {
        const std::string lEntry =
            Entry("take " + std::to_string(zrEntries) + ".wav", "File", "1000", "cd-");
        // Keeps room for the last entry, 16 bytes of its name and the closing tag. After each
        // entry that is added, at least 16 bytes are left for padding, so the unsigned subtraction
        // below cannot wrap. A zSize too small for the opening, the last entry and the closing tag
        // would break this.
        if (lReply.size() + lEntry.size() + lLast.size() + 16 + lClose.size() > zSize)
            break;
        lReply += lEntry;
        ++zrEntries;
    }
    const size_t lPad = zSize - lReply.size() - lLast.size() - lClose.size();
    lReply += Entry(std::string(lPad, 'n'), "File", "1", "cd-") + lClose;
    // The padded entry is counted too, so the result is the number of items a reader of the
    // listing must find.
    ++zrEntries;
    return lReply;
}

// Feeds the bytes in reads of one size, checking the buffer after every read.
void FeedInReads(cRecordingClient& zrClient, const std::string& zBytes, size_t zReadSize)
{
    // The last read may be shorter, since substr stops at the end of the text. A read size of 0
    // would keep the loop from advancing.
    for (size_t lOffset = 0; lOffset < zBytes.size(); lOffset += zReadSize)
    {
        zrClient.Feed(zBytes.substr(lOffset, zReadSize));
        ASSERT_LT(zrClient.mReplyBuffer.size(), cClient::PROTOCOL_REPLY_LIMIT);
    }
}

// From single bytes up to 1 MiB. The largest is above the reply limit, so a listing just under the
// limit then arrives in one read.
const std::vector<size_t> REPLY_READ_SIZES = {1, 16384, 65536, 1 << 20};

TEST(ProtocolReplyLimit, ListingJustUnderTheLimitIsTakenWhateverTheReadSizes)
{
    size_t lEntries = 0;
    // The longest listing that may still be kept, 524287 bytes with its closing tag.
    const std::string lReply = MakeListingOfSize(cClient::PROTOCOL_REPLY_LIMIT - 1, lEntries);
    ASSERT_EQ(lReply.size(), cClient::PROTOCOL_REPLY_LIMIT - 1);
    for (const size_t lReadSize : REPLY_READ_SIZES)
    {
        SCOPED_TRACE(testing::Message() << "reads of " << lReadSize);
        cRecordingClient lClient;
        lClient.Connect();
        cClient::cDeviceDirList lList;
        lClient.GetDirectory("Music", &lList);
        FeedInReads(lClient, lReply, lReadSize);
        EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
        EXPECT_EQ(lClient.mLastError, "");
        EXPECT_EQ(lList.mFile.size(), lEntries);
        EXPECT_EQ(lList.mDir, "Music");
    }
}

TEST(ProtocolReplyLimit, ReplyClosingBelowTheLimitIsTakenWhenTheSameReadRunsPastIt)
{
    size_t lEntries = 0;
    const std::string lReply = MakeListingOfSize(cClient::PROTOCOL_REPLY_LIMIT - 10, lEntries);
    cRecordingClient lClient;
    lClient.Connect();
    cClient::cDeviceDirList lList;
    lClient.GetDirectory("", &lList);
    // The reply closes at byte 524278, but the read goes on to 624278. The closing tag has to be
    // looked for before the size is held against the limit, or a listing that fits would be lost
    // to the text behind it.
    lClient.Feed(lReply + std::string(100000, 'z'));
    EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
    EXPECT_EQ(lList.mFile.size(), lEntries);
}

// A listing that does not fit is read to its end and dropped: the listing fails with a text
// naming the folder, and the session goes on.
TEST(ProtocolReplyLimit, ListingReachingTheLimitIsRefusedAndTheSessionGoesOn)
{
    // The first size is the smallest that is refused, the second is six times the limit, so most
    // of it comes in after dropping has begun.
    for (const size_t lSize : {size_t{cClient::PROTOCOL_REPLY_LIMIT}, size_t{3u << 20}})
    {
        size_t lEntries = 0;
        const std::string lReply = MakeListingOfSize(lSize, lEntries);
        ASSERT_EQ(lReply.size(), lSize);
        for (const size_t lReadSize : REPLY_READ_SIZES)
        {
            SCOPED_TRACE(testing::Message() << lSize << " bytes in reads of " << lReadSize);
            cRecordingClient lClient;
            lClient.Connect();
            cClient::cDeviceDirList lList;
            lClient.GetDirectory("Music/2019", &lList);
            // What follows the end in the same read is no part of anything.
            FeedInReads(lClient, lReply + "<dir>", lReadSize);
            EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
            EXPECT_EQ(lClient.mListingRefusal, "'Music/2019' lists more entries than a device "
                                               "listing can hold; nothing of it was fetched");
            // The refusal has a text of its own, since mLastError belongs to failures that end the
            // session.
            EXPECT_EQ(lClient.mLastError, "");
            EXPECT_TRUE(lList.mFile.empty());
            EXPECT_EQ(lClient.mpDirList, nullptr);

            // The same client and the same list are used again: asking for the next folder clears
            // the old refusal, and its listing is then read as usual.
            lClient.GetDirectory("Voice", &lList);
            EXPECT_EQ(lClient.mListingRefusal, "");
            lClient.Feed("<dir>Rights = \"cd-\"" + Entry("a.wav", "File", "1", "---") + "</dir>");
            EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
            ASSERT_EQ(lList.mFile.size(), 1u);
            EXPECT_EQ(lList.mDir, "Voice");
        }
    }
}

// The closing tag is found wherever the reads split it: in the read that passes the limit,
// between what was kept and what was not, or later.
TEST(ProtocolReplyLimit, ClosingTagOfAnOverlongListingIsFoundAcrossAnySplit)
{
    size_t lEntries = 0;
    const std::string lReply = MakeListingOfSize(cClient::PROTOCOL_REPLY_LIMIT + 100, lEntries);
    // The closing tag is six characters long, so this is the offset of its "<".
    const size_t lTagAt = lReply.size() - 6;
    const size_t lLimit = cClient::PROTOCOL_REPLY_LIMIT;
    // The first two splits end below the limit, so the second read passes it; from lLimit + 1 on
    // the first read already does. The last three cut the tag itself: at lTagAt + 3 the reads end
    // with "</d" and begin with "ir>", and the client has to match across the two although it no
    // longer keeps the listing.
    for (const size_t lSplit :
         {lLimit - 3, lLimit - 1, lLimit + 1, lTagAt - 1, lTagAt + 1, lTagAt + 3, lTagAt + 5})
    {
        SCOPED_TRACE(testing::Message() << "split at " << lSplit);
        cRecordingClient lClient;
        lClient.Connect();
        cClient::cDeviceDirList lList;
        lClient.GetDirectory("", &lList);
        lClient.FeedPieces(lReply, {lSplit});
        EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
        // An empty folder name is shown as "/" in the text.
        EXPECT_EQ(lClient.mListingRefusal, "'/' lists more entries than a device listing can "
                                           "hold; nothing of it was fetched");
    }
    // A tag that is only nearly there does not end it.
    cRecordingClient lClient;
    lClient.Connect();
    cClient::cDeviceDirList lList;
    lClient.GetDirectory("", &lList);
    // Ten x characters spoil the first tag before its ">", and the second one still lacks it. A
    // search that carries a partial match from read to read must give up the first and keep the
    // second open.
    lClient.Feed(lReply.substr(0, lTagAt) + "</di" + "r" + std::string(10, 'x') + "</dir");
    EXPECT_EQ(lClient.mState, cClient::FTS_WAIT_DIR);
    lClient.Feed(">");
    EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
    EXPECT_FALSE(lClient.mListingRefusal.empty());
}

// Only new bytes are searched for the closing tag: a reply that came while the command still
// waited to go out, or after an earlier listing gave up, must still be seen whole.
TEST(ProtocolReplies, ClosingTagIsFoundInBytesThatCameBeforeTheWait)
{
    cRecordingClient lClient;
    lClient.Connect();
    cClient::cDeviceDirList lList;
    // With nothing accepted the command cannot go out, which holds the client in FTS_SEND_DIR
    // while the reply comes in.
    lClient.mAcceptLimit = 0;
    lClient.GetDirectory("", &lList);
    ASSERT_EQ(lClient.mState, cClient::FTS_SEND_DIR);
    lClient.Feed("<dir>Rights = \"cd-\"" + Entry("early.wav", "File", "1", "---") + "</dir>");
    lClient.mAcceptLimit = -1;
    lClient.ProcessSend();
    ASSERT_EQ(lClient.mState, cClient::FTS_WAIT_DIR);
    // ProcessSend moves to the wait without looking at the buffer; the next read does that. This
    // one byte must set off a search from the start of the buffer, since the closing tag lies
    // wholly before it.
    lClient.Feed("x");
    EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
    ASSERT_EQ(lList.mFile.size(), 1u);
    EXPECT_EQ(lList.mFile[0].mName, "early.wav");

    // A listing cut short by the end of the session leaves a long search behind it.
    lClient.GetDirectory("", &lList);
    // More than 5000 bytes are searched without a result. If that search position outlived the
    // session, the much shorter replies that follow would lie before it and their closing tags
    // would be missed.
    lClient.Feed("<dir>Rights = \"cd-\"" + std::string(5000, ' '));
    lClient.EndSession();
    lClient.BeginSession();
    lClient.Feed(MakeWelcome("Again", "1.10", "ID-2"));
    ASSERT_EQ(lClient.mState, cClient::FTS_IDLE);
    lClient.GetDirectory("", &lList);
    lClient.FeedPieces("<dir>Rights = \"cd-\"" + Entry("late.wav", "File", "1", "---") + "</dir>",
                       {3, 40});
    EXPECT_EQ(lClient.mState, cClient::FTS_IDLE);
    ASSERT_EQ(lList.mFile.size(), 1u);
    EXPECT_EQ(lList.mFile[0].mName, "late.wav");
}

// Dropped bytes are not kept, but there is an end to them: past the discard limit without a
// closing tag the listing fails as a broken reply, and the connection cannot be used again.
TEST(ProtocolReplyLimit, ListingThatNeverClosesFailsAndLeavesTheListEmpty)
{
    cRecordingClient lClient;
    lClient.Connect();
    cClient::cDeviceDirList lList;
    lClient.GetDirectory("Big", &lList);
    std::string lBlock;
    // Whole entries are added until the block has at least 65536 bytes. It holds no closing tag,
    // so feeding it repeatedly makes a listing without an end.
    while (lBlock.size() < 65536)
        lBlock += Entry("file.wav", "File", "1", "---");
    uint64_t lFed = 0;
    // The second condition ends the loop even if the client does not fail, and the checks below
    // then report it.
    while (lClient.mState == cClient::FTS_WAIT_DIR && lFed <= cClient::PROTOCOL_DISCARD_LIMIT)
    {
        lClient.Feed(lBlock);
        lFed += lBlock.size();
        ASSERT_LT(lClient.mReplyBuffer.size(), cClient::PROTOCOL_REPLY_LIMIT);
    }
    // The failure must not come early: at least this many bytes have to be fed before the client
    // gives up.
    EXPECT_GE(lFed, cClient::PROTOCOL_DISCARD_LIMIT);
    EXPECT_EQ(lClient.mState, cClient::FTS_ERROR);
    // The words are those of a refused listing, but here they are in mLastError, because the end
    // was not found and the session is over.
    EXPECT_EQ(lClient.mLastError, "'Big' lists more entries than a device listing can hold; "
                                  "nothing of it was fetched");
    EXPECT_TRUE(lList.mFile.empty());
}

// Other replies cannot be told apart from what follows them: past the limit they end the session.
TEST(ProtocolReplyLimit, OverlongDirRecurseReplyFailsAsBefore)
{
    cRecordingClient lClient;
    lClient.Connect();
    ASSERT_TRUE(lClient.GetDirRecurseInfo("Music"));
    // The reply is complete within this one read, but its closing tag lies past the limit. Unlike
    // an overlong listing it is not read on and dropped; it fails as an overflow and leaves no
    // listing refusal.
    lClient.Feed("<dir_recurse>" + std::string(cClient::PROTOCOL_REPLY_LIMIT, ' ') +
                 "</dir_recurse>");
    EXPECT_EQ(lClient.mState, cClient::FTS_ERROR);
    EXPECT_EQ(lClient.mLastError, "Receive buffer overflow");
    EXPECT_EQ(lClient.mListingRefusal, "");
}

// mKept counts the items left in the list, without the marker where it was taken as one. mLeftOut
// is 0 both for a whole listing and for a cut one whose marker gives no usable number, so
// mIncomplete has to be read first.
struct sOmittedCase
{
    const char* mLabel;
    std::string mEntries;
    size_t mKept;
    bool mIncomplete;
    uint64_t mLeftOut;
};

// A device that had to cut a listing ends it with an entry of its own type saying so.
TEST(ProtocolReplies, OmittedEntryAtTheEndMarksTheListingIncomplete)
{
    const std::string lTwo =
        Entry("a.wav", "File", "1", "---") + Entry("b.wav", "File", "1", "---");
    // The number comes from the start of the marker's name: "14539 more entries not listed" gives
    // 14539. A name without a leading number, or with a negative one, gives 0, but the listing
    // still counts as incomplete.
    const std::vector<sOmittedCase> lCases = {
        {"count given", lTwo + Entry("14539 more entries not listed", "Omitted", "0", "---"), 2,
         true, 14539},
        {"type in any case", lTwo + Entry("7 more", "OMITTED", "0", "---"), 2, true, 7},
        {"no count", lTwo + Entry("some left out", "Omitted", "0", "---"), 2, true, 0},
        {"negative count", lTwo + Entry("-5", "Omitted", "0", "---"), 2, true, 0},
        {"only the marker", Entry("9 more", "Omitted", "0", "---"), 0, true, 9},
        // Anywhere else it is an entry as any other, and the listing is whole.
        {"marker first", Entry("3 more", "Omitted", "0", "---") + lTwo, 3, false, 0},
        {"plain listing", lTwo, 2, false, 0},
    };
    for (const sOmittedCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mLabel);
        cRecordingClient lClient;
        lClient.Connect();
        cClient::cDeviceDirList lList;
        // Values left from an earlier listing. The last two rows expect false and 0, which shows
        // that both fields are reset and not merely set when a marker is found.
        lList.mIncomplete = true;
        lList.mLeftOut = 99;
        lClient.GetDirectory("Music", &lList);
        lClient.Feed("<dir>Rights = \"cd-\"" + lCase.mEntries + "</dir>");
        ASSERT_EQ(lClient.mState, cClient::FTS_IDLE);
        EXPECT_EQ(lList.mFile.size(), lCase.mKept);
        EXPECT_EQ(lList.mIncomplete, lCase.mIncomplete);
        EXPECT_EQ(lList.mLeftOut, lCase.mLeftOut);
        // A listing cut by the device is not a refused one: the entries that did come are kept and
        // no refusal text is set.
        EXPECT_EQ(lClient.mListingRefusal, "");
    }
}
} // namespace
