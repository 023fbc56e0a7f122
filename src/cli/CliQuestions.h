// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliArguments.h"
#include "engine/BatchQuestions.h"

#include <functional>
#include <string>
#include <vector>

// The command line answers a batch's questions from --existing, or with a prompt on the
// terminal; off a terminal, without --existing, an existing item is refused. The removal of
// verified recordings is confirmed by --remove-verified itself, and by nothing else.
class cCliQuestions : public cBatchQuestions
{
  public:
    // zIsStopped tells a prompt that Ctrl+C came while it waited.
    cCliQuestions(eCliExisting zExisting, std::function<bool()> zIsStopped, bool zRemovalGiven);
    int32_t AskOverwrite(const sOverwritePrompt& zrPrompt) override;
    // The later files of a clash get their distinct names; the report names each.
    bool AskNameClash(const std::vector<sClashRow>& zrRows) override;
    std::string GetRefusal() const override;
    bool AskConfirm(const std::string& zQuestion) override;

  private:
    eCliExisting mExisting;
    std::function<bool()> mIsStopped;
    bool mRemovalGiven;
};

// The policy in force: what was given, else a prompt where one can be asked, else none.
eCliExisting ResolveExisting(eCliExisting zGiven, bool zCanAsk);
