// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/OverwritePrompt.h"

#include <cstdint>
#include <string>
#include <vector>

// One file of an upload that would reach the device under a name another file of the batch
// also gets: its local name, the device name it shares, and the name it would get instead
// ("" for the first of the clash, which keeps the shared one).
struct sClashRow
{
    std::string mLocalName;
    std::string mSharedName;
    std::string mDistinctName;
};

// Who answers a batch's questions: the window with its dialogs, the command line with its
// options or a prompt on the terminal.
class cBatchQuestions
{
  public:
    virtual ~cBatchQuestions() = default;
    // One of the COPY_ answers about the existing item; COPY_CANCEL stops the batch.
    virtual int32_t AskOverwrite(const sOverwritePrompt& zrPrompt) = 0;
    // True when the later files of each clash get their distinct names, false to cancel.
    virtual bool AskNameClash(const std::vector<sClashRow>& zrRows) = 0;
    // Why an item answered COPY_REFUSE is refused; only a questioner that answers so has one.
    virtual std::string GetRefusal() const { return ""; }
    // True to go ahead with what zQuestion names (removing verified recordings from the
    // device). A questioner with no way to ask the user confirms nothing: the device keeps
    // its files.
    virtual bool AskConfirm(const std::string& /*zQuestion*/) { return false; }
};
