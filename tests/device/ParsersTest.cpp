// SPDX-License-Identifier: GPL-3.0-or-later
// The device's own readers of paths, commands, versions and options.
#include "DeviceCommand.h"
#include "DeviceOptions.h"
#include "DevicePaths.h"
#include "DeviceReplies.h"

#include <gtest/gtest.h>

// Calls the device's parsers and reply formatters directly, without a process or a socket. The
// command and option parsers fill an object and return an error text, where an empty text means
// success; the path and byte count readers return a bool beside their output. Tables pair inputs
// with expected results, and the loops print the input that failed. The listing test works from
// the count the formatter itself reports, so it needs no knowledge of how many entries fit.
TEST(cDevicePathsTest, OnlyPlainPathsBelowUserAreTaken)
{
    const struct
    {
        const char* mpPath;
        bool mTaken;
        std::vector<std::string> mComponents;
    } lCases[] = {
        {"User", true, {}},
        {"User/", true, {}},
        {"User/Music/a.wav", true, {"Music", "a.wav"}},
        {"User//Music/", true, {"Music"}},
        {"User/Day 2/take 1.wav", true, {"Day 2", "take 1.wav"}},
        {"User/..", false, {}},
        {"User/Music/../../etc", false, {}},
        {"User/./a", false, {}},
        {"/User/a", false, {}},
        {"Users/a", false, {}},
        {"user/a", false, {}},
        {"", false, {}},
    };
    for (const auto& lrCase : lCases)
    {
        // A new vector for each case, so components left from the one before cannot make it pass.
        std::vector<std::string> lComponents;
        EXPECT_EQ(SplitDevicePath(lrCase.mpPath, lComponents), lrCase.mTaken) << lrCase.mpPath;
        // Components are compared for accepted paths only; what a refused path leaves in the
        // vector is not fixed here.
        if (lrCase.mTaken)
        {
            EXPECT_EQ(lComponents, lrCase.mComponents) << lrCase.mpPath;
        }
    }
    std::vector<std::string> lComponents;
    // The explicit length of 8 keeps the zero byte inside the string. Without it the text would
    // end at "User/a", which is a good path.
    EXPECT_FALSE(SplitDevicePath(std::string("User/a\0b", 8), lComponents));
}

TEST(cDeviceCommandTest, CommandsAreReadPairByPair)
{
    cDeviceCommand lCommand;
    ASSERT_EQ(ParseCommand("<cmd upload>Name = \"User/a b.wav\" Length = \"12\"</cmd>", lCommand),
              "");
    EXPECT_EQ(lCommand.mName, "upload");
    std::string lValue;
    ASSERT_TRUE(lCommand.GetValue("Name", lValue));
    EXPECT_EQ(lValue, "User/a b.wav");
    ASSERT_TRUE(lCommand.GetValue("Length", lValue));
    EXPECT_EQ(lValue, "12");
    EXPECT_FALSE(lCommand.GetValue("Path", lValue));

    // Three liberties at once: text before the command is skipped, the spaces around '=' may be
    // missing, and so may the closing tag. Reusing lCommand also shows that the earlier name is
    // replaced.
    ASSERT_EQ(ParseCommand("junk<cmd md>Path=\"User/x\"", lCommand), "");
    EXPECT_EQ(lCommand.mName, "md");
    // In order: a key without value, a value without quotes, a quote never closed, an empty
    // command name, text after the last pair, and no command tag at all.
    for (const char* lpBad :
         {"<cmd dir>Path</cmd>", "<cmd dir>Path = User</cmd>", "<cmd dir>Path = \"User</cmd>",
          "<cmd >Path = \"User\"</cmd>", "<cmd dir>Path = \"User\" x</cmd>", "dir Path"})
        EXPECT_NE(ParseCommand(lpBad, lCommand), "") << lpBad;
}

TEST(cDeviceCommandTest, CommandEndIsFoundInAStream)
{
    // 0 means that the command is not complete yet and more bytes are needed.
    EXPECT_EQ(FindCommandLength("<cmd dir>Path = \"User/\"</cm"), 0u);
    // 9 characters of opening tag, 14 of pair and 6 of closing tag make 29; the start of the next
    // command is not counted.
    EXPECT_EQ(FindCommandLength("<cmd dir>Path = \"User/\"</cmd><cmd"), 29u);
    unsigned long long lCount = 0;
    EXPECT_TRUE(ParseByteCount("268435455", lCount));
    EXPECT_EQ(lCount, 268435455u);
    // Only plain digits are taken, with no sign, exponent or space. The last number would fit into
    // 64 bits, so it is refused for its size and not because the type overflows.
    for (const char* lpBad : {"", "-1", "1e3", " 5", "1234567890123456789"})
        EXPECT_FALSE(ParseByteCount(lpBad, lCount)) << lpBad;
}

TEST(cDeviceRepliesTest, VersionIsReadAsTheClientReadsIt)
{
    const struct
    {
        const char* mpText;
        int mVersion;
    } lCases[] = {{"1.10", 110},  {"1.09", 109}, {"1.1", 110}, {"2", 200},       {"1.105", 111},
                  {"1.104", 110}, {"x", 0},      {"", 0},      {" 1.5beta", 150}};
    // The result is the number times 100, rounded: 1.104 gives 110 and 1.105 gives 111. So "1.1"
    // and "1.10" are equal, text after the number is ignored, and a text without a number gives 0.
    for (const auto& lrCase : lCases)
        EXPECT_EQ(ParseServerVersion(lrCase.mpText), lrCase.mVersion) << lrCase.mpText;
}

// Counts the starts of entries, so the closing "Omitted" entry of a cut listing counts as one too.
int CountEntries(const std::string& zReply)
{
    int lCount = 0;
    for (size_t lAt = zReply.find("<Type = "); lAt != std::string::npos;
         lAt = zReply.find("<Type = ", lAt + 1))
        ++lCount;
    return lCount;
}

// A cut listing says so in its last entry, with the number left out; one that fits does not.
TEST(cDeviceRepliesTest, ListingStaysBelowTheReplyLimitAndEndsWithWhatItLeftOut)
{
    std::vector<cDeviceEntry> lEntries(6000);
    for (size_t lIndex = 0; lIndex < lEntries.size(); ++lIndex)
    {
        // Names of 70 to 73 characters make 6000 entries exceed 400,000 characters. The letters
        // right after the number keep one name from being found inside another, as "take-1" would
        // be in "take-11".
        lEntries[lIndex].mName = "take-" + std::to_string(lIndex) + std::string(60, 'n') + ".wav";
        lEntries[lIndex].mRights = "-d-";
    }
    size_t lLeftOut = 0;
    const std::string lReply = FormatDirReply("cd-", lEntries, false, lLeftOut);
    EXPECT_LT(lReply.size(), DEVICE_REPLY_LIMIT);
    // Must stop the test here: with nothing left out, lKept would be 6000 and lEntries[lKept]
    // below would lie past the end.
    ASSERT_GT(lLeftOut, 0u);
    EXPECT_EQ(lReply.rfind("<dir>Rights = \"cd-\"<Type = ", 0), 0u);
    const std::string lLast = "<Type = \"Omitted\" Date = \"\" Size = \"0\" Rights = \"---\" "
                              "Name = \"" +
                              std::to_string(lLeftOut) + " more entries not listed\"></dir>";
    // Compares the tail of the reply, so nothing may follow the entry that reports the cut.
    EXPECT_EQ(lReply.compare(lReply.size() - lLast.size(), lLast.size(), lLast), 0) << lLast;
    // The extra 1 is the "Omitted" entry: with 100 left out, 5900 real entries and this one make
    // 5901.
    EXPECT_EQ(static_cast<size_t>(CountEntries(lReply)), lEntries.size() - lLeftOut + 1);
    // The entries kept are the first ones, in order.
    const size_t lKept = lEntries.size() - lLeftOut;
    EXPECT_NE(lReply.find(lEntries[lKept - 1].mName), std::string::npos);
    EXPECT_EQ(lReply.find(lEntries[lKept].mName), std::string::npos);

    // Formats just the entries that were kept; they must now come whole, without the closing
    // entry.
    lEntries.resize(lKept);
    const std::string lWhole = FormatDirReply("cd-", lEntries, false, lLeftOut);
    EXPECT_EQ(lLeftOut, 0u);
    EXPECT_EQ(lWhole.find("Omitted"), std::string::npos);
    EXPECT_EQ(static_cast<size_t>(CountEntries(lWhole)), lKept);
}

TEST(cDeviceOptionsTest, OptionsAndTheirMistakes)
{
    cDeviceOptions lOptions;
    // Values may follow as the next argument or after '=', as in "--port=0".
    ASSERT_EQ(ParseDeviceOptions({"--root",   "/srv",
                                  "--port=0", "--read-only",
                                  "",         "--read-only",
                                  "./A/B/",   "--no-delete",
                                  "C",        "--announce",
                                  "lan",      "--announce-interval",
                                  "0.25",     "--close-after-bytes",
                                  "0",        "--slow",
                                  "100",      "--slow-read",
                                  "50",       "--bad-listing"},
                                 lOptions),
              "");
    EXPECT_EQ(lOptions.mRoot, "/srv");
    EXPECT_EQ(lOptions.mPort, 0);
    // A repeated option adds to the list. "./A/B/" is stored as "A/B", while the empty path is
    // accepted and kept as it is.
    EXPECT_EQ(lOptions.mReadOnly, (std::vector<std::string>{"", "A/B"}));
    EXPECT_EQ(lOptions.mNoDelete, (std::vector<std::string>{"C"}));
    EXPECT_EQ(lOptions.mAnnounce, ANNOUNCE_LAN);
    EXPECT_DOUBLE_EQ(lOptions.mAnnounceIntervalSeconds, 0.25);
    // A flag apart from the count is needed because 0 is a valid limit and cannot stand for "not
    // set".
    EXPECT_TRUE(lOptions.mCloseAfterBytes);
    EXPECT_EQ(lOptions.mCloseAfterBytesCount, 0u);
    EXPECT_EQ(lOptions.mSlowBytesPerSecond, 100u);
    EXPECT_EQ(lOptions.mSlowReadBytesPerSecond, 50u);
    EXPECT_TRUE(lOptions.mBadListing);
    EXPECT_FALSE(lOptions.mBadWelcome);

    const std::vector<std::vector<std::string>> lMistakes = {
        {"--port", "1"},
        {"--root", "/srv", "--port", "65536"},
        {"--root", "/srv", "--port"},
        {"--root", "/srv", "--announce", "wifi"},
        {"--root", "/srv", "--announce-interval", "0"},
        {"--root", "/srv", "--read-only", "../up"},
        {"--root", "/srv", "--no-create", "/abs"},
        {"--root", "/srv", "--name", "a:b"},
        {"--root", "/srv", "--name", "say \"hi\""},
        {"--root", "/srv", "--id", "a>b"},
        {"--root", "/srv", "--slow", "0"},
        {"--root", "/srv", "--slow-read", "x"},
        {"--root", "/srv", "--no-welcome=1"},
    };
    // The first list lacks the root; each of the others has a good root and one mistake, so the
    // refusal can come from that alone. 65536 is one above the highest port.
    for (const auto& lrArgs : lMistakes)
    {
        cDeviceOptions lRefused;
        EXPECT_NE(ParseDeviceOptions(lrArgs, lRefused), "") << lrArgs.back();
    }
}

// --version alone shows the program's version; with a value it is the old spelling of
// --server-version, which still works and says so.
TEST(cDeviceOptionsTest, VersionAloneShowsTheProgramsVersionWithAValueSetsTheServers)
{
    struct sCase
    {
        std::vector<std::string> mArgs;
        bool mShowVersion;
        std::string mServerVersion;
        // How many notes the parser should leave: one for the old spelling, none otherwise.
        size_t mNotes;
    };
    const sCase lCases[] = {
        {{"--version"}, true, "1.10", 0},
        {{"--version", "--root", "/srv"}, true, "1.10", 0},
        {{"--root", "/srv", "--server-version", "1.09"}, false, "1.09", 0},
        {{"--root", "/srv", "--server-version=2.0"}, false, "2.0", 0},
        {{"--root", "/srv", "--version", "1.09"}, false, "1.09", 1},
        {{"--root", "/srv", "--version=2.0"}, false, "2.0", 1},
    };
    // "--version" followed by another option counts as having no value, and alone it does not even
    // need a root. The cases without a server version show the default, 1.10.
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mArgs.back());
        cDeviceOptions lOptions;
        ASSERT_EQ(ParseDeviceOptions(lrCase.mArgs, lOptions), "");
        EXPECT_EQ(lOptions.mShowVersion, lrCase.mShowVersion);
        EXPECT_EQ(lOptions.mVersion, lrCase.mServerVersion);
        EXPECT_EQ(lOptions.mNotes.size(), lrCase.mNotes);
    }
    cDeviceOptions lRefused;
    // The old spelling checks its value too, so it cannot bring a '>' into the welcome.
    EXPECT_NE(ParseDeviceOptions({"--root", "/srv", "--version", "a>b"}, lRefused), "");
}
