// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/OverwriteAnswers.h"

// Settles what happens to items that exist already, asking only while no earlier answer holds.
// AskRemembering turns an answer to All into a plain COPY_YES or COPY_NO in the slot it is handed,
// and files, folders and doubtful files have a slot each. Once Skip Identical is given it goes
// before the file and folder slots, but doubtful questions are still asked.
int32_t cOverwriteAnswers::Decide(cBatchQuestions& zrQuestions, const sOverwritePrompt& zrPrompt)
{
    if (mSkipIdentical)
        return COPY_SKIP_IDENTICAL;
    const int32_t lAnswer =
        AskRemembering(zrQuestions, zrPrompt, zrPrompt.mFolder ? mStandingFolder : mStandingFile);
    if (lAnswer == COPY_SKIP_IDENTICAL)
        mSkipIdentical = true;
    return lAnswer;
}

int32_t cOverwriteAnswers::DecideDoubtful(cBatchQuestions& zrQuestions,
                                          const sOverwritePrompt& zrPrompt)
{
    // Such a question offers no Skip Identical: what is not a Yes, a Cancel or a copy under
    // another name keeps the file.
    const int32_t lAnswer = AskRemembering(zrQuestions, zrPrompt, mStandingDoubtful);
    if (lAnswer == COPY_YES || lAnswer == COPY_CANCEL || lAnswer == COPY_RENAME ||
        lAnswer == COPY_REFUSE)
        return lAnswer;
    return COPY_NO;
}

int32_t cOverwriteAnswers::AskRemembering(cBatchQuestions& zrQuestions,
                                          const sOverwritePrompt& zrPrompt, int32_t& zrStanding)
{
    // COPY_CANCEL marks an empty slot, so a cancel is handed back but never remembered.
    if (zrStanding != COPY_CANCEL)
        return zrStanding;
    const int32_t lAnswer = zrQuestions.AskOverwrite(zrPrompt);
    if (lAnswer == COPY_YES_TO_ALL)
        zrStanding = COPY_YES;
    else if (lAnswer == COPY_NO_TO_ALL)
        zrStanding = COPY_NO;
    else
        return lAnswer;
    return zrStanding;
}
