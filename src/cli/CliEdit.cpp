// SPDX-License-Identifier: GPL-3.0-or-later
// rm, mkdir and mv: the engine's edits, each judged by the listing afterwards.
#include "cli/CliCommands.h"
#include "cli/CliDevicePath.h"
#include "cli/CliExit.h"
#include "cli/CliProgress.h"
#include "cli/CliReport.h"
#include "cli/CliSession.h"
#include "engine/DeviceDelete.h"
#include "engine/DeviceEdits.h"
#include "local/LocalPaths.h"

#include <vector>

namespace
{
using eDeleteOutcome = cDeviceDelete::eOutcome;

// Ties a delete outcome to the word shown for it. CountWord sorts items by the same words, so
// changing "done" or "refused" here without changing it there would shift the summary's counts.
struct sDeleteWord
{
    eDeleteOutcome mOutcome;
    const char* mpWord;
};
// SENT and UNCONFIRMED share a word: in neither case is it known that the item is gone, so neither
// may read as "done".
const sDeleteWord CLI_DELETE_WORDS[] = {
    {eDeleteOutcome::NOT_REACHED, "not-reached"},
    {eDeleteOutcome::SENT, "unconfirmed"},
    {eDeleteOutcome::DELETED, "done"},
    {eDeleteOutcome::STILL_LISTED, "failed"},
    {eDeleteOutcome::NOT_EMPTY, "failed"},
    {eDeleteOutcome::REFUSED, "refused"},
    {eDeleteOutcome::FAILED, "failed"},
    {eDeleteOutcome::UNCONFIRMED, "unconfirmed"},
};

// Searches the table in order. An outcome without a row reads "failed", so a newly added one
// counts as a problem until it is given a word.
const char* GetDeleteWord(eDeleteOutcome zOutcome)
{
    for (const sDeleteWord& lrWord : CLI_DELETE_WORDS)
        if (lrWord.mOutcome == zOutcome)
            return lrWord.mpWord;
    return "failed";
}

// The same vocabulary for mkdir and mv. TAKEN, a name already in use, is told as a refusal, and a
// cancelled edit as "not-reached"; any outcome not named here falls to "failed".
const char* GetEditWord(eEditOutcome zOutcome)
{
    switch (zOutcome)
    {
    case eEditOutcome::DONE:
        return "done";
    case eEditOutcome::TAKEN:
    case eEditOutcome::REFUSED:
        return "refused";
    case eEditOutcome::UNCONFIRMED:
        return "unconfirmed";
    case eEditOutcome::CANCELLED:
        return "not-reached";
    default:
        return "failed";
    }
}

// Only "done" and "refused" have counters of their own; "unconfirmed" and "not-reached" go to
// mFailed with "failed". A real rm ending in done, refused and unconfirmed gives mDone 1, mRefused
// 1 and mFailed 1.
void CountWord(const std::string& zWord, sCliSummary& zrSummary)
{
    if (zWord == "done")
        ++zrSummary.mDone;
    else if (zWord == "refused")
        ++zrSummary.mRefused;
    else
        ++zrSummary.mFailed;
}

std::string GetItemPath(const cDeviceDelete::sItem& zrItem)
{
    return ShownDevicePath(AppendPathComponent(zrItem.mFolder, zrItem.mName));
}

// Opens the session, runs zEdit on the link and ends with the summary and the exit code.
template <typename tEdit> int RunEdit(const sCliContext& zrContext, tEdit zEdit)
{
    // The session lives until the function returns, so the link handed to zEdit stays valid
    // throughout the edit and the exit code can still be asked of the session afterwards.
    cCliSession lSession(zrContext.mrOptions);
    sCliSummary lSummary;
    // An empty text means the session is open. Otherwise zEdit is never called, but the summary
    // and the exit code are still given, with all counts at zero.
    const std::string lFailure = lSession.Open();
    if (!lFailure.empty())
        zrContext.mrOutput.Error(lFailure);
    else
        zEdit(lSession.GetLink(), lSummary);
    // The session gets two facts: whether anything went wrong, and whether at least one item was
    // done. The second matters because a connection lost before anything was done has an exit code
    // of its own.
    const int lExit =
        lSession.GetExitCode(!lFailure.empty() || HasProblems(lSummary), lSummary.mDone > 0);
    zrContext.mrOutput.Summary(lSummary, lExit);
    return lExit;
}

// One edit's outcome as an item; a dry run's check that passed as a plan.
template <typename tEditObject>
void TellEdit(const sCliContext& zrContext, const char* zpAction, const std::string& zPath,
              const tEditObject& zrEdit, sCliSummary& zrSummary)
{
    // One word serves both the count and the printed item, so the two cannot disagree. zrEdit must
    // have run already, as its outcome and text are read here.
    const std::string lWord = GetEditWord(zrEdit.GetOutcome());
    CountWord(lWord, zrSummary);
    zrContext.mrOutput.Item(zpAction, zPath, lWord, zrEdit.GetText());
    if (lWord == "done")
        zrContext.mrOutput.Note(zrEdit.GetText());
}

// A dry run's edit: checked against the folder's listing, nothing sent.
template <typename tCheck>
void PlanEdit(const sCliContext& zrContext, cDeviceLink& zrLink, const char* zpAction,
              const std::string& zFolder, const std::string& zPath, const std::string& zDetail,
              sCliSummary& zrSummary, tCheck zCheck)
{
    cClientProtocol::cDeviceDirList lList;
    std::string lError;
    // Any reply but REPLY_DONE ends the plan as failed, a cancelled listing included;
    // FindDeviceEntry, by contrast, hands a cancel on as such.
    if (ListForEdit(zrLink, zFolder, lList, lError) != REPLY_DONE)
    {
        ++zrSummary.mFailed;
        zrContext.mrOutput.Item(zpAction, zPath, "failed", lError);
        return;
    }
    std::string lWhy;
    // zCheck may fill lWhy even when it passes; the text is used only for a refusal.
    if (!zCheck(lList, lWhy))
    {
        ++zrSummary.mRefused;
        zrContext.mrOutput.Item(zpAction, zPath, "refused", lWhy);
        return;
    }
    // A plan touches no counter: a dry run in which every check passes ends with mDone at 0 and no
    // problems counted.
    zrContext.mrOutput.Plan(zpAction, zPath, zDetail);
}
} // namespace

// All paths go into a single cDeviceDelete, which is planned or run once; only then are its items,
// its failure and its status text read.
int RunRemove(const sCliContext& zrContext)
{
    std::vector<std::string> lPaths;
    // Brought into the client's form first, so "/Music/old/" and "Music/old" name the same item.
    for (const std::string& lrGiven : zrContext.mrOptions.mArguments)
        lPaths.push_back(ToDevicePath(lrGiven));
    return RunEdit(zrContext,
                   [&](cDeviceLink& zrLink, sCliSummary& zrSummary)
                   {
                       cCliProgress lProgress(zrContext.mrOutput,
                                              IsProgressShown(zrContext.mrOptions.mProgress,
                                                              zrContext.mrOptions.mQuiet));
                       cDeviceDelete lDelete(lPaths);
                       const bool lDry = zrContext.mrOptions.mDryRun;
                       if (lDry)
                           lDelete.Plan(zrLink, lProgress, zrContext.mrOptions.mRecursive);
                       else
                           lDelete.Run(zrLink, lProgress, zrContext.mrOptions.mRecursive);
                       for (const cDeviceDelete::sItem& lrItem : lDelete.GetItems())
                       {
                           // In a dry run NOT_REACHED marks an item that nothing spoke against, so
                           // it is shown as planned and not counted. In a real run the same
                           // outcome is told as "not-reached" and counts as failed. Other outcomes
                           // of a dry run, such as a refusal, take the normal way below.
                           if (lDry && lrItem.mOutcome == eDeleteOutcome::NOT_REACHED)
                           {
                               zrContext.mrOutput.Plan("rm", GetItemPath(lrItem), "");
                               continue;
                           }
                           const std::string lWord = GetDeleteWord(lrItem.mOutcome);
                           CountWord(lWord, zrSummary);
                           zrContext.mrOutput.Item("rm", GetItemPath(lrItem), lWord,
                                                   cDeviceDelete::MakeItemLine(lrItem));
                       }
                       if (!lDelete.GetFailure().empty())
                           zrContext.mrOutput.Error(lDelete.GetFailure());
                       if (!lDry)
                           zrContext.mrOutput.Note(lDelete.GetStatusText());
                   });
}

// Needs at least one argument, as mArguments[0] is read without a check.
int RunMakeFolder(const sCliContext& zrContext)
{
    std::string lFolder;
    std::string lName;
    // "/Music/New/" gives the folder "Music" and the name "New"; plain "New" gives an empty
    // folder, which is the root.
    SplitDevicePath(ToDevicePath(zrContext.mrOptions.mArguments[0]), lFolder, lName);
    return RunEdit(zrContext,
                   [&](cDeviceLink& zrLink, sCliSummary& zrSummary)
                   {
                       cNewDeviceFolder lNew(lFolder, lName);
                       const std::string lPath = ShownDevicePath(lNew.GetPath());
                       if (!zrContext.mrOptions.mDryRun)
                       {
                           lNew.Run(zrLink);
                           TellEdit(zrContext, "mkdir", lPath, lNew, zrSummary);
                           return;
                       }
                       // Run is given the link itself, while a dry run lists the parent folder
                       // through PlanEdit and has only Check judge the name against it.
                       PlanEdit(
                           zrContext, zrLink, "mkdir", lFolder, lPath, "", zrSummary,
                           [&](const cClientProtocol::cDeviceDirList& zrList, std::string& zrWhy)
                           {
                               const bool lGoes = lNew.Check(zrList);
                               // Read after Check, so that the text belongs to this verdict.
                               zrWhy = lNew.GetText();
                               return lGoes;
                           });
                   });
}

// Needs two arguments: the path of the item and its new name. Only the first goes through
// ToDevicePath; the second reaches cDeviceRename just as it was typed, so judging it is left to
// that class.
int RunRename(const sCliContext& zrContext)
{
    std::string lFolder;
    std::string lName;
    const std::string lPath = ToDevicePath(zrContext.mrOptions.mArguments[0]);
    SplitDevicePath(lPath, lFolder, lName);
    const std::string& lrTyped = zrContext.mrOptions.mArguments[1];
    return RunEdit(
        zrContext,
        [&](cDeviceLink& zrLink, sCliSummary& zrSummary)
        {
            cDeviceRename lRename(lFolder, lName, lrTyped);
            if (!zrContext.mrOptions.mDryRun)
            {
                lRename.Run(zrLink);
                TellEdit(zrContext, "mv", ShownDevicePath(lPath), lRename, zrSummary);
                return;
            }
            PlanEdit(zrContext, zrLink, "mv", lFolder, ShownDevicePath(lPath), lrTyped, zrSummary,
                     [&](const cClientProtocol::cDeviceDirList& zrList, std::string& zrWhy)
                     {
                         const cClientProtocol::cDeviceFileInfo* lpEntry =
                             FindExactly(zrList, lName);
                         // Check has to be told whether the item is a folder, which only its entry
                         // in the listing says. So the item is looked up first, and a missing one
                         // is refused before Check is asked.
                         if (lpEntry == nullptr)
                         {
                             zrWhy = GetNoEntryText(lPath);
                             return false;
                         }
                         const bool lGoes = lRename.Check(zrList, lpEntry->mIsDir);
                         zrWhy = lRename.GetText();
                         return lGoes;
                     });
        });
}
