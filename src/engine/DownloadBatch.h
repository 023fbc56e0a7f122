// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BatchProgress.h"
#include "engine/BatchQuestions.h"
#include "engine/BatchReport.h"
#include "engine/DeviceLink.h"
#include "engine/DownloadPlan.h"
#include "engine/OverwriteAnswers.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

class cDownloadFilter;
class cLocalFolder;

// One download: the sizing step plans the job, then the planned folders are made and the
// planned files fetched, in their order, into the destination held open. Every item ends in
// the report: fetched, skipped, refused or failed, each with its reason.
class cDownloadBatch
{
  public:
    // A file that arrived: where it is on the device, and where it was saved.
    struct sFetched
    {
        std::string mDevicePath;
        std::string mLocalPath;
    };

    // A folder of the destination the walk holds open; known to the walk alone.
    struct sHeldFolder;

    cDownloadBatch(cDeviceLink& zrLink, cBatchQuestions& zrQuestions, cBatchProgress& zrProgress,
                   cBatchReport& zrReport);

    // Downloads the entries of zrSelection (of one device folder) into the local folder
    // zDestination, folders with all they hold.
    void Run(const std::string& zDestination, const cClientProtocol::cDeviceDirList& zrSelection);

    // A job built on the download chooses its files (before Run); nullptr for none.
    void SetFilter(cDownloadFilter* zpFilter) { mpFilter = zpFilter; }
    // Run only plans, and with a filter chooses, what it would fetch: nothing is made or
    // fetched locally.
    void SetPlanOnly(bool zPlanOnly) { mPlanOnly = zPlanOnly; }

    // Tree sizes the sizing step found, by device folder path.
    const std::map<std::string, int64_t>& GetFolderSizes() const { return mPlan.GetFolderSizes(); }
    const std::vector<sFetched>& GetFetched() const { return mFetched; }
    // The user stopped the batch: it ended silently, whatever was passed over before.
    bool WasCancelled() const { return mCancelled; }
    // The local paths Skip Identical passed over.
    const std::vector<std::string>& GetSkippedIdentical() const
    {
        return mOverwrite.GetSkippedIdentical();
    }

  private:
    // Makes the planned folders and fetches the planned files; false when the batch stopped.
    bool DownloadPlanned();
    // Makes or opens the planned folder (entry zIndex) inside the innermost held one, and
    // holds it too. One that cannot be had is refused (zrRefusedFolder), its contents with
    // it; false when the disk is full.
    bool EnterFolder(size_t zIndex, std::vector<sHeldFolder>& zrHeld, std::string& zrRefusedFolder);
    // Fetches one planned file into zrFolder, which holds it; false when the batch stops.
    // zrTempNames: the temporary names zrFolder held when the walk took it.
    bool DownloadFile(const sDownloadEntry& zrEntry, const cLocalFolder& zrFolder,
                      const std::unordered_set<std::string>& zrTempNames);
    // Fetches the file under zLocalName (its own, or a free one beside the existing file)
    // once nothing stands in the way; false when the batch stops.
    bool FetchFile(const sDownloadEntry& zrEntry, const cLocalFolder& zrFolder,
                   const std::string& zLocalName, bool zExisted);
    // What arrived whole: dated, counted, and told when it is not what was listed.
    void AcceptFetched(const sDownloadEntry& zrEntry, const cLocalFolder& zrFolder,
                       const std::string& zLocalName);
    // A free name beside the existing file, for a copy kept under another name.
    std::string FindFreeName(const sDownloadEntry& zrEntry, const cLocalFolder& zrFolder) const;
    void ShowProgress(const sDownloadEntry& zrEntry);
    void CountHandled(const sDownloadEntry& zrEntry);
    // A local failure of one file: recorded, and the walk goes on, unless the disk is full.
    bool RecordLocalFailure(const sDownloadEntry& zrEntry, const std::string& zText, int zError,
                            bool zExisted);
    // The text of a local failure that stops the batch: the disk is full.
    static std::string AddDiskFull(const std::string& zText);
    // After a stop, every file the walk never came to is named in the report: the user must
    // know what is not here before clearing the device.
    void ReportNeverReached(size_t zFirst);

    cDeviceLink& mrLink;
    cBatchQuestions& mrQuestions;
    cBatchProgress& mrProgress;
    cBatchReport& mrReport;
    cDownloadPlan mPlan;
    std::string mDestination;
    // The failure that ended the batch early.
    std::string mError;
    cOverwriteAnswers mOverwrite;
    cDownloadFilter* mpFilter = nullptr;
    bool mPlanOnly = false;
    bool mCancelled = false;
    // Files had their turn (copied or passed over), and their bytes.
    uint64_t mFilesHandled = 0;
    uint64_t mBytesHandled = 0;
    std::vector<sFetched> mFetched;
};
