// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EngineFixture.h"

#include "engine/ImportBatch.h"
#include "support/FileHelpers.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <utime.h>

// Gives import tests a device root of 120 takes, an open records file and one call that runs a
// whole import. SetUp only fills the root and opens the records; the test starts the device
// itself, so it can add takes or device arguments first, and then calls Import as often as it
// needs. Link, records and library are shared by the imports of one test, so a later run meets
// what an earlier one left.
const char* const IMPORT_DEVICE_FOLDER = "Quillbox Test Device";
const char* const IMPORT_DEVICE_ID = "QBX-0001";
const time_t IMPORT_FIRST_DATE = 1700000000;

inline std::string TakeName(int zNumber)
{
    char lName[32];
    snprintf(lName, sizeof lName, "take%03d.wav", zNumber);
    return lName;
}

// A device file of zSize bytes (its content told by its path and zSeed) dated zDate.
inline void WriteTake(const std::string& zPath, size_t zSize, time_t zDate, char zSeed = 'a')
{
    // The path leads the content, so takes of one size and seed still differ as long as zSize
    // leaves room for the path; zSeed fills the rest.
    std::string lContent = zPath + zSeed;
    lContent.resize(zSize, zSeed);
    WriteTestFile(zPath, lContent);
    const utimbuf lTimes = {zDate, zDate};
    // Set after the write, which would otherwise leave the current time as the date.
    utime(zPath.c_str(), &lTimes);
}

// Three folders of 40 takes; takes 2n-1 and 2n are of one size.
class ImportTest : public EngineTest
{
  protected:
    void SetUp() override
    {
        for (const char* lpFolder : {"A", "B", "C"})
        {
            mkdir((mRoot + "/" + lpFolder).c_str(), 0700);
            // Takes 1 and 2 get 1010 bytes, take 40 gets 1200: 44200 a folder, 132600 in all.
            for (int lTake = 1; lTake <= 40; ++lTake)
                WriteTake(mRoot + "/" + lpFolder + "/" + TakeName(lTake),
                          static_cast<size_t>(1000 + (lTake + 1) / 2 * 10),
                          IMPORT_FIRST_DATE + lTake);
        }
        ASSERT_EQ(mRecords.Open(mRecordsFolder + "/imports.sqlite"), "");
    }

    sImportOptions MakeOptions() const
    {
        sImportOptions lOptions;
        lOptions.mLibrary = mLibrary;
        lOptions.mDeviceAddress = "127.0.0.1";
        return lOptions;
    }

    // One import of the whole device; answers its status line, and the downloads it sent.
    std::string Import(int& zrDownloads, const sImportOptions& zrOptions)
    {
        // The link's count runs on through a test, so the difference is this run's share.
        const int lBefore = mLink.GetDownloadsSent();
        mpImport = std::make_unique<cImportBatch>(mLink, mAnswers, mProgress, mRecords, zrOptions);
        mpImport->RunWholeDevice();
        zrDownloads = mLink.GetDownloadsSent() - lBefore;
        mLastFailure = mpImport->GetReport().GetFailureText();
        mLastFetched = mpImport->GetFetched();
        return mpImport->GetStatusText();
    }
    std::string Import(int& zrDownloads) { return Import(zrDownloads, MakeOptions()); }

    int64_t CountRecords()
    {
        int64_t lCount = -1;
        EXPECT_EQ(mRecords.CountRecords(IMPORT_DEVICE_ID, lCount), "");
        return lCount;
    }

    std::string InLibrary(const std::string& zPath) const
    {
        return mLibrary + "/" + IMPORT_DEVICE_FOLDER + "/" + zPath;
    }

    // Only named here, not created, so a test can check that a run made no library.
    std::string mLibrary = mLocal + "/Library";
    std::string mRecordsFolder = MakeScratchFolder("records");
    cImportRecords mRecords;
    cFixedAnswers mAnswers{COPY_CANCEL};
    std::string mLastFailure;
    std::vector<sImportFile> mLastFetched;
    // The last import, for a removal after it.
    std::unique_ptr<cImportBatch> mpImport;
};
