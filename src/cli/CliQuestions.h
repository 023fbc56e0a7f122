// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliArguments.h"
#include "engine/BatchQuestions.h"

#include <functional>

// The command line answers a batch's questions from --existing, or with a prompt on the
// terminal; off a terminal, without --existing, an existing item is refused.
class cCliQuestions : public cBatchQuestions
{
  public:
    // zIsStopped tells a prompt that Ctrl+C came while it waited.
    cCliQuestions(eCliExisting zExisting, std::function<bool()> zIsStopped);
    int32_t AskOverwrite(const sOverwritePrompt& zrPrompt) override;
    // The later files of a clash get their distinct names; the report names each.
    bool AskNameClash(const std::vector<sClashRow>& zrRows) override;
    std::string GetRefusal() const override;

  private:
    eCliExisting mExisting;
    std::function<bool()> mIsStopped;
};

// The policy in force: what was given, else a prompt where one can be asked, else none.
eCliExisting ResolveExisting(eCliExisting zGiven, bool zCanAsk);
