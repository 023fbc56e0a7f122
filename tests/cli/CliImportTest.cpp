// SPDX-License-Identifier: GPL-3.0-or-later
// quillbox-cli import against the substitute device: what reaches the library and the
// records, what the device is sent (its log), a kill at any moment, the proven removal.
#include "CliRun.h"

#include "records/ImportRecords.h"
#include "support/CaseNames.h"
#include "support/DeviceProcess.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
using tLines = std::vector<std::string>;

// As the substitute device names itself by default.
const char* const DEVICE_ID = "QBX-0001";
const char* const DEVICE_FOLDER = "/Quillbox Test Device";
const char* const DOWNLOAD_LOG = "quillbox-device: download User/";

// The device paths downloaded since the log held zFrom characters.
tLines DownloadsIn(const std::string& zLog, size_t zFrom = 0)
{
    tLines lPaths;
    for (const std::string& lLine : SplitLines(zLog.substr(zFrom)))
        if (lLine.rfind(DOWNLOAD_LOG, 0) == 0)
        {
            const size_t lStart = strlen(DOWNLOAD_LOG);
            lPaths.push_back(lLine.substr(lStart, lLine.rfind(':') - lStart));
        }
    return lPaths;
}

class cCliImportTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        mRoot = MakeScratchFolder("device");
        mLibrary = MakeScratchFolder("library") + "/Library";
        mLogPath = MakeScratchFolder("log") + "/device.log";
        for (const char* lpFolder : {"/A", "/B"})
            mkdir((mRoot + lpFolder).c_str(), 0755);
        // Two takes of equal size: only the records tell them apart.
        WriteTestFile(mRoot + "/A/take001.wav", std::string(3000, '1'));
        WriteTestFile(mRoot + "/A/take002.wav", std::string(3000, '2'));
        WriteTestFile(mRoot + "/B/take003.wav", std::string(5000, '3'));
    }

    void StartDevice(const tLines& zExtra = {})
    {
        mDevice.SetLogFile(mLogPath);
        ASSERT_TRUE(mDevice.Start(mRoot, zExtra));
    }

    sCliResult Run(tLines zArguments,
                   const std::function<void(pid_t, const sCliResult&)>& zWhileRunning = nullptr)
    {
        zArguments.insert(zArguments.begin(),
                          {"--host", mDevice.GetAddress() + ":" + std::to_string(mDevice.GetPort()),
                           "import", "--library", mLibrary});
        return RunCli(zArguments, zWhileRunning);
    }

    std::string Log() const { return ReadTestFile(mLogPath); }
    std::string InLibrary(const std::string& zDevicePath) const
    {
        return mLibrary + DEVICE_FOLDER + "/" + zDevicePath;
    }

    // Every device file as the import keys it, from the device's listing now.
    std::vector<sRecordKey> ListKeys()
    {
        const sCliResult lListing =
            RunCli({"--host", mDevice.GetAddress() + ":" + std::to_string(mDevice.GetPort()),
                    "--json", "ls", "-R", "-l", "/"});
        EXPECT_EQ(lListing.mExit, 0) << lListing.mErr;
        std::vector<sRecordKey> lKeys;
        for (const std::string& lLine : SplitLines(lListing.mOut))
        {
            const QJsonObject lEntry =
                QJsonDocument::fromJson(QByteArray::fromStdString(lLine)).object();
            if (lEntry.value("kind").toString() == "file")
                lKeys.push_back({DEVICE_ID, lEntry.value("path").toString().toStdString(),
                                 lEntry.value("size").toInteger(),
                                 lEntry.value("date").toString().toStdString()});
        }
        return lKeys;
    }

    // The device paths the records hold of the files listed now; each record must name a
    // local file that stands complete: its size, and the digest recorded.
    tLines RecordedPaths()
    {
        cImportRecords lRecords;
        EXPECT_EQ(lRecords.Open(cImportRecords::GetDefaultPath()), "");
        tLines lPaths;
        for (const sRecordKey& lrKey : ListKeys())
        {
            std::optional<sImportRecord> lRecord;
            EXPECT_EQ(lRecords.FindImport(lrKey, lRecord), "");
            if (!lRecord)
                continue;
            lPaths.push_back(lrKey.mDevicePath);
            struct stat lStat
            {
            };
            EXPECT_EQ(stat(lRecord->mLocalPath.c_str(), &lStat), 0) << lRecord->mLocalPath;
            EXPECT_EQ(lStat.st_size, lrKey.mSize) << lRecord->mLocalPath;
            EXPECT_EQ(ToolDigestOf(lRecord->mLocalPath), lRecord->mDigest) << lRecord->mLocalPath;
        }
        return lPaths;
    }

    std::string mRoot;
    std::string mLibrary;
    std::string mLogPath;
    cDeviceProcess mDevice;
};

struct sImportCase
{
    std::string mName;
    tLines mArguments;
    // What the device is sent to download, and what the records then hold.
    tLines mFetched;
    std::string mStatus;
};

class cCliImportCaseTest : public cCliImportTest, public testing::WithParamInterface<sImportCase>
{
};

// Each fetched file lands in the device's folder of the library, byte for byte, and is
// recorded; a second run sends no download at all. A dry run makes and records nothing.
TEST_P(cCliImportCaseTest, FetchesOnceIntoTheLibrary)
{
    StartDevice();
    const sImportCase& lrCase = GetParam();
    const sCliResult lFirst = Run(lrCase.mArguments);
    EXPECT_EQ(lFirst.mExit, 0) << lFirst.mErr;
    EXPECT_NE(lFirst.mOut.find(lrCase.mStatus), std::string::npos) << lFirst.mOut;
    EXPECT_EQ(DownloadsIn(Log()), lrCase.mFetched) << Log();
    EXPECT_EQ(RecordedPaths(), lrCase.mFetched);
    for (const std::string& lrPath : lrCase.mFetched)
        EXPECT_EQ(ReadTestFile(InLibrary(lrPath)), ReadTestFile(mRoot + "/" + lrPath)) << lrPath;
    if (lrCase.mFetched.empty())
    {
        EXPECT_FALSE(PathExists(mLibrary));
    }
    EXPECT_EQ(Log().find("quillbox-device: del "), std::string::npos) << Log();

    const size_t lLogBefore = Log().size();
    const sCliResult lSecond = Run(lrCase.mArguments);
    EXPECT_EQ(lSecond.mExit, 0) << lSecond.mErr;
    EXPECT_EQ(DownloadsIn(Log(), lLogBefore), tLines{}) << Log();
}

INSTANTIATE_TEST_SUITE_P(
    CliImport, cCliImportCaseTest,
    testing::Values(
        sImportCase{"whole device",
                    {},
                    {"A/take001.wav", "A/take002.wav", "B/take003.wav"},
                    "Imported 3 new recordings, 11.0 kB; 0 imported before\n"},
        sImportCase{"one folder", {"/B"}, {"B/take003.wav"}, "Imported 1 new recording"},
        sImportCase{"dry run", {"--dry-run"}, {}, "Would import 3 new recordings, 11.0 kB"},
        sImportCase{"dry run with removal",
                    {"--dry-run", "--remove-verified"},
                    {},
                    "A/take002.wav - would be imported, read again, and removed if that read "
                    "matches"}),
    cCaseNameFrom<&sImportCase::mName>());

// Killed mid-file, the import leaves records only of files that stand complete, and the
// next run fetches exactly the rest.
TEST_F(cCliImportTest, KilledImportLeavesWholeRecordsAndTheNextFetchesTheRest)
{
    for (const char* lpName : {"take004.wav", "take005.wav", "take006.wav"})
        WriteTestFile(mRoot + "/A/" + lpName, std::string(20000, 'x'));
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--slow", "40000"}));
    bool lKilled = false;
    const sCliResult lKilledRun = Run({},
                                      [&](pid_t zPid, const sCliResult&)
                                      {
                                          // One take placed and the next one's temporary file
                                          // begun.
                                          if (!lKilled && ListFolder(InLibrary("A")).size() >= 2)
                                              lKilled = kill(zPid, SIGKILL) == 0;
                                      });
    ASSERT_TRUE(lKilled) << lKilledRun.mErr;
    const tLines lRecorded = RecordedPaths();
    EXPECT_FALSE(lRecorded.empty());
    EXPECT_LT(lRecorded.size(), 6u);

    const size_t lLogBefore = Log().size();
    const sCliResult lNext = Run({});
    EXPECT_EQ(lNext.mExit, 0) << lNext.mErr;
    tLines lRest;
    for (const sRecordKey& lrKey : ListKeys())
        if (std::find(lRecorded.begin(), lRecorded.end(), lrKey.mDevicePath) == lRecorded.end())
            lRest.push_back(lrKey.mDevicePath);
    tLines lFetched = DownloadsIn(Log(), lLogBefore);
    std::sort(lFetched.begin(), lFetched.end());
    std::sort(lRest.begin(), lRest.end());
    EXPECT_EQ(lFetched, lRest) << Log();
    EXPECT_EQ(RecordedPaths().size(), 6u);
}

// With --remove-verified the flag is the yes: every file proven imported goes from the
// device, one whose library copy changed stays, and each is named.
TEST_F(cCliImportTest, RemovesOnlyVerifiedRecordings)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    ASSERT_EQ(Run({}).mExit, 0);
    EXPECT_TRUE(PathExists(mRoot + "/A/take001.wav"));
    WriteTestFile(InLibrary("A/take002.wav"), std::string(3000, 'z'));

    const sCliResult lRemoved = Run({"--remove-verified"});
    EXPECT_EQ(lRemoved.mExit, 0) << lRemoved.mErr;
    EXPECT_EQ(ListFolder(mRoot + "/A"), tLines{"take002.wav"});
    EXPECT_EQ(ListFolder(mRoot + "/B"), tLines{});
    EXPECT_EQ(ReadTestFile(InLibrary("B/take003.wav")), std::string(5000, '3'));
    for (const char* lpLine :
         {"A/take001.wav - removed, verified\n", "B/take003.wav - removed, verified\n",
          "A/take002.wav - kept: the library copy no longer matches what was imported\n",
          "Removed 2 verified recordings, 8.0 kB, from the device; 1 kept\n"})
        EXPECT_NE(lRemoved.mOut.find(lpLine), std::string::npos) << lRemoved.mOut;
}

// A file cut short fails the import (exit 3), gets no record, and nothing is removed.
TEST_F(cCliImportTest, CutFileFailsAndRemovesNothing)
{
    WriteTestFile(mRoot + "/B/long.wav", std::string(60000, 'L'));
    ASSERT_NO_FATAL_FAILURE(StartDevice({"--close-after-bytes", "20000"}));
    const sCliResult lCut = Run({"--remove-verified"});
    EXPECT_EQ(lCut.mExit, 3) << lCut.mErr;
    EXPECT_NE(lCut.mErr.find("long.wav"), std::string::npos) << lCut.mErr;
    EXPECT_NE(lCut.mOut.find("Nothing was removed from the device"), std::string::npos)
        << lCut.mOut;
    EXPECT_EQ(Log().find("quillbox-device: del "), std::string::npos) << Log();
    const tLines lRecorded = RecordedPaths();
    EXPECT_EQ(std::find(lRecorded.begin(), lRecorded.end(), "B/long.wav"), lRecorded.end());
    EXPECT_TRUE(PathExists(mRoot + "/B/long.wav"));
}
} // namespace
