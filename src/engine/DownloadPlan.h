// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BatchProgress.h"
#include "engine/DeviceLink.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class cDownloadFilter;

// One entry of a download as the sizing step found it, in the order it is handled.
struct sDownloadEntry
{
    std::string mLocalPath;
    std::string mDeviceFolder;
    std::string mName;
    uint64_t mSize;
    bool mIsDir;
    // The listing's date text, as the device gave it.
    std::string mDate;
};

// The sizing step of a download: lists every folder of the job, depth first, into the plan of
// what is made and fetched, so that the bar, the file count and the time left cover the whole
// job. Nothing local is touched.
class cDownloadPlan
{
  public:
    cDownloadPlan(cDeviceLink& zrLink, cBatchProgress& zrProgress);

    // Plans the entries of zrSelection (of one device folder) into the local zDestination.
    // False when the walk stopped: cancelled, or ended by the error GetError gives.
    bool PlanSelection(const std::string& zDestination,
                       const cClientProtocol::cDeviceDirList& zrSelection);
    // Plans the device folder zDevicePath, as the folder zLocalPath, as if it were selected.
    bool PlanFolder(const std::string& zLocalPath, const std::string& zDevicePath);

    // Each planned file zrFilter does not want leaves the plan, its bytes with it.
    void ApplyFilter(cDownloadFilter& zrFilter);

    const std::vector<sDownloadEntry>& GetEntries() const { return mEntries; }
    uint64_t GetFilesPlanned() const { return mFilesPlanned; }
    uint64_t GetBytesPlanned() const { return mBytesPlanned; }
    // Every file listed, those passed over too.
    uint64_t GetFilesListed() const { return mFilesListed; }
    uint64_t GetBytesListed() const { return mBytesListed; }
    // Tree sizes of the folders sized whole, by device folder path.
    const std::map<std::string, int64_t>& GetFolderSizes() const { return mFolderSizes; }
    // Folders past the nesting bound: a folder that lists itself shows here first, ahead of
    // the many names its repeated levels passed over.
    const std::vector<std::string>& GetTooDeep() const { return mTooDeep; }
    // Entries passed over, each with its reason; the walk went on without them.
    const std::vector<std::string>& GetPassedOver() const { return mPassedOver; }
    bool WasCancelled() const { return mCancelled; }
    const std::string& GetError() const { return mError; }
    // A planned entry has this local path.
    bool HoldsLocalPath(const std::string& zLocalPath) const;

  private:
    // Each answers false when the walk stops there.
    bool PlanEntries(const std::string& zDestination, const cClientProtocol::cDeviceDirList& zrList,
                     int32_t zDepth);
    bool PlanSubfolder(const std::string& zLocalPath, const std::string& zDevicePath,
                       int32_t zDepth);
    // The folder could not be listed: passed over, unless the connection is gone.
    bool PassOverUnlisted(const std::string& zDevicePath);
    // The step's line, with what it found so far.
    void ShowSizing();

    cDeviceLink& mrLink;
    cBatchProgress& mrProgress;
    std::vector<sDownloadEntry> mEntries;
    size_t mEntriesListed = 0;
    uint64_t mFilesPlanned = 0;
    uint64_t mBytesPlanned = 0;
    uint64_t mFilesListed = 0;
    uint64_t mBytesListed = 0;
    std::map<std::string, int64_t> mFolderSizes;
    std::vector<std::string> mPassedOver;
    std::vector<std::string> mTooDeep;
    bool mCancelled = false;
    std::string mError;
};
