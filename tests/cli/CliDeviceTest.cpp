// SPDX-License-Identifier: GPL-3.0-or-later
// The built quillbox-cli against the substitute device: what reaches the disk on both sides,
// the exit codes, the dry runs (the device's log shows what it was sent), the answers to an
// existing item, faults and Ctrl+C.
#include "CliRun.h"

#include "../core/audio/SoundFixtures.h"
#include "local/AppFolders.h"
#include "settings/Settings.h"
#include "support/CaseNames.h"
#include "support/DeviceProcess.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
using tLines = std::vector<std::string>;

// What a command sends that changes something on the device, as the device logs it.
const char* const CHANGING_COMMANDS[] = {"quillbox-device: md ", "quillbox-device: del ",
                                         "quillbox-device: rename ", "quillbox-device: upload "};

// Works on its own copy, so the caller's list keeps its order. Used where a test checks which
// lines a listing holds but not the order they came in.
tLines Sorted(tLines zLines)
{
    std::sort(zLines.begin(), zLines.end());
    return zLines;
}

// Every line of stdout as a JSON object of the schema; a line that is none fails the test.
std::vector<QJsonObject> ParseJsonLines(const std::string& zOut)
{
    // The complete list of types a line may carry. A type that is missing here fails the tests
    // that parse such a line, so a new one has to be added.
    static const tLines TYPES = {"device", "entry", "plan", "progress", "item", "summary", "error"};
    std::vector<QJsonObject> lObjects;
    for (const std::string& lLine : SplitLines(zOut))
    {
        QJsonParseError lError{};
        const QJsonDocument lDocument =
            QJsonDocument::fromJson(QByteArray::fromStdString(lLine), &lError);
        // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function returning
        // void. A line that is no object goes on as an empty one: its schema then reads 0 and its
        // type is empty, so the checks below fail as well and all of them print the line.
        EXPECT_TRUE(lDocument.isObject()) << lLine;
        const QJsonObject lObject = lDocument.object();
        EXPECT_EQ(lObject.value("schema").toInt(), 1) << lLine;
        const std::string lType = lObject.value("type").toString().toStdString();
        EXPECT_NE(std::find(TYPES.begin(), TYPES.end(), lType), TYPES.end()) << lLine;
        lObjects.push_back(lObject);
    }
    return lObjects;
}

// Picks the objects of one type and keeps their order. An object without a type reads as an empty
// string and is left out.
std::vector<QJsonObject> OfType(const std::vector<QJsonObject>& zrObjects, const char* zpType)
{
    std::vector<QJsonObject> lOfType;
    for (const QJsonObject& lrObject : zrObjects)
        if (lrObject.value("type").toString() == zpType)
            lOfType.push_back(lrObject);
    return lOfType;
}

// Serves a small scratch tree from a substitute device and runs the command line against it. The
// file sizes matter to several tests: A/x.txt has 2 bytes, A/B/y.bin 1000 and top.txt 16. The exit
// codes expected here are 0 for success, 2 when no device could be used, 3 when something was
// refused or failed, and 130 after Ctrl+C or a quit.
class cCliDeviceTest : public testing::Test
{
  protected:
    // Makes the files but does not start the device, as some tests first add files or need options
    // of their own for the start.
    void SetUp() override
    {
        mRoot = MakeScratchFolder("device");
        mLocal = MakeScratchFolder("local");
        // The log has a folder to itself. Inside mRoot or mLocal it would turn up in the snapshots
        // and listings the tests compare.
        mLogPath = MakeScratchFolder("log") + "/device.log";
        // The outer folder comes first, as mkdir() makes one level at a time.
        mkdir((mRoot + "/A").c_str(), 0755);
        mkdir((mRoot + "/A/B").c_str(), 0755);
        WriteTestFile(mRoot + "/A/x.txt", "hi");
        WriteTestFile(mRoot + "/A/B/y.bin", std::string(1000, '\x7f'));
        WriteTestFile(mRoot + "/top.txt", "top of the tree\n");
    }

    // zExtra goes to the device as further options, for example {"--read-only", "A"}.
    void StartDevice(const tLines& zExtra = {})
    {
        mDevice.SetLogFile(mLogPath);
        ASSERT_TRUE(mDevice.Start(mRoot, zExtra));
    }

    // Gives "address:port" as --host takes it. The tests ask for it once the device has been
    // started, as the port is that of the running one.
    std::string GetHost() const
    {
        return mDevice.GetAddress() + ":" + std::to_string(mDevice.GetPort());
    }

    // The command with --host of the running device.
    sCliResult Run(tLines zArguments,
                   const std::function<void(pid_t, const sCliResult&)>& zWhileRunning = nullptr)
    {
        // --host goes in front of the command name, where the options common to all commands
        // stand. zArguments is a copy, so a caller may use its own list again.
        zArguments.insert(zArguments.begin(), {"--host", GetHost()});
        return RunCli(zArguments, zWhileRunning);
    }

    // Searches the whole log for one of CHANGING_COMMANDS, so it covers all runs since the start
    // and not just the last. An empty log gives false too, which is why the dry-run test also
    // looks for a "dir" line.
    bool DeviceWasChanged() const
    {
        const std::string lLog = ReadTestFile(mLogPath);
        return std::any_of(std::begin(CHANGING_COMMANDS), std::end(CHANGING_COMMANDS),
                           [&lLog](const char* zpCommand)
                           { return lLog.find(zpCommand) != std::string::npos; });
    }

    // The folder the device serves as its "/". Tests read and write it directly to see the
    // device's side without going through the protocol.
    std::string mRoot;
    // Where downloads go. It starts out empty, so whatever a test finds in it was put there by the
    // test itself or by the command.
    std::string mLocal;
    std::string mLogPath;
    cDeviceProcess mDevice;
};

TEST_F(cCliDeviceTest, ListsFoldersTreesAndSizes)
{
    StartDevice();
    const sCliResult lTop = Run({"ls"});
    EXPECT_EQ(lTop.mExit, 0) << lTop.mErr;
    // Without a path the device's top folder is listed. Folders end in a slash, files do not.
    EXPECT_EQ(Sorted(SplitLines(lTop.mOut)), (tLines{"A/", "top.txt"}));

    const sCliResult lTree = Run({"ls", "-R", "/"});
    EXPECT_EQ(lTree.mExit, 0) << lTree.mErr;
    // With -R the paths are relative to the folder listed, and folders appear as entries of their
    // own beside the files in them.
    EXPECT_EQ(Sorted(SplitLines(lTree.mOut)),
              (tLines{"A/", "A/B/", "A/B/y.bin", "A/x.txt", "top.txt"}));

    const sCliResult lLong = Run({"ls", "-l", "/A/x.txt"});
    EXPECT_EQ(lLong.mExit, 0) << lLong.mErr;
    // rfind() from position 0 can match only at the start, so this asks whether the line begins
    // with "-", the size 2 and a tab.
    EXPECT_EQ(lLong.mOut.rfind("-\t2\t", 0), 0u) << lLong.mOut;
    EXPECT_NE(lLong.mOut.find("\tx.txt\n"), std::string::npos) << lLong.mOut;

    const sCliResult lSize = Run({"du", "/A"});
    EXPECT_EQ(lSize.mExit, 0) << lSize.mErr;
    // 2 bytes of x.txt and 1000 of y.bin make 1002, in 2 files. The folder B is not counted.
    EXPECT_EQ(lSize.mOut, "1002\t2\t/A\n");

    const sCliResult lJson = Run({"--json", "ls", "-R", "-l", "A"});
    EXPECT_EQ(lJson.mExit, 0) << lJson.mErr;
    const std::vector<QJsonObject> lEntries = OfType(ParseJsonLines(lJson.mOut), "entry");
    // The three are B, B/y.bin and x.txt; A itself gets no entry.
    ASSERT_EQ(lEntries.size(), 3u) << lJson.mOut;
    // Reads as "if this is B/y.bin, its size is 1000"; the other entries pass whatever their size.
    for (const QJsonObject& lrEntry : lEntries)
        EXPECT_TRUE(lrEntry.value("path").toString() != "B/y.bin" ||
                    lrEntry.value("size").toInt() == 1000);

    const sCliResult lMissing = Run({"ls", "/nowhere"});
    EXPECT_EQ(lMissing.mExit, 3);
    EXPECT_NE(lMissing.mErr.find("/nowhere - no such file or folder"), std::string::npos)
        << lMissing.mErr;
    // Looks back over all runs above, the failed one included: listing and adding up sizes must
    // not change the device.
    EXPECT_FALSE(DeviceWasChanged());
}

TEST_F(cCliDeviceTest, GetsATreeByteForByte)
{
    StartDevice();
    const sCliResult lResult = Run({"--json", "--progress", "get", "-r", "/A", "/top.txt", mLocal});
    EXPECT_EQ(lResult.mExit, 0) << lResult.mErr;
    // Compares the trees as a whole, so a file too many under A fails as much as one missing or
    // differing.
    EXPECT_EQ(SnapshotTree(mLocal + "/A"), SnapshotTree(mRoot + "/A"));
    EXPECT_EQ(ReadTestFile(mLocal + "/top.txt"), ReadTestFile(mRoot + "/top.txt"));
    const std::vector<QJsonObject> lObjects = ParseJsonLines(lResult.mOut);
    // One item for each file: x.txt, y.bin and top.txt. The folders A and B get none.
    EXPECT_EQ(OfType(lObjects, "item").size(), 3u) << lResult.mOut;
    EXPECT_FALSE(OfType(lObjects, "progress").empty()) << lResult.mOut;
    const std::vector<QJsonObject> lSummary = OfType(lObjects, "summary");
    ASSERT_EQ(lSummary.size(), 1u) << lResult.mOut;
    EXPECT_EQ(lSummary[0].value("done").toInt(), 3);
    // 2 + 1000 + 16 bytes.
    EXPECT_EQ(lSummary[0].value("bytes").toInt(), 1018);
    EXPECT_EQ(lSummary[0].value("exit").toInt(), 0);

    // A folder is taken only with -r.
    const sCliResult lNoR = Run({"get", "/A", MakeScratchFolder("nor")});
    // Refusing the folder counts as a failed item (3), not as a missing device (2).
    EXPECT_EQ(lNoR.mExit, 3);
    EXPECT_NE(lNoR.mErr.find("/A - a folder; give -r"), std::string::npos) << lNoR.mErr;
}

TEST_F(cCliDeviceTest, PutsATreeWithAudioConverted)
{
    StartDevice();
    // The last part of this path names the folder made on the device: "Takes" put into "/" becomes
    // /Takes.
    const std::string lSource = MakeScratchFolder("source") + "/Takes";
    mkdir(lSource.c_str(), 0755);
    mkdir((lSource + "/day1").c_str(), 0755);
    WriteTestFile(lSource + "/notes.txt", "levels were fine\n");
    WriteTestFile(lSource + "/day1/raw.bin", std::string(70000, '\x01'));
    // The one file here that is sound. The text and the raw file beside it must arrive unchanged,
    // while this one is converted on the way.
    ASSERT_TRUE(WriteShortSound(lSource + "/day1/take.aiff", SF_FORMAT_AIFF, 512));

    const sCliResult lResult = Run({"--json", "put", "-r", lSource, "/"});
    EXPECT_EQ(lResult.mExit, 0) << lResult.mErr;
    EXPECT_EQ(ReadTestFile(mRoot + "/Takes/notes.txt"), ReadTestFile(lSource + "/notes.txt"));
    EXPECT_EQ(ReadTestFile(mRoot + "/Takes/day1/raw.bin"), ReadTestFile(lSource + "/day1/raw.bin"));
    sSoundContent lSent;
    // The converted file is looked for under a new ending: take.aiff arrives as take.wav. Should
    // it be absent, the folder's listing is printed to show what came instead.
    ASSERT_TRUE(ReadSound(mRoot + "/Takes/day1/take.wav", lSent))
        << testing::PrintToString(ListFolder(mRoot + "/Takes/day1"));
    // The container becomes WAV with 16-bit samples, while the 512 frames written above must all
    // still be there.
    EXPECT_EQ(lSent.mInfo.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(lSent.mInfo.frames, 512);
    const std::vector<QJsonObject> lItems = OfType(ParseJsonLines(lResult.mOut), "item");
    // One converted item is enough, as the other two files are plain copies with another outcome.
    EXPECT_TRUE(std::any_of(lItems.begin(), lItems.end(),
                            [](const QJsonObject& zrItem)
                            { return zrItem.value("outcome").toString() == "converted"; }))
        << lResult.mOut;
}

struct sDryRunCase
{
    // Becomes part of the test's name, so it has to differ from case to case: gtest does not
    // accept two parameter names that are the same.
    std::string mName;
    // The command after --dry-run. The words LOCAL and SOURCE stand for paths known only while the
    // test runs, since the cases are built before the scratch folders exist.
    tLines mArguments;
    // Found among the plan lines.
    std::string mPlanned;
};

// Joins the device fixture with a parameter, so the cases share SetUp() and Run() with the plain
// tests.
class cCliDryRunTest : public cCliDeviceTest, public testing::WithParamInterface<sDryRunCase>
{
};

TEST_P(cCliDryRunTest, PlansWithListingsOnly)
{
    StartDevice();
    const std::string lSource = MakeScratchFolder("source");
    WriteTestFile(lSource + "/new.txt", "new");
    // Taken before the run, to be compared with the tree afterwards.
    const tTreeSnapshot lDeviceBefore = SnapshotTree(mRoot);
    tLines lArguments{"--dry-run"};
    // An argument is replaced only if it is the whole word: LOCAL becomes mLocal, SOURCE the path
    // of new.txt, and the rest goes through as it is.
    for (const std::string& lrArgument : GetParam().mArguments)
        lArguments.push_back(lrArgument == "LOCAL"    ? mLocal
                             : lrArgument == "SOURCE" ? lSource + "/new.txt"
                                                      : lrArgument);
    const sCliResult lResult = Run(lArguments);
    EXPECT_EQ(lResult.mExit, 0) << lResult.mErr;
    EXPECT_NE(lResult.mOut.find(GetParam().mPlanned), std::string::npos) << lResult.mOut;
    EXPECT_EQ(SnapshotTree(mRoot), lDeviceBefore);
    EXPECT_TRUE(ListFolder(mLocal).empty());
    // The unchanged tree alone would not do: a command that was sent but refused would leave it
    // the same. The log shows that none was sent.
    EXPECT_FALSE(DeviceWasChanged()) << ReadTestFile(mLogPath);
    // Shows that the device was asked for a listing and that the log was written, without which
    // the check above would prove nothing.
    EXPECT_NE(ReadTestFile(mLogPath).find("quillbox-device: dir "), std::string::npos);
}

// The get and rm cases name /A but look for /A/B/y.bin, so the plan has to go down into
// subfolders. The mv case expects the new name just as it was given, without a folder.
INSTANTIATE_TEST_SUITE_P(
    CliDryRun, cCliDryRunTest,
    testing::Values(sDryRunCase{"get", {"get", "-r", "/A", "LOCAL"}, "get\t/A/B/y.bin\t"},
                    sDryRunCase{"put", {"put", "SOURCE", "/A"}, "/A/new.txt"},
                    sDryRunCase{"rm", {"rm", "-r", "/A"}, "rm\t/A/B/y.bin"},
                    sDryRunCase{"mkdir", {"mkdir", "/A/C"}, "mkdir\t/A/C"},
                    sDryRunCase{
                        "mv", {"mv", "/top.txt", "bottom.txt"}, "mv\t/top.txt\tbottom.txt"}),
    cCaseNameFrom<&sDryRunCase::mName>());

struct sExistingCase
{
    // Shown as the case's name, and so different in each one.
    std::string mName;
    // Empty: --existing not given.
    std::string mExisting;
    // Expected exit code: 3 if the file was left for want of an answer, 0 if --existing settled
    // it, even when that meant keeping the local file.
    int mExit;
    // What the local file holds afterwards.
    std::string mKept;
    // The files in the local folder afterwards.
    tLines mFiles;
};

// Runs one download onto an existing local file once for each answer, with a fresh device and
// fresh folders each time.
class cCliExistingTest : public cCliDeviceTest, public testing::WithParamInterface<sExistingCase>
{
};

TEST_P(cCliExistingTest, AnswersAsTold)
{
    StartDevice();
    const sExistingCase& lrCase = GetParam();
    // 4 bytes against the device's 16, so the two copies differ and the text tells which one was
    // kept.
    WriteTestFile(mLocal + "/top.txt", "mine");
    tLines lArguments{"get", "/top.txt", mLocal};
    // The option and its value go in front of "get". An empty mExisting adds nothing, as an empty
    // value would not be the same as leaving the option out.
    if (!lrCase.mExisting.empty())
        lArguments.insert(lArguments.begin(), {"--existing", lrCase.mExisting});
    const sCliResult lResult = Run(lArguments);
    EXPECT_EQ(lResult.mExit, lrCase.mExit) << lResult.mErr;
    EXPECT_EQ(ReadTestFile(mLocal + "/top.txt"), lrCase.mKept);
    // Compares the names in order and catches leftovers, such as a partial file, as well as a
    // missing copy.
    EXPECT_EQ(ListFolder(mLocal), lrCase.mFiles);
    if (lrCase.mExisting.empty())
    {
        EXPECT_NE(lResult.mErr.find("top.txt - exists already; --existing not given"),
                  std::string::npos)
            << lResult.mErr;
    }
}

// With skip-identical the file is replaced, because the two copies differ. With rename the local
// file stays and the new one becomes "top (2).txt", which is listed first because a space sorts
// before a dot.
INSTANTIATE_TEST_SUITE_P(
    CliExisting, cCliExistingTest,
    testing::Values(
        sExistingCase{"not given", "", 3, "mine", {"top.txt"}},
        sExistingCase{"skip", "skip", 0, "mine", {"top.txt"}},
        sExistingCase{
            "skip identical, differs", "skip-identical", 0, "top of the tree\n", {"top.txt"}},
        sExistingCase{"replace", "replace", 0, "top of the tree\n", {"top.txt"}},
        sExistingCase{"rename", "rename", 0, "mine", {"top (2).txt", "top.txt"}}),
    cCaseNameFrom<&sExistingCase::mName>());

// On a terminal the existing file is asked about, and the progress line is drawn.
TEST_F(cCliDeviceTest, AsksOnATerminal)
{
    WriteTestFile(mRoot + "/second.txt", "2");
    StartDevice();
    WriteTestFile(mLocal + "/top.txt", "mine");
    // Carries --host itself, as RunCliOnTerminal() is called directly and not through Run(). The
    // same list serves both runs.
    const tLines lArguments{"--host", GetHost(), "get", "/top.txt", "/second.txt", mLocal};
    // Only top.txt exists locally at this point, so one "y" is all the answer needed; second.txt
    // is new and comes without a question.
    const sCliResult lReplaced = RunCliOnTerminal(lArguments, "[q]uit: ", "y\n");
    EXPECT_EQ(lReplaced.mExit, 0) << lReplaced.mOut;
    // The question gives the size of the local file, 4 bytes for "mine", and not the 16 of the
    // device's.
    EXPECT_NE(lReplaced.mOut.find("'top.txt' (4 bytes"), std::string::npos) << lReplaced.mOut;
    // The carriage return in front shows that the progress line is drawn over itself and not added
    // as a new line.
    EXPECT_NE(lReplaced.mOut.find("\rFile 2 of 2"), std::string::npos) << lReplaced.mOut;
    EXPECT_EQ(ReadTestFile(mLocal + "/top.txt"), "top of the tree\n");
    EXPECT_EQ(ReadTestFile(mLocal + "/second.txt"), "2");

    // Puts back what the first run replaced, so that the quit below has something to leave
    // untouched.
    WriteTestFile(mLocal + "/top.txt", "mine");
    const sCliResult lQuit = RunCliOnTerminal(lArguments, "[q]uit: ", "q\n");
    // Quitting at the question ends with the same code as Ctrl+C.
    EXPECT_EQ(lQuit.mExit, 130) << lQuit.mOut;
    EXPECT_EQ(ReadTestFile(mLocal + "/top.txt"), "mine");
}

// Uploads the same file three times. The order counts: the first two runs must leave the device's
// copy alone, and only the last replaces it.
TEST_F(cCliDeviceTest, UploadOverAnExistingFileIsRefusedWithoutAnAnswer)
{
    StartDevice();
    const std::string lSource = MakeScratchFolder("source");
    WriteTestFile(lSource + "/top.txt", "other");
    const sCliResult lRefused = Run({"put", lSource + "/top.txt", "/"});
    EXPECT_EQ(lRefused.mExit, 3);
    EXPECT_NE(lRefused.mErr.find("exists already; --existing not given"), std::string::npos)
        << lRefused.mErr;
    EXPECT_EQ(ReadTestFile(mRoot + "/top.txt"), "top of the tree\n");
    // Here the value is joined with an equals sign, where the download cases give it as a separate
    // argument; both forms have to work. Keeping the device's copy is no failure, so it is told on
    // stdout with exit code 0.
    const sCliResult lKept = Run({"--existing=skip", "put", lSource + "/top.txt", "/"});
    EXPECT_EQ(lKept.mExit, 0) << lKept.mErr;
    EXPECT_NE(lKept.mOut.find("top.txt - the device's copy was kept"), std::string::npos)
        << lKept.mOut;
    EXPECT_EQ(ReadTestFile(mRoot + "/top.txt"), "top of the tree\n");
    const sCliResult lReplaced = Run({"--existing=replace", "put", lSource + "/top.txt", "/"});
    EXPECT_EQ(lReplaced.mExit, 0) << lReplaced.mErr;
    EXPECT_EQ(ReadTestFile(mRoot + "/top.txt"), "other");
}

TEST_F(cCliDeviceTest, RefusedUploadEndsWithThree)
{
    // Makes the folder A refuse changes, so the refusal comes from the device and not from a check
    // of the local file.
    StartDevice({"--read-only", "A"});
    const std::string lSource = MakeScratchFolder("source");
    WriteTestFile(lSource + "/new.txt", "new");
    const sCliResult lResult = Run({"put", lSource + "/new.txt", "/A"});
    EXPECT_EQ(lResult.mExit, 3);
    EXPECT_NE(lResult.mErr.find("read only"), std::string::npos) << lResult.mErr;
    EXPECT_FALSE(PathExists(mRoot + "/A/new.txt"));
}

// The steps build on each other: bottom.txt comes from the move and is removed at the end together
// with /A.
TEST_F(cCliDeviceTest, EditsTheDevice)
{
    StartDevice();
    EXPECT_EQ(Run({"mkdir", "/A/C"}).mExit, 0);
    EXPECT_TRUE(PathExists(mRoot + "/A/C"));
    EXPECT_EQ(Run({"mv", "/top.txt", "bottom.txt"}).mExit, 0);
    EXPECT_EQ(ReadTestFile(mRoot + "/bottom.txt"), "top of the tree\n");
    // Without -r a folder is refused as a whole, so the files in it must still be there.
    const sCliResult lNoR = Run({"rm", "/A"});
    EXPECT_EQ(lNoR.mExit, 3);
    EXPECT_TRUE(PathExists(mRoot + "/A/x.txt"));
    const sCliResult lRemoved = Run({"--json", "rm", "-r", "/A", "/bottom.txt"});
    EXPECT_EQ(lRemoved.mExit, 0) << lRemoved.mErr;
    // /A and bottom.txt were all that was left, so the device's top folder ends up empty.
    EXPECT_EQ(ListFolder(mRoot), tLines{});
    const std::vector<QJsonObject> lSummary = OfType(ParseJsonLines(lRemoved.mOut), "summary");
    ASSERT_EQ(lSummary.size(), 1u);
    // A lower bound: the two paths given must count, while the items inside /A may be counted as
    // well.
    EXPECT_GE(lSummary[0].value("done").toInt(), 2);
}

TEST_F(cCliDeviceTest, NoDeviceAtTheAddressEndsWithTwo)
{
    StartDevice();
    // Has to be read while the device runs. After Stop() the address is one where nobody listens
    // any more.
    const std::string lHost = GetHost();
    mDevice.Stop();
    const sCliResult lResult = RunCli({"--host", lHost, "ls"});
    EXPECT_EQ(lResult.mExit, 2);
    EXPECT_FALSE(lResult.mErr.empty());
    const sCliResult lJson = RunCli({"--json", "--host", lHost, "get", "/a", mLocal});
    EXPECT_EQ(lJson.mExit, 2);
    const std::vector<QJsonObject> lObjects = ParseJsonLines(lJson.mOut);
    // With --json a failed connection still gives a complete answer: one error and a closing
    // summary that repeats the exit code.
    EXPECT_EQ(OfType(lObjects, "error").size(), 1u) << lJson.mOut;
    ASSERT_EQ(OfType(lObjects, "summary").size(), 1u) << lJson.mOut;
    EXPECT_EQ(OfType(lObjects, "summary")[0].value("exit").toInt(), 2);
}

TEST_F(cCliDeviceTest, CutConnectionIsTold)
{
    // The limit lies between the two files used: y.bin with 1000 bytes cannot get through, top.txt
    // with 16 can.
    StartDevice({"--close-after-bytes", "500"});
    // Nothing came: no device to speak of.
    const sCliResult lNothing = Run({"get", "/A/B/y.bin", mLocal});
    EXPECT_EQ(lNothing.mExit, 2) << lNothing.mErr;
    EXPECT_FALSE(lNothing.mErr.empty());
    // The part of y.bin that did arrive must not stay behind under its own name or a temporary
    // one.
    EXPECT_TRUE(ListFolder(mLocal).empty()) << testing::PrintToString(ListFolder(mLocal));
    // One file came before the cut: the other is named as failed.
    const sCliResult lSome = Run({"get", "/top.txt", "/A/B/y.bin", mLocal});
    // The same cut ends with 3 here instead of 2, because top.txt had arrived and the device was
    // evidently there.
    EXPECT_EQ(lSome.mExit, 3) << lSome.mErr;
    EXPECT_NE(lSome.mErr.find("y.bin"), std::string::npos) << lSome.mErr;
    EXPECT_EQ(ListFolder(mLocal), tLines{"top.txt"});
}

TEST_F(cCliDeviceTest, InterruptStopsMidFileAndLeavesNothing)
{
    // Long enough, together with --slow, for the signal to arrive while the file is still on its
    // way.
    WriteTestFile(mRoot + "/long.bin", std::string(400000, 'L'));
    StartDevice({"--slow", "40000"});
    // The function below may be called many times during the run; this lets the signal go out once
    // and tells afterwards whether it went out at all.
    bool lSent = false;
    const sCliResult lResult = Run({"get", "/long.bin", mLocal},
                                   [&](pid_t zPid, const sCliResult&)
                                   {
                                       // Something in the empty target folder means that the
                                       // download has begun. A signal sent earlier would test an
                                       // interrupted connection and not an interrupted file.
                                       if (!lSent && !ListFolder(mLocal).empty())
                                       {
                                           kill(zPid, SIGINT);
                                           lSent = true;
                                       }
                                   });
    // Without a signal sent the checks below would say nothing about an interrupt.
    ASSERT_TRUE(lSent) << "no temporary file appeared";
    EXPECT_EQ(lResult.mExit, 130) << lResult.mErr;
    EXPECT_TRUE(ListFolder(mLocal).empty()) << testing::PrintToString(ListFolder(mLocal));
    mDevice.Stop();
    EXPECT_NE(ReadTestFile(mLogPath).find("connection closed"), std::string::npos)
        << ReadTestFile(mLogPath);
}

// A run reads the window's settings where they would be, and makes no folder to find them.
TEST_F(cCliDeviceTest, MakesNoSettingsFolder)
{
    // No device is named and none was stored, so the run has to end with 2.
    const sCliResult lResult = RunCli({"ls"});
    EXPECT_EQ(lResult.mExit, 2) << lResult.mErr;
    struct stat lInfo;
    // stat() gives 0 for a path that exists, so any other value means that the folder was not
    // made.
    EXPECT_NE(stat(FindAppDocumentsFolder().c_str(), &lInfo), 0) << FindAppDocumentsFolder();
}

// Neither --host nor --device: the device the window used last, read from its settings.
TEST_F(cCliDeviceTest, UsesTheWindowsLastDevice)
{
    mDevice.SetLogFile(mLogPath);
    // The port is given outright, because the settings below store just the address and the
    // command is given no port either.
    ASSERT_TRUE(mDevice.Start(mRoot, {"--listen", "127.0.0.83", "--port", "10240"}));
    const std::string lSettingsPath = GetAppDocumentsFolder() + "/Settings.xml";
    {
        // The block ends the life of lSettings before the file is read and the command runs.
        cSettings lSettings(lSettingsPath);
        lSettings.mRecentDeviceIP = "127.0.0.83";
        ASSERT_TRUE(lSettings.Save());
    }
    // Kept for comparison: the run may read the window's settings but must leave them exactly as
    // they were.
    const std::string lWritten = ReadTestFile(lSettingsPath);
    const sCliResult lResult = RunCli({"ls"});
    EXPECT_EQ(lResult.mExit, 0) << lResult.mErr;
    EXPECT_EQ(Sorted(SplitLines(lResult.mOut)), (tLines{"A/", "top.txt"}));
    EXPECT_EQ(ReadTestFile(lSettingsPath), lWritten);
}
} // namespace
