// SPDX-License-Identifier: GPL-3.0-or-later
// import: the engine's import of new recordings into the library, then, with
// --remove-verified, the removal of what is proven imported from the device.
#include "cli/CliTransfer.h"

#include "cli/CliDevicePath.h"
#include "cli/CliReport.h"
#include "engine/ImportBatch.h"
#include "engine/ImportRemoval.h"
#include "local/Translation.h"
#include "net/LibraryFolder.h"
#include "records/ImportRecords.h"
#include "settings/Settings.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace
{
using cDeviceDirList = cClientProtocol::cDeviceDirList;
using tImports = std::vector<std::unique_ptr<cImportBatch>>;

// Import and removal have separate action words because one file can appear under both in a single
// command: first as imported, then as removed or kept.
const char* const CLI_IMPORT_ACTION = "import";
const char* const CLI_REMOVE_ACTION = "remove";
// QT_TRANSLATE_NOOP only marks the text for the translation files; the translating happens in
// OpenRecords, which also fills in the %s.
const char* const CLI_RECORDS_UNOPENED_FORMAT =
    QT_TRANSLATE_NOOP("Cli", "the import records cannot be opened: %s");
const char* const CLI_NO_DATA_FOLDER_TEXT =
    QT_TRANSLATE_NOOP("Cli", "the program's data folder cannot be made");

// --library, else the folder the window chose; the settings are only read.
std::string ChooseLibrary(const sCliOptions& zrOptions)
{
    if (!zrOptions.mLibrary.empty())
        return ToLocalItem(zrOptions.mLibrary);
    return GetLibraryFolder(cSettings::GetSaved().mLibraryPath);
}

// "" once the records are open, else why not.
std::string OpenRecords(cImportRecords& zrRecords)
{
    const std::string lPath = cImportRecords::GetDefaultPath();
    // An empty path means there is no data folder, and Open is then not tried. Both failures pass
    // through the same format, giving for example "the import records cannot be opened: the
    // program's data folder cannot be made".
    const std::string lFailure =
        lPath.empty() ? TranslateText("Cli", CLI_NO_DATA_FOLDER_TEXT) : zrRecords.Open(lPath);
    return lFailure.empty() ? ""
                            : TranslateFormat("Cli", CLI_RECORDS_UNOPENED_FORMAT, lFailure.c_str());
}

// What one import fetched (or, in a dry run, would fetch), its items and its status line.
void TellImport(sTransfer& zrTransfer, const cImportBatch& zrImport)
{
    cCliOutput& lrOutput = zrTransfer.mrContext.mrOutput;
    const cBatchReport& lrReport = zrImport.GetReport();
    // A file placed but not as listed is told as failed by the report, not as done.
    std::set<std::string> lFailed;
    // The names gathered here are compared with mDevicePath below, so the report has to name its
    // items by the same device path; otherwise a failed file would also be told as done.
    for (const cBatchReport::sItem& lrItem : lrReport.GetItems())
        if (lrItem.mOutcome == cBatchReport::eOutcome::FAILED)
            lFailed.insert(lrItem.mName);
    for (const sImportFile& lrFile : zrImport.GetFetched())
    {
        const std::string lShown = ShownDevicePath(lrFile.mDevicePath);
        // A dry run shows each file as a plan with the local path it would get, without looking at
        // lFailed.
        if (zrImport.IsDryRun())
            lrOutput.Plan(CLI_IMPORT_ACTION, lShown, lrFile.mLocalPath);
        else if (lFailed.count(lrFile.mDevicePath) == 0)
            lrOutput.Item(CLI_IMPORT_ACTION, lShown, "done", lrFile.mLocalPath);
    }
    // The loop above prints but counts nothing; the summary is handed on only here.
    TellBatchItems(lrOutput, CLI_IMPORT_ACTION, lrReport, zrTransfer.mSummary);
    lrOutput.Note(zrImport.GetStatusText());
}

// Imports each selection in turn; stops once one is cancelled or the connection is gone.
void Import(sTransfer& zrTransfer, cImportRecords& zrRecords,
            const std::vector<cDeviceDirList>& zrSelections, bool zWholeDevice, tImports& zrImports)
{
    const sCliOptions& lrOptions = zrTransfer.mrContext.mrOptions;
    cDeviceLink& lrLink = zrTransfer.mSession.GetLink();
    sImportOptions lOptions;
    lOptions.mLibrary = ChooseLibrary(lrOptions);
    lOptions.mDeviceAddress = zrTransfer.mSession.GetDeviceAddress();
    lOptions.mFetchDeleted = lrOptions.mFetchDeleted;
    lOptions.mDryRun = lrOptions.mDryRun;
    // A whole-device import is one run and does not read zrSelections. Otherwise there is one run
    // for each selection, so three selections make three batches.
    const size_t lRuns = zWholeDevice ? 1 : zrSelections.size();
    for (size_t lIndex = 0; lIndex < lRuns; ++lIndex)
    {
        // The batches are kept for RemoveVerified, which needs what each of them proved. Holding
        // them by pointer keeps a batch in place when the vector grows.
        zrImports.push_back(std::make_unique<cImportBatch>(
            lrLink, zrTransfer.mQuestions, zrTransfer.mProgress, zrRecords, lOptions));
        cImportBatch& lrImport = *zrImports.back();
        if (zWholeDevice)
            lrImport.RunWholeDevice();
        else
            lrImport.Run(zrSelections[lIndex]);
        TellImport(zrTransfer, lrImport);
        // Tested after TellImport, so what a cancelled or cut-off import did get is still told.
        // Later selections are then not started and have no batch in zrImports.
        if (lrImport.WasCancelled() || !lrLink.IsConnected())
            break;
    }
}

// The order of the tests decides the word. mRemoved has to be asked before mVerified, or a
// verified file that was removed would be told as a failure; the dry run comes first because there
// a verified file is only planned. What is left was not verified, and is kept and counted as
// skipped.
void TellRemoval(sTransfer& zrTransfer, const cImportRemoval& zrRemoval, bool zDryRun)
{
    cCliOutput& lrOutput = zrTransfer.mrContext.mrOutput;
    for (const cImportRemoval::sFile& lrFile : zrRemoval.GetFiles())
    {
        const std::string lShown = ShownDevicePath(lrFile.mDevicePath);
        if (zDryRun && lrFile.mVerified)
            lrOutput.Plan(CLI_REMOVE_ACTION, lShown, lrFile.mLine);
        else if (lrFile.mRemoved)
            lrOutput.Item(CLI_REMOVE_ACTION, lShown, "removed", lrFile.mLine);
        // Verified and confirmed, yet still there: the device refused the delete.
        else if (lrFile.mVerified)
            zrTransfer.Fail(CLI_REMOVE_ACTION, lShown, lrFile.mLine);
        else
        {
            ++zrTransfer.mSummary.mSkipped;
            lrOutput.Item(CLI_REMOVE_ACTION, lShown, "kept", lrFile.mLine);
        }
    }
    lrOutput.Note(zrRemoval.GetStatusText());
}

// Removes what every import proved imported; nothing at all after any failure of the command.
void RemoveVerified(sTransfer& zrTransfer, cImportRecords& zrRecords, const tImports& zrImports)
{
    const bool lDryRun = zrTransfer.mrContext.mrOptions.mDryRun;
    // One import that did not end well holds back the removal for all: if the second of two
    // folders fails, nothing of the first is removed either. A dry run is asked only for
    // EndedWithoutFailure, a real one for EndedClean. all_of is true for an empty list, so the
    // caller makes sure that there is at least one import.
    const bool lClean =
        !HasProblems(zrTransfer.mSummary) &&
        std::all_of(zrImports.begin(), zrImports.end(),
                    [lDryRun](const std::unique_ptr<cImportBatch>& zrImport)
                    { return lDryRun ? zrImport->EndedWithoutFailure() : zrImport->EndedClean(); });
    if (!lClean)
    {
        zrTransfer.mrContext.mrOutput.Note(cImportRemoval::GetNotCleanText());
        return;
    }
    for (const std::unique_ptr<cImportBatch>& lrImport : zrImports)
    {
        // Each import gets a removal of its own, told before the next one starts.
        cImportRemoval lRemoval(zrTransfer.mSession.GetLink(), zrTransfer.mQuestions,
                                zrTransfer.mProgress, zrRecords);
        lRemoval.Run(*lrImport, lDryRun);
        TellRemoval(zrTransfer, lRemoval, lDryRun);
    }
}
} // namespace

// The records are opened before the device is contacted, so a failure there ends the command
// early. Every way out goes through Finish, which gives the exit code.
int RunImport(const sCliContext& zrContext)
{
    sTransfer lTransfer(zrContext);
    cImportRecords lRecords;
    const std::string lUnopened = OpenRecords(lRecords);
    if (!lUnopened.empty())
    {
        lTransfer.Fail(CLI_IMPORT_ACTION, "", lUnopened);
        return lTransfer.Finish();
    }
    if (!OpenTransfer(lTransfer))
        return lTransfer.Finish();
    const std::vector<std::string>& lrFolders = zrContext.mrOptions.mArguments;
    std::vector<cDeviceDirList> lSelections;
    if (!SelectDeviceEntries(lTransfer, lrFolders, CLI_IMPORT_ACTION, false, lSelections))
        return lTransfer.Finish();
    tImports lImports;
    // No folders on the command line means the whole device, whatever lSelections holds.
    Import(lTransfer, lRecords, lSelections, lrFolders.empty(), lImports);
    const bool lStopped = std::any_of(lImports.begin(), lImports.end(),
                                      [](const std::unique_ptr<cImportBatch>& zrImport)
                                      { return zrImport->WasCancelled(); });
    // After a cancel the removal is left out altogether, without even the note that RemoveVerified
    // gives when the imports were not clean.
    if (zrContext.mrOptions.mRemoveVerified && !lStopped && !lImports.empty())
        RemoveVerified(lTransfer, lRecords, lImports);
    return lTransfer.Finish();
}
