// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// Checks how the built program answers its command line, and which libraries it is linked to,
// without starting a device. A row of USAGE_CASES holds arguments, the exit code expected and a
// piece of the text expected; cUsageTest hands the arguments to RunCli and looks for that piece in
// the stream the exit code points to. The rows share no state, so their order is free. The link
// test does not run the program but reads its dynamic section with readelf.
struct sUsageCase
{
    std::string mName;
    std::vector<std::string> mArguments;
    int mExit;
    // Found in stdout (for exit 0) or stderr (otherwise).
    std::string mSaid;
};

// The text is matched as a substring, so a row may quote just the telling part of a message. In
// "-lx" the l is a known letter of ls, and the error must name the x alone.
const sUsageCase USAGE_CASES[] = {
    {"help", {"--help"}, 0, "Usage: quillbox-cli [OPTION...] COMMAND"},
    {"help short, after a command", {"ls", "-h"}, 0, "Exit codes:"},
    {"version", {"--version"}, 0, "quillbox-cli " QUILLBOX_VERSION "\n"},
    {"version short", {"-V"}, 0, "quillbox-cli " QUILLBOX_VERSION "\n"},
    {"no command", {}, 1, "no command given"},
    {"unknown command", {"copy", "a"}, 1, "unknown command \"copy\""},
    {"unknown option", {"ls", "--colour"}, 1, "unknown option \"--colour\""},
    {"unknown letter", {"ls", "-lx"}, 1, "unknown option \"-x\""},
    {"get needs a destination", {"get", "/a"}, 1, "get needs more arguments"},
    {"mv takes two", {"mv", "a", "b", "c"}, 1, "too many arguments for mv"},
    {"devices takes none", {"devices", "x"}, 1, "devices takes no arguments"},
    {"long listing of get", {"get", "-l", "/a", "/tmp"}, 1, "-l is not an option of get"},
    {"recursive ls is -R", {"ls", "-r"}, 1, "-r is not an option of ls"},
    {"existing of rm", {"rm", "--existing", "skip", "/a"}, 1, "--existing is not an option of rm"},
    {"host of devices",
     {"devices", "--host", "127.0.0.1"},
     1,
     "--host is not an option of devices"},
    {"host and device", {"ls", "--host", "127.0.0.1", "--device", "X"}, 1, "not both"},
    {"host not IPv4", {"ls", "--host", "device.local"}, 1, "--host takes an IPv4 address"},
    {"port out of range", {"ls", "--host=127.0.0.1:70000"}, 1, "--host takes an IPv4 address"},
    {"existing unknown", {"get", "--existing=merge", "/a", "/tmp"}, 1, "--existing takes ask"},
    {"wait endless", {"devices", "--wait", "1e9"}, 1, "--wait takes a number"},
    {"value missing", {"ls", "--host"}, 1, "--host needs a value"},
    {"library of get",
     {"get", "--library", "/tmp", "/a", "/tmp"},
     1,
     "--library is not an option of get"},
    {"removal of rm",
     {"rm", "--remove-verified", "/a"},
     1,
     "--remove-verified is not an option of rm"},
};

class cUsageTest : public testing::TestWithParam<sUsageCase>
{
};

TEST_P(cUsageTest, ExitAndText)
{
    const sUsageCase& lrCase = GetParam();
    const sCliResult lResult = RunCli(lrCase.mArguments);
    EXPECT_EQ(lResult.mExit, lrCase.mExit) << lResult.mErr;
    const std::string& lrSaid = lrCase.mExit == 0 ? lResult.mOut : lResult.mErr;
    EXPECT_NE(lrSaid.find(lrCase.mSaid), std::string::npos) << lrSaid;
    // A refused command line leaves stdout empty, so a script that reads it gets no half result,
    // and stderr points to the help.
    if (lrCase.mExit == 1)
    {
        EXPECT_EQ(lResult.mOut, "");
        EXPECT_NE(lResult.mErr.find("Try 'quillbox-cli --help'"), std::string::npos);
    }
}

// The test names come from mName, and gtest does not accept two equal names within a suite, so a
// new row needs a name of its own.
INSTANTIATE_TEST_SUITE_P(CliUsage, cUsageTest, testing::ValuesIn(USAGE_CASES),
                         cCaseNameFrom<&sUsageCase::mName>());

// The command line runs where no display is: not one library of the window system may be
// among what the program needs to start.
TEST(CliLinkTest, NeedsNoWindowSystem)
{
    // readelf -d lists the libraries the program itself names as needed, not those that these
    // libraries load in turn.
    const std::string lCommand = std::string("readelf -d '") + QUILLBOX_CLI_PATH + "'";
    FILE* lpPipe = popen(lCommand.c_str(), "r");
    ASSERT_NE(lpPipe, nullptr);
    std::string lDynamic;
    char lBuffer[4096];
    size_t lRead = 0;
    while ((lRead = fread(lBuffer, 1, sizeof(lBuffer), lpPipe)) > 0)
        lDynamic.append(lBuffer, lRead);
    // pclose gives the status of the shell, which is not 0 when readelf is absent or cannot read
    // the program.
    ASSERT_EQ(pclose(lpPipe), 0);
    // These two must be found first: they prove that the listing has content, since the search for
    // forbidden names below would also pass on an empty text.
    EXPECT_NE(lDynamic.find("libQt6Core"), std::string::npos) << lDynamic;
    EXPECT_NE(lDynamic.find("libQt6Network"), std::string::npos) << lDynamic;
    for (const char* lpForbidden : {"libQt6Widgets", "libQt6Gui", "libQt6DBus", "libxcb"})
        EXPECT_EQ(lDynamic.find(lpForbidden), std::string::npos) << lpForbidden;
}
} // namespace
