// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliQuestions.h"

#include "cli/CliPrompt.h"
#include "cli/CliSession.h"
#include "local/Translation.h"

#include <utility>

cCliQuestions::cCliQuestions(eCliExisting zExisting, std::function<bool()> zIsStopped,
                             bool zRemovalGiven)
    : mExisting(zExisting), mIsStopped(std::move(zIsStopped)), mRemovalGiven(zRemovalGiven)
{
}

int32_t cCliQuestions::AskOverwrite(const sOverwritePrompt& zrPrompt)
{
    switch (mExisting)
    {
    case eCliExisting::ASK:
    {
        const int32_t lAnswer = AskOverwriteOnTerminal(zrPrompt, mIsStopped);
        // Quitting at the prompt stops the command as Ctrl+C does.
        if (lAnswer == COPY_CANCEL)
            InterruptCliSession();
        return lAnswer;
    }
    case eCliExisting::SKIP:
        // Asked about each, so that each kept one is named.
        return COPY_NO;
    case eCliExisting::SKIP_IDENTICAL:
        // A file whose sameness cannot be told is replaced, as one shown to differ.
        return zrPrompt.mDoubt.empty() ? COPY_SKIP_IDENTICAL : COPY_YES;
    case eCliExisting::REPLACE:
        return COPY_YES_TO_ALL;
    case eCliExisting::RENAME:
        return COPY_RENAME;
    case eCliExisting::UNSET:
        break;
    }
    return COPY_REFUSE;
}

bool cCliQuestions::AskNameClash(const std::vector<sClashRow>& /*zrRows*/)
{
    return true;
}

std::string cCliQuestions::GetRefusal() const
{
    return TranslateText("Cli", QT_TRANSLATE_NOOP("Cli", "exists already; --existing not given"));
}

bool cCliQuestions::AskConfirm(const std::string& /*zQuestion*/)
{
    // The option names what it does, and the report names each file removed or kept.
    return mRemovalGiven;
}

eCliExisting ResolveExisting(eCliExisting zGiven, bool zCanAsk)
{
    if (zGiven == eCliExisting::UNSET && zCanAsk)
        return eCliExisting::ASK;
    return zGiven;
}
