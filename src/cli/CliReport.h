// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOutput.h"
#include "engine/BatchReport.h"

// Tells what a batch did: each item the report names (failures and refusals on stderr), the
// failure that ended it, and the status line unless zPlanOnly (a dry run did nothing to
// tell); adds its counts to zrSummary.
void TellBatchReport(cCliOutput& zrOutput, const char* zpAction, const cBatchReport& zrReport,
                     sCliSummary& zrSummary, bool zPlanOnly = false);
// The same without the status line, for a job that words its own.
void TellBatchItems(cCliOutput& zrOutput, const char* zpAction, const cBatchReport& zrReport,
                    sCliSummary& zrSummary);
// Whether the counts hold anything that failed or was refused.
bool HasProblems(const sCliSummary& zrSummary);
