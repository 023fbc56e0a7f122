// SPDX-License-Identifier: GPL-3.0-or-later
// get and put: the engine's download and upload batches, answered by --existing or the
// terminal, shown by the progress line.
#include "cli/CliTransfer.h"

#include "cli/CliDevicePath.h"
#include "cli/CliPrompt.h"
#include "cli/CliReport.h"
#include "engine/DeviceFolders.h"
#include "engine/DownloadBatch.h"
#include "engine/DownloadPlan.h"
#include "engine/UploadBatch.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/Translation.h"

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace
{
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;
using cDeviceDirList = cClientProtocol::cDeviceDirList;

// Refuse puts the path in place of %s; get uses it for device folders and put for local ones.
const char* const CLI_FOLDER_NEEDS_R_TEXT =
    QT_TRANSLATE_NOOP("Cli", "%s - a folder; give -r to transfer it with all it holds");

// What the download would fetch, by the sizing walk's listings alone.
void PlanDownload(sTransfer& zrTransfer, const std::string& zDestination,
                  const cDeviceDirList& zrSelection)
{
    cCliOutput& lrOutput = zrTransfer.mrContext.mrOutput;
    cDownloadPlan lPlan(zrTransfer.mSession.GetLink(), zrTransfer.mProgress);
    lPlan.PlanSelection(zDestination, zrSelection);
    // Folders of the plan get no line of their own; only files are told.
    for (const sDownloadEntry& lrEntry : lPlan.GetEntries())
        if (!lrEntry.mIsDir)
            lrOutput.Plan(
                "get", ShownDevicePath(AppendPathComponent(lrEntry.mDeviceFolder, lrEntry.mName)),
                lrEntry.mLocalPath);
    // Copied because both lists are joined, the items too deep first and the ones passed over
    // after them.
    std::vector<std::string> lRefused = lPlan.GetTooDeep();
    lRefused.insert(lRefused.end(), lPlan.GetPassedOver().begin(), lPlan.GetPassedOver().end());
    for (const std::string& lLine : lRefused)
    {
        // These lines are already worded, so they go out directly: Refuse would take the text as a
        // format for a path.
        ++zrTransfer.mSummary.mRefused;
        lrOutput.Item("get", "", "refused", lLine);
    }
    // Comes last, so the files planned before the error are still shown, and the count makes the
    // exit code tell the failure.
    if (!lPlan.GetError().empty())
        zrTransfer.Fail("get", "", lPlan.GetError());
}

// Downloads one selection; false when the batch stopped and nothing more should start.
bool Download(sTransfer& zrTransfer, const std::string& zDestination,
              const cDeviceDirList& zrSelection)
{
    cDeviceLink& lrLink = zrTransfer.mSession.GetLink();
    cBatchReport lReport(cBatchReport::eKind::DOWNLOAD, zDestination);
    cDownloadBatch lBatch(lrLink, zrTransfer.mQuestions, zrTransfer.mProgress, lReport);
    lBatch.Run(zDestination, zrSelection);
    cCliOutput& lrOutput = zrTransfer.mrContext.mrOutput;
    // These lines only name the files fetched. The number done is added from the report by the
    // next call, so counting here would double it.
    for (const cDownloadBatch::sFetched& lrFetched : lBatch.GetFetched())
        lrOutput.Item("get", ShownDevicePath(lrFetched.mDevicePath), "done", lrFetched.mLocalPath);
    TellBatchReport(lrOutput, "get", lReport, zrTransfer.mSummary);
    // Failed or refused items alone do not end the run. A cancel, a failure that stopped the batch
    // or a lost connection does, as the next selection would meet it too.
    return !lReport.WasCancelled() && lReport.GetStopped().empty() && lrLink.IsConnected();
}

// The local items the upload takes: a folder without -r is refused, a missing item fails.
std::vector<std::string> SelectLocalItems(sTransfer& zrTransfer)
{
    const sCliOptions& lrOptions = zrTransfer.mrContext.mrOptions;
    std::vector<std::string> lItems;
    // The last argument is the device folder: of "a b /dest" only a and b are taken. Adding one to
    // the index, rather than taking one from the size, keeps an empty list from wrapping around.
    for (size_t lIndex = 0; lIndex + 1 < lrOptions.mArguments.size(); ++lIndex)
    {
        const std::string& lrGiven = lrOptions.mArguments[lIndex];
        // The check answers only yes or no, so the reason is given as ENOENT.
        if (!LocalPathExists(lrGiven))
            zrTransfer.Fail("put", lrGiven, DescribeLocalFailure(lrGiven, ENOENT));
        else if (IsLocalFolder(lrGiven) && !lrOptions.mRecursive)
            zrTransfer.Refuse("put", lrGiven, CLI_FOLDER_NEEDS_R_TEXT);
        else
            lItems.push_back(ToLocalItem(lrGiven));
    }
    return lItems;
}

// Serves a dry run and also a batch with nothing to send. In the second case zPlanOnly is false,
// so the status line is still told.
void PlanUpload(sTransfer& zrTransfer, const cUploadBatch& zrBatch, const std::string& zFolder,
                bool zPlanOnly)
{
    for (const sUploadEntry& lrEntry : zrBatch.GetPlannedFiles())
        zrTransfer.mrContext.mrOutput.Plan(
            "put", lrEntry.mLocalPath,
            ShownDevicePath(AppendPathComponent(zFolder, lrEntry.mDeviceName)));
    TellBatchReport(zrTransfer.mrContext.mrOutput, "put", zrBatch.MakeReport(), zrTransfer.mSummary,
                    zPlanOnly);
}
} // namespace

// Nothing connects here; OpenTransfer does that. The context is kept by reference and must outlive
// the transfer. WasCliInterrupted is handed over as a function, so a waiting prompt can ask it
// again and again.
sTransfer::sTransfer(const sCliContext& zrContext)
    : mrContext(zrContext), mSession(zrContext.mrOptions),
      mQuestions(ResolveExisting(zrContext.mrOptions.mExisting, CanAskOnTerminal()),
                 WasCliInterrupted, zrContext.mrOptions.mRemoveVerified),
      mProgress(zrContext.mrOutput,
                IsProgressShown(zrContext.mrOptions.mProgress, zrContext.mrOptions.mQuiet))
{
}

// zpFormat is the untranslated text with one %s for the path; it is translated here.
void sTransfer::Refuse(const char* zpAction, const std::string& zPath, const char* zpFormat)
{
    ++mSummary.mRefused;
    mrContext.mrOutput.Item(zpAction, zPath, "refused", TranslateNamed("Cli", zpFormat, zPath));
}

// Unlike in Refuse, zWhy is the finished text and is told as it stands.
void sTransfer::Fail(const char* zpAction, const std::string& zPath, const std::string& zWhy)
{
    ++mSummary.mFailed;
    mrContext.mrOutput.Item(zpAction, zPath, "failed", zWhy);
}

// Both commands end here on every path, also when no device was reached, so the summary is told
// each time and carries the same code the program returns. Files skipped or refused do not count
// as something done.
int sTransfer::Finish()
{
    const int lExit = mSession.GetExitCode(HasProblems(mSummary), mSummary.mDone > 0);
    mrContext.mrOutput.Summary(mSummary, lExit);
    return lExit;
}

bool OpenTransfer(sTransfer& zrTransfer)
{
    // The failure is told but not counted in mSummary: the exit code for it comes from the state
    // of the session.
    const std::string lFailure = zrTransfer.mSession.Open();
    if (lFailure.empty())
        return true;
    zrTransfer.mrContext.mrOutput.Error(lFailure);
    return false;
}

std::string ToLocalItem(const std::string& zPath)
{
    std::string lPath = zPath;
    // "music//" becomes "music", while "/" alone is kept by the size check.
    while (lPath.size() > 1 && lPath.back() == '/')
        lPath.pop_back();
    if (!lPath.empty() && lPath[0] == '/')
        return lPath;
    char lFolder[4096];
    // When the current folder can't be told, for instance because its path does not fit the
    // buffer, the relative path is returned as it is.
    if (getcwd(lFolder, sizeof(lFolder)) == nullptr)
        return lPath;
    // "." and "./" both stand for the current folder itself, so the name joined to it is empty.
    return JoinLocalPath(lFolder, lPath == "." ? "" : lPath);
}

bool SelectDeviceEntries(sTransfer& zrTransfer, const std::vector<std::string>& zrPaths,
                         const char* zpAction, bool zFoldersNeedR,
                         std::vector<cDeviceDirList>& zrSelections)
{
    cDeviceLink& lrLink = zrTransfer.mSession.GetLink();
    for (const std::string& lrGiven : zrPaths)
    {
        const std::string lPath = ToDevicePath(lrGiven);
        const std::string lShown = ShownDevicePath(lPath);
        cDeviceFileInfo lEntry;
        std::string lWhy;
        const int lFound = FindDeviceEntry(lrLink, lPath, lEntry, lWhy);
        // A cancelled lookup is not counted as a failure of the path.
        if (lFound == REPLY_CANCELLED)
            return false;
        if (lFound != REPLY_DONE)
        {
            zrTransfer.Fail(zpAction, lShown, lWhy);
            // A path that fails is passed over and the next one tried, but without a connection
            // each later lookup would fail as well.
            if (!lrLink.IsConnected())
                return false;
            continue;
        }
        if (lEntry.mIsDir && zFoldersNeedR && !zrTransfer.mrContext.mrOptions.mRecursive)
        {
            zrTransfer.Refuse(zpAction, lShown, CLI_FOLDER_NEEDS_R_TEXT);
            continue;
        }
        std::string lFolder;
        std::string lName;
        SplitDevicePath(lPath, lFolder, lName);
        // The root is no entry of a folder: what it holds is selected.
        if (lName.empty())
        {
            cDeviceDirList lRoot;
            std::string lRefusal;
            if (ListDeviceFolder(lrLink, "", lRoot, lRefusal) != REPLY_DONE)
            {
                // The device's own refusal is told when it gave one, else what the link knows of
                // the failure.
                zrTransfer.Fail(zpAction, lShown,
                                lRefusal.empty() ? lrLink.GetTransferFailure() : lRefusal);
                return lrLink.IsConnected();
            }
            zrSelections.push_back(lRoot);
            continue;
        }
        // Only neighbours share a selection, which keeps the order given: a/x, a/y, b/z, a/w make
        // three selections, a with x and y, b with z, and a again with w.
        if (zrSelections.empty() || zrSelections.back().mDir != lFolder)
        {
            zrSelections.emplace_back();
            zrSelections.back().mDir = lFolder;
        }
        zrSelections.back().mFile.push_back(lEntry);
    }
    return true;
}

// Needs at least one argument, since the last is taken as the local destination and the rest as
// device paths. The paths are all looked up before the first file is fetched, so when
// SelectDeviceEntries gives false nothing is transferred, not even what was already selected.
int RunGet(const sCliContext& zrContext)
{
    sTransfer lTransfer(zrContext);
    if (!OpenTransfer(lTransfer))
        return lTransfer.Finish();
    const std::string lDestination = zrContext.mrOptions.mArguments.back();
    const std::vector<std::string> lPaths(zrContext.mrOptions.mArguments.begin(),
                                          zrContext.mrOptions.mArguments.end() - 1);
    std::vector<cDeviceDirList> lSelections;
    if (SelectDeviceEntries(lTransfer, lPaths, "get", true, lSelections))
        for (const cDeviceDirList& lrSelection : lSelections)
        {
            // A dry run goes through all the selections; a real one ends with the first that
            // Download reports as stopped.
            if (zrContext.mrOptions.mDryRun)
                PlanDownload(lTransfer, lDestination, lrSelection);
            else if (!Download(lTransfer, lDestination, lrSelection))
                break;
        }
    return lTransfer.Finish();
}

// Needs at least one argument, the last being the device folder. Prepare settles the questions and
// plans the files before Send transfers anything, which lets a dry run end between the two.
int RunPut(const sCliContext& zrContext)
{
    sTransfer lTransfer(zrContext);
    if (!OpenTransfer(lTransfer))
        return lTransfer.Finish();
    const std::string lFolder = ToDevicePath(zrContext.mrOptions.mArguments.back());
    const std::vector<std::string> lItems = SelectLocalItems(lTransfer);
    // What was refused or missing is already counted, so the exit code tells it without a batch.
    if (lItems.empty())
        return lTransfer.Finish();
    cDeviceLink& lrLink = lTransfer.mSession.GetLink();
    cUploadBatch lBatch(lFolder, lTransfer.mSession.GetDeviceName());
    std::string lError;
    const cUploadBatch::eStep lStep = lBatch.Prepare(lrLink, lTransfer.mQuestions, lItems, lError);
    // The dry run has to be tested before the plain STEP_READY, or it would send. A step not named
    // here adds nothing and goes straight to the summary and exit code.
    if (lStep == cUploadBatch::STEP_FAILED)
        lTransfer.Fail("put", ShownDevicePath(lFolder), lError);
    else if (lStep == cUploadBatch::STEP_NOTHING ||
             (lStep == cUploadBatch::STEP_READY && zrContext.mrOptions.mDryRun))
        PlanUpload(lTransfer, lBatch, lFolder, zrContext.mrOptions.mDryRun);
    else if (lStep == cUploadBatch::STEP_READY)
        TellBatchReport(zrContext.mrOutput, "put", lBatch.Send(lrLink, lTransfer.mProgress),
                        lTransfer.mSummary);
    return lTransfer.Finish();
}
