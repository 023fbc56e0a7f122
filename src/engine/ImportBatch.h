// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BatchProgress.h"
#include "engine/BatchQuestions.h"
#include "engine/BatchReport.h"
#include "engine/DeviceLink.h"
#include "engine/DownloadFilter.h"
#include "records/ImportRecords.h"

#include <cstdint>
#include <string>
#include <vector>

struct sImportOptions
{
    // The library folder; the device's recordings go into a folder of it named for the device.
    std::string mLibrary;
    // The device's address as the caller reached it, kept in the records.
    std::string mDeviceAddress;
    // Files whose library copy the user deleted are fetched again.
    bool mFetchDeleted = false;
    // Only says what would be fetched: nothing is made or fetched locally, nothing recorded.
    bool mDryRun = false;
};

// A file the import fetches, or would fetch: where it is on the device, and where it goes (a
// name taken there by then gets a free one beside it).
struct sImportFile
{
    std::string mDevicePath;
    std::string mLocalPath;
    uint64_t mSize = 0;
};

// Import New Recordings: the download's own walk and transfers over the device (or a selection
// of it) into the library, mirrored under a folder named for the device, fetching only what
// the records do not hold. A file is recorded once it stands complete under its final name,
// so whatever ends the import early leaves only whole records.
class cImportBatch : private cDownloadFilter
{
  public:
    cImportBatch(cDeviceLink& zrLink, cBatchQuestions& zrQuestions, cBatchProgress& zrProgress,
                 cImportRecords& zrRecords, sImportOptions zOptions);

    // Imports the whole device, from its root folder.
    void RunWholeDevice();
    // Imports the entries of zrSelection (of one device folder), folders with all they hold.
    void Run(const cClientProtocol::cDeviceDirList& zrSelection);

    // Every fetched, refused or failed item, as the download reports them; a refusal of the
    // whole import is its stop text.
    const cBatchReport& GetReport() const { return mReport; }
    // "Imported 12 new recordings, 1.4 GB; 3,412 imported before", and how many were deleted
    // from the library and not fetched again; a dry run says "Would import ...".
    std::string GetStatusText() const;
    bool WasCancelled() const { return mCancelled; }
    // The import ran to its end with no failure and fetched for real: only then may the
    // device be cleared of what it imported.
    bool EndedClean() const;
    // The import, or the dry run, ran to its end with no failure.
    bool EndedWithoutFailure() const;
    bool IsDryRun() const { return mOptions.mDryRun; }

    uint64_t GetFilesImported() const { return mFilesImported; }
    uint64_t GetBytesImported() const { return mBytesImported; }
    uint64_t GetImportedBefore() const { return mImportedBefore; }
    uint64_t GetDeletedLocally() const { return mDeletedLocally; }
    // What was fetched; in a dry run, what would be.
    const std::vector<sImportFile>& GetFetched() const { return mFetched; }
    // Every file of the walk, as listed, keyed as its record would be.
    const std::vector<sRecordKey>& GetListed() const { return mListed; }
    const std::string& GetDeviceID() const { return mDeviceID; }
    // The library folder of the device.
    const std::string& GetDestination() const { return mDestination; }

  private:
    bool WantsFile(const sDownloadEntry& zrEntry) override;
    void FilePlaced(const sDownloadEntry& zrEntry, const std::string& zLocalPath,
                    uint64_t zArrivedBytes, const std::string& zDigest) override;
    // Makes the library folder of the device and those of zDeviceFolder in it, the innermost
    // into zrTarget (in a dry run only named); "" or why not.
    std::string MakeDestination(const std::string& zDeviceFolder, std::string& zrTarget);
    sRecordKey MakeKey(const sDownloadEntry& zrEntry) const;

    cDeviceLink& mrLink;
    cBatchQuestions& mrQuestions;
    cBatchProgress& mrProgress;
    cImportRecords& mrRecords;
    sImportOptions mOptions;
    cBatchReport mReport;
    std::string mDeviceID;
    std::string mDestination;
    bool mRan = false;
    bool mCancelled = false;
    uint64_t mFilesImported = 0;
    uint64_t mBytesImported = 0;
    uint64_t mImportedBefore = 0;
    uint64_t mDeletedLocally = 0;
    std::vector<sImportFile> mFetched;
    std::vector<sRecordKey> mListed;
};

// The device's name as one folder name of the library: no separator or control character, never
// "." or "..", within a name's length; an empty one is named for the ID.
std::string MakeDeviceFolderName(const std::string& zDeviceName, const std::string& zDeviceID);
