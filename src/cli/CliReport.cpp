// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliReport.h"

#include "local/AppFolders.h"

namespace
{
using eOutcome = cBatchReport::eOutcome;

// NOTED has no row in the table below, as its lines are told as notes and carry no outcome word.
struct sOutcomeWord
{
    eOutcome mOutcome;
    const char* mpWord;
};
// As the JSON items name them.
const sOutcomeWord CLI_OUTCOME_WORDS[] = {
    {eOutcome::SKIPPED, "skipped"},         {eOutcome::REFUSED, "refused"},
    {eOutcome::RENAMED, "renamed"},         {eOutcome::CONVERTED, "converted"},
    {eOutcome::FAILED, "failed"},           {eOutcome::NOT_AS_LISTED, "not-as-listed"},
    {eOutcome::UNCONFIRMED, "unconfirmed"}, {eOutcome::NOT_REACHED, "not-reached"},
};

// Searches the table in order. An outcome without a row gives "" and not null, so the result can
// be handed on as text.
const char* GetOutcomeWord(eOutcome zOutcome)
{
    for (const sOutcomeWord& lrWord : CLI_OUTCOME_WORDS)
        if (lrWord.mOutcome == zOutcome)
            return lrWord.mpWord;
    return "";
}

// Adds the item's mCount and not one, since one item can stand for several files. RENAMED,
// CONVERTED, NOT_AS_LISTED and NOTED fall to the default and leave the counts alone, so they never
// make HasProblems true.
void Count(const cBatchReport::sItem& zrItem, sCliSummary& zrSummary)
{
    switch (zrItem.mOutcome)
    {
    case eOutcome::SKIPPED:
        zrSummary.mSkipped += zrItem.mCount;
        break;
    case eOutcome::REFUSED:
        zrSummary.mRefused += zrItem.mCount;
        break;
    case eOutcome::FAILED:
    case eOutcome::UNCONFIRMED:
    case eOutcome::NOT_REACHED:
        zrSummary.mFailed += zrItem.mCount;
        break;
    default:
        break;
    }
}
} // namespace

void TellBatchItems(cCliOutput& zrOutput, const char* zpAction, const cBatchReport& zrReport,
                    sCliSummary& zrSummary)
{
    // What ended the batch comes first, as in the window's message: the files never reached
    // follow from it.
    if (!zrReport.GetStopped().empty())
    {
        // The stop is a failure of its own, on top of the items, so HasProblems holds even when no
        // item failed.
        ++zrSummary.mFailed;
        zrOutput.Error(zrReport.GetStopped());
    }
    for (const cBatchReport::sItem& lrItem : zrReport.GetItems())
    {
        Count(lrItem, zrSummary);
        if (lrItem.mOutcome == eOutcome::NOTED)
            zrOutput.Note(lrItem.mLine);
        else
            zrOutput.Item(zpAction, lrItem.mName, GetOutcomeWord(lrItem.mOutcome), lrItem.mLine);
    }
    // Added and not assigned: RunGet tells one report for each selection into the same summary.
    zrSummary.mDone += zrReport.GetFilesDone();
    zrSummary.mBytes += zrReport.GetBytesDone();
}

void TellBatchReport(cCliOutput& zrOutput, const char* zpAction, const cBatchReport& zrReport,
                     sCliSummary& zrSummary, bool zPlanOnly)
{
    TellBatchItems(zrOutput, zpAction, zrReport, zrSummary);
    if (!zPlanOnly)
        zrOutput.Note(zrReport.WasCancelled() ? zrReport.GetCancelledText()
                                              : zrReport.GetStatusText(GetHomeFolder()));
}

bool HasProblems(const sCliSummary& zrSummary)
{
    // Skipped items are left out: a run that only skipped has no problems.
    return zrSummary.mFailed > 0 || zrSummary.mRefused > 0;
}
