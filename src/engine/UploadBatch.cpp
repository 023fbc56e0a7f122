// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/UploadBatch.h"

#include "audio/UploadFile.h"
#include "engine/DeviceFolders.h"
#include "engine/UploadJob.h"
#include "engine/UploadNames.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/Translation.h"

#include <utility>

namespace
{
// QT_TRANSLATE_NOOP only marks these texts for extraction; TranslateText is called on them where
// they are used.
const char* const UPLOAD_READ_ONLY_TEXT = QT_TRANSLATE_NOOP("Engine", "This folder is read only.");
const char* const UPLOAD_KEPT_TEXT = QT_TRANSLATE_NOOP("Engine", "the device's copy was kept");
} // namespace

// The job is made here and kept for the batch's whole life, so the methods use mpJob without a
// null check. It carries the collected files, the answers and the plan from one step to the next.
cUploadBatch::cUploadBatch(std::string zFolder, std::string zDeviceName)
    : mFolder(std::move(zFolder)), mDeviceName(std::move(zDeviceName)),
      mpJob(std::make_unique<sUploadJob>())
{
}

// Defined here, where sUploadJob is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
cUploadBatch::~cUploadBatch() = default;

// Takes its own copy of the listing and makes ListTarget return at once. The rights must belong to
// the same folder, as Collect tests them before anything else.
void cUploadBatch::SetListing(const cClientProtocol::cDeviceDirList& zrListing, int32_t zRights)
{
    mListing = zrListing;
    mRights = zRights;
    mListed = true;
}

cUploadBatch::eStep cUploadBatch::ListTarget(cDeviceLink& zrLink, std::string& zrError)
{
    if (mListed)
        return STEP_READY;
    const int lCode = ListDeviceFolder(zrLink, mFolder, mListing, zrError);
    if (lCode == REPLY_CANCELLED)
        return STEP_CANCELLED;
    if (lCode != REPLY_DONE)
    {
        // A reason already given for the folder is kept; the link's own failure text only fills an
        // empty one.
        if (zrError.empty())
            zrError = zrLink.GetTransferFailure();
        return STEP_FAILED;
    }
    // The listing's rights are the client's until its next command.
    mRights = zrLink.GetClient().mDirRights;
    // Set only after success, so a call after a failed or cancelled listing asks the device again.
    mListed = true;
    return STEP_READY;
}

cUploadBatch::eStep cUploadBatch::Collect(cBatchQuestions& zrQuestions,
                                          const std::vector<std::string>& zrItems,
                                          std::string& zrError)
{
    // The device would drop every file unseen.
    if ((mRights & cClientProtocol::RIGHTS_READ_ONLY) != 0)
    {
        zrError = TranslateText("Engine", UPLOAD_READ_ONLY_TEXT);
        return STEP_FAILED;
    }
    sUploadJob& lrJob = *mpJob;
    // Must come before AskAndCollect, which cuts this many characters off each item to get its
    // relative path.
    lrJob.mBaseLength = GetBaseLength(zrItems);
    if (!AskAndCollect(zrQuestions, mListing, GetShownDeviceFolder(mDeviceName, mFolder), zrItems,
                       lrJob))
        return STEP_CANCELLED;
    // Made from the collected files, so it has to follow the questions; the plan's steps work on
    // this list.
    lrJob.mPlanned = ::GetPlannedFiles(lrJob);
    // The test is on bytes, not on the number of files: a selection of empty files alone also ends
    // as STEP_NOTHING.
    return lrJob.mTotalSize == 0 ? STEP_NOTHING : STEP_READY;
}

cUploadBatch::eStep cUploadBatch::ListPlanFolders(cDeviceLink& zrLink, std::string& zrError)
{
    // The target's listing is handed on, so the plan need not fetch that folder a second time.
    sUploadJob& lrJob = *mpJob;
    switch (lrJob.mPlan.ListFolders(zrLink, mFolder, mListing, lrJob.mPlanned, zrError))
    {
    case cUploadPlan::PLAN_READY:
        return STEP_READY;
    case cUploadPlan::PLAN_CANCELLED:
        return STEP_CANCELLED;
    case cUploadPlan::PLAN_FAILED:
        break;
    }
    return STEP_FAILED;
}

cUploadBatch::eStep cUploadBatch::AskAboutPlan(cBatchQuestions& zrQuestions)
{
    sUploadJob& lrJob = *mpJob;
    // Collect's answers object is passed on, so both rounds of questions share one set of answers.
    if (!lrJob.mPlan.Ask(zrQuestions, mDeviceName, mFolder, lrJob.mPlanned, lrJob.mOverwrite))
        return STEP_CANCELLED;
    // Must follow Ask, which records the kept files in the plan. It shortens mFiles and lowers
    // mTotalSize but leaves mPlanned whole.
    LeaveOutKeptFiles(lrJob);
    return lrJob.mTotalSize == 0 ? STEP_NOTHING : STEP_READY;
}

cUploadBatch::eStep cUploadBatch::Prepare(cDeviceLink& zrLink, cBatchQuestions& zrQuestions,
                                          const std::vector<std::string>& zrItems,
                                          std::string& zrError)
{
    // Each step runs only if the one before returned STEP_READY; the first other result is passed
    // back unchanged, so a cancel asks nothing more.
    eStep lStep = ListTarget(zrLink, zrError);
    if (lStep == STEP_READY)
        lStep = Collect(zrQuestions, zrItems, zrError);
    if (lStep == STEP_READY)
        lStep = ListPlanFolders(zrLink, zrError);
    if (lStep == STEP_READY)
        lStep = AskAboutPlan(zrQuestions);
    return lStep;
}

std::vector<sUploadEntry> cUploadBatch::GetPlannedFiles() const
{
    const sUploadJob& lrJob = *mpJob;
    std::vector<sUploadEntry> lEntries;
    lEntries.reserve(lrJob.mPlanned.size());
    // The files the plan looked over, named as it names them, less those the user kept.
    for (const sPlannedFile& lrFile : lrJob.mPlanned)
    {
        // mPlanned still holds the files kept at the plan's questions, so they are passed over
        // here.
        if (lrJob.mPlan.IsKept(lrFile.mLocalPath))
            continue;
        sUploadEntry lEntry;
        lEntry.mLocalPath = lrFile.mLocalPath;
        lEntry.mRelativePath = lrFile.mRelativePath;
        // The second argument is the ordinary name, used unless the plan gave this file a distinct
        // one.
        lEntry.mDeviceName = lrJob.mPlan.GetDeviceName(
            lrFile.mLocalPath, AppendPathComponent(lrFile.mDeviceFolder, lrFile.mDeviceFileName));
        // Read from the disk at each call, so it can differ from the size counted into mTotalSize
        // if the file has changed since.
        lEntry.mSize = GetLocalFileSize(lrFile.mLocalPath);
        lEntry.mConverted = cUploadFile::WillConvert(lrFile.mLocalPath);
        lEntries.push_back(std::move(lEntry));
    }
    return lEntries;
}

uint64_t cUploadBatch::GetPlannedBytes() const
{
    // The sum of the local sizes: a file that will be converted counts with its source's size.
    return mpJob->mTotalSize;
}

cBatchReport cUploadBatch::MakeReport() const
{
    cBatchReport lReport(cBatchReport::eKind::UPLOAD, GetShownDeviceFolder(mDeviceName, mFolder));
    for (const auto& [lItem, lReason] : mpJob->mRefused)
        lReport.AddRefused(lItem, lReason);
    // Holds items kept in the first pass and, once AskAboutPlan has run, single files kept in the
    // second.
    for (const std::string& lItem : mpJob->mKept)
        lReport.AddSkipped(lItem, TranslateText("Engine", UPLOAD_KEPT_TEXT));
    return lReport;
}

cBatchReport cUploadBatch::Send(cDeviceLink& zrLink, cBatchProgress& zrProgress)
{
    // The report starts with the refused and kept items; the sending pass then works on that same
    // report.
    cBatchReport lReport = MakeReport();
    SendAndConfirm(zrLink, zrProgress, mFolder, *mpJob, lReport);
    return lReport;
}
