// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BatchProgress.h"
#include "engine/BatchQuestions.h"
#include "engine/BatchReport.h"
#include "engine/DeviceLink.h"
#include "protocol/ClientProtocol.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sUploadJob;

// A file the upload will send, as it reaches the device: what a dry run lists.
struct sUploadEntry
{
    std::string mLocalPath;
    // As the user knows it: the path below the folder the items came from.
    std::string mRelativePath;
    // Below the target folder, as the device will name it (converted, made ASCII, cut, or
    // named apart).
    std::string mDeviceName;
    // The local file's size; a converted copy's is known only once it is made.
    uint64_t mSize = 0;
    bool mConverted = false;
};

// One upload of local files and folders into one device folder. Every question is asked
// before any byte is sent; then the files go one at a time, and the folders they went to are
// listed again to show that the device holds them. The steps run in their order: ListTarget
// (unless SetListing gave the listing), Collect, ListPlanFolders, AskAboutPlan (or Prepare
// for all four), then Send.
class cUploadBatch
{
  public:
    enum eStep
    {
        // The next step may follow.
        STEP_READY,
        // Nothing is left to send: the user kept every existing item, or nothing has bytes.
        STEP_NOTHING,
        STEP_CANCELLED,
        // With the reason: the folder takes no upload, cannot be listed, or the link went.
        STEP_FAILED,
    };

    // zFolder relative to the device's root; zDeviceName as the user knows the device.
    cUploadBatch(std::string zFolder, std::string zDeviceName);
    ~cUploadBatch();
    cUploadBatch(const cUploadBatch&) = delete;
    cUploadBatch& operator=(const cUploadBatch&) = delete;

    // The folder's listing as the caller has it, with the rights the device listed for it.
    void SetListing(const cClientProtocol::cDeviceDirList& zrListing, int32_t zRights);
    // Lists the folder, unless SetListing gave its listing.
    eStep ListTarget(cDeviceLink& zrLink, std::string& zrError);

    // Asks about every listed item the upload would replace and collects the files to send;
    // a folder that takes no upload fails the batch here.
    eStep Collect(cBatchQuestions& zrQuestions, const std::vector<std::string>& zrItems,
                  std::string& zrError);
    // Lists the folders below the target that the plan needs to name the files.
    eStep ListPlanFolders(cDeviceLink& zrLink, std::string& zrError);
    // Asks about names shared within the upload and about files Skip Identical cannot decide.
    eStep AskAboutPlan(cBatchQuestions& zrQuestions);
    // The four steps, for a caller that shows nothing between them.
    eStep Prepare(cDeviceLink& zrLink, cBatchQuestions& zrQuestions,
                  const std::vector<std::string>& zrItems, std::string& zrError);

    // Once prepared: the files that will be sent, in their order, and their bytes.
    std::vector<sUploadEntry> GetPlannedFiles() const;
    uint64_t GetPlannedBytes() const;

    // The report the batch begins with, also when nothing is left to send: the items refused
    // at the questions.
    cBatchReport MakeReport() const;
    // Sends the planned files, then confirms each by listing its folder. A cancelled batch
    // reconnects and is not checked.
    cBatchReport Send(cDeviceLink& zrLink, cBatchProgress& zrProgress);

  private:
    std::string mFolder;
    std::string mDeviceName;
    bool mListed = false;
    cClientProtocol::cDeviceDirList mListing;
    int32_t mRights = 0;
    std::unique_ptr<sUploadJob> mpJob;
};
