// SPDX-License-Identifier: GPL-3.0-or-later
// The command line against a device that lies: the same engine, the same refusals, each told on
// stderr as the report's line; nothing written outside the folder given.
#include "CliRun.h"

#include "support/FileHelpers.h"
#include "support/ScriptedDevice.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
using tReply = cScriptedDevice::sReply;

// 21 bytes long, as the Size in the listing says. A change here needs the same change there.
const std::string HOSTILE_CONTENT = "written by the device";
// Three files: one whose name climbs out of the folder, a harmless one, and one with a terminal
// colour sequence in its name.
const char* const HOSTILE_LISTING =
    "<dir>Rights = \"cd-\""
    "<Type = \"File\" Date = \"2026-12-18 10:00:00\" Size = \"21\" Rights = \"cd-\" "
    "Name = \"../escaped.txt\">"
    "<Type = \"File\" Date = \"2026-12-18 10:00:00\" Size = \"21\" Rights = \"cd-\" "
    "Name = \"fine.txt\">"
    "<Type = \"File\" Date = \"2026-12-18 10:00:00\" Size = \"21\" Rights = \"cd-\" "
    "Name = \"red\x1b[31m.txt\">"
    "</dir>";

// Matches from the start and includes the closing bracket, so a longer command that merely begins
// with zpName does not count.
bool IsCommand(const std::string& zCommand, const char* zpName)
{
    return zCommand.rfind(std::string("<cmd ") + zpName + ">", 0) == 0;
}

// Gives the same listing for whatever folder is asked for and the same content for whatever file.
// Other commands get an empty reply.
tReply Serve(const std::string& zCommand)
{
    if (IsCommand(zCommand, "dir"))
        return {HOSTILE_LISTING};
    if (IsCommand(zCommand, "download"))
        return {cScriptedDevice::FormatLength(static_cast<uint32_t>(HOSTILE_CONTENT.size())) +
                HOSTILE_CONTENT};
    return {};
}

TEST(CliHostileTest, UnsafeNamesAreRefusedAndShownVisibly)
{
    cScriptedDevice lDevice(Serve);
    ASSERT_NE(lDevice.GetPort(), 0);
    const std::string lHost =
        std::string(cScriptedDevice::GetAddress()) + ":" + std::to_string(lDevice.GetPort());
    // The download goes into a folder inside this one, so "../escaped.txt" would land here, where
    // the test can see it.
    const std::string lWorld = MakeScratchFolder("world");
    const std::string lLocal = lWorld + "/into";
    WriteTestFile(lWorld + "/keep", "");
    const sCliResult lListed = RunCli({"--host", lHost, "ls"});
    EXPECT_EQ(lListed.mExit, 0) << lListed.mErr;
    // The raw escape byte must not reach the terminal, or the device could control what it shows.
    EXPECT_EQ(lListed.mOut.find('\x1b'), std::string::npos) << lListed.mOut;
    EXPECT_NE(lListed.mOut.find("fine.txt"), std::string::npos) << lListed.mOut;

    ASSERT_EQ(mkdir(lLocal.c_str(), 0755), 0);
    const sCliResult lGot = RunCli({"--host", lHost, "get", "-r", "/", lLocal});
    // Refused names make the run end with 3, yet fine.txt must still arrive.
    EXPECT_EQ(lGot.mExit, 3) << lGot.mErr;
    EXPECT_NE(lGot.mErr.find("escaped.txt"), std::string::npos) << lGot.mErr;
    EXPECT_EQ(lGot.mErr.find('\x1b'), std::string::npos) << lGot.mErr;
    EXPECT_EQ(ReadTestFile(lLocal + "/fine.txt"), HOSTILE_CONTENT);
    EXPECT_FALSE(PathExists(lWorld + "/escaped.txt"));
    // The full list also catches a file that escaped under another name.
    EXPECT_EQ(ListFolder(lWorld), (std::vector<std::string>{"into", "keep"}));
}
} // namespace
