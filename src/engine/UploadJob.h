// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BatchProgress.h"
#include "engine/BatchQuestions.h"
#include "engine/BatchReport.h"
#include "engine/DeviceLink.h"
#include "engine/OverwriteAnswers.h"
#include "engine/UploadPlan.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

// What the first pass decided to send.
struct sUploadJob
{
    size_t mBaseLength = 0;
    std::vector<std::string> mFiles;
    uint64_t mTotalSize = 0;
    cOverwriteAnswers mOverwrite;
    // The collected files that Skip Identical holds for.
    std::set<std::string> mCheckIdentical;
    // The collected files to be named apart from the device's copy.
    std::set<std::string> mKeepExisting;
    // Items refused at the question about an existing one, with the reason.
    std::vector<std::pair<std::string, std::string>> mRefused;
    // Items whose copy on the device the user kept, as the user knows them.
    std::vector<std::string> mKept;
    // The collected files as the plan looks over them.
    std::vector<sPlannedFile> mPlanned;
    cUploadPlan mPlan;
};

// The first pass (UploadCollect.cpp): every question about the items zrListing (the target
// folder, shown as zWhere) lists already, before any byte is sent. False when the user
// cancelled.
bool AskAndCollect(cBatchQuestions& zrQuestions, const cClientProtocol::cDeviceDirList& zrListing,
                   const std::string& zWhere, const std::vector<std::string>& zrItems,
                   sUploadJob& zrJob);
// Every collected file as the device will name it, for the plan to look over.
std::vector<sPlannedFile> GetPlannedFiles(const sUploadJob& zrJob);
// Files the user chose to keep on the device are not part of the batch.
void LeaveOutKeptFiles(sUploadJob& zrJob);

// The second pass (UploadSend.cpp): the files into zDevicePath, one at a time, then the check
// that the device holds them.
void SendAndConfirm(cDeviceLink& zrLink, cBatchProgress& zrProgress, const std::string& zDevicePath,
                    sUploadJob& zrJob, cBatchReport& zrReport);
