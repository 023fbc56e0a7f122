// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BatchProgress.h"
#include "engine/BatchQuestions.h"
#include "engine/DeviceLink.h"
#include "records/ImportRecords.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class cImportBatch;

// Removes imported recordings from the device, each only with proof that the library holds
// it: its record, a library copy that still hashes to the record's digest, and a second read
// of the device file, made for this, that hashes the same. The protocol has no checksum, so
// reading twice is the only honest proof. Nothing goes after an import that had any failure,
// nor without the user's yes to the count and size.
class cImportRemoval
{
  public:
    // One file of the import that has a record: removed, or kept and why.
    struct sFile
    {
        std::string mDevicePath;
        uint64_t mSize = 0;
        bool mRemoved = false;
        // Verified, but not removed yet: a dry run, or no yes.
        bool mVerified = false;
        std::string mLine;
    };

    cImportRemoval(cDeviceLink& zrLink, cBatchQuestions& zrQuestions, cBatchProgress& zrProgress,
                   cImportRecords& zrRecords);

    // Checks every file zrImport listed that has a record, asks, and deletes the verified ones.
    // A dry run says what would go, asking, reading and deleting nothing: the files whose
    // library copy still matches would be read again, and those a dry import would fetch
    // would be imported first.
    void Run(const cImportBatch& zrImport, bool zDryRun);

    // Why nothing was even checked ("" when the files were).
    const std::string& GetRefusal() const { return mRefusal; }
    // The refusal after an import that did not end without failures.
    static std::string GetNotCleanText();
    const std::vector<sFile>& GetFiles() const { return mFiles; }
    // Each removed file and each kept one with why, one a line.
    std::vector<std::string> GetItemLines() const;
    // "Removed 12 verified recordings, 1.4 GB, from the device; 3 kept".
    std::string GetStatusText() const;

  private:
    // A listed file with no record of its listing: kept, when the device's path was imported
    // as another recording, or the records cannot tell.
    void KeepUnrecorded(const sRecordKey& zrKey, const std::string& zError,
                        const std::string& zDeviceID);
    void KeepChanged(const sRecordKey& zrKey);
    // In a dry run, a file the dry import would fetch: it would be checked once imported.
    void WouldImport(const sRecordKey& zrKey);
    // Checks a recorded file: the device must still list it as recorded. False when the
    // connection went or the user stopped, which leaves the rest unchecked.
    bool CheckListed(const sRecordKey& zrKey);
    // The library copy against the record, then a second read of the device file.
    bool Check(const sRecordKey& zrKey);
    // Downloads the device file once more into a private folder, for its digest alone; "" or
    // why that failed.
    std::string ReadAgain(const sRecordKey& zrKey, std::string& zrDigest);
    void Keep(const sRecordKey& zrKey, const std::string& zReason);
    // Asks, then deletes the verified files, each ending removed or kept.
    void RemoveVerified();

    // A device folder as listed for the check, or why it could not be.
    struct sListing
    {
        cClientProtocol::cDeviceDirList mList;
        std::string mError;
    };

    cDeviceLink& mrLink;
    cBatchQuestions& mrQuestions;
    cBatchProgress& mrProgress;
    cImportRecords& mrRecords;
    std::string mRefusal;
    bool mDryRun = false;
    std::vector<sFile> mFiles;
    std::map<std::string, sListing> mListings;
    // The device paths a dry import would fetch.
    std::set<std::string> mWouldFetch;
};
