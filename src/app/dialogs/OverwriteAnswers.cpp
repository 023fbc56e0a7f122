// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/OverwriteAnswers.h"

#include "dialogs/CopyFolderController.h"

// Decides what happens to items that exist already. Both deciding methods go through
// AskRemembering, which takes the standing answer by reference, so files, folders and doubtful
// files each keep their own. Skip Identical lives in a separate flag, tested first here, so it
// outranks an earlier answer "to All" for either kind.
int32_t cOverwriteAnswers::Decide(QWidget& zrOver, const CopyFolderController::sPrompt& zrPrompt)
{
    if (mSkipIdentical)
        return CopyFolderController::COPY_SKIP_IDENTICAL;
    const int32_t lAnswer =
        AskRemembering(zrOver, zrPrompt, zrPrompt.mFolder ? mStandingFolder : mStandingFile);
    if (lAnswer == CopyFolderController::COPY_SKIP_IDENTICAL)
        mSkipIdentical = true;
    return lAnswer;
}

int32_t cOverwriteAnswers::DecideDoubtful(QWidget& zrOver,
                                          const CopyFolderController::sPrompt& zrPrompt)
{
    // Such a question offers no Skip Identical: what is not a Yes or a Cancel keeps the file.
    const int32_t lAnswer = AskRemembering(zrOver, zrPrompt, mStandingDoubtful);
    if (lAnswer == CopyFolderController::COPY_YES || lAnswer == CopyFolderController::COPY_CANCEL)
        return lAnswer;
    return CopyFolderController::COPY_NO;
}

int32_t cOverwriteAnswers::AskRemembering(QWidget& zrOver,
                                          const CopyFolderController::sPrompt& zrPrompt,
                                          int32_t& zrStanding)
{
    // COPY_CANCEL means no answer stands, so a real Cancel is returned without being stored.
    if (zrStanding != CopyFolderController::COPY_CANCEL)
        return zrStanding;
    const int32_t lAnswer = CopyFolderController::Ask(zrOver, zrPrompt);
    // Callers get the plain answer: Yes to All returns COPY_YES now, and again for later items
    // without a prompt.
    if (lAnswer == CopyFolderController::COPY_YES_TO_ALL)
        zrStanding = CopyFolderController::COPY_YES;
    else if (lAnswer == CopyFolderController::COPY_NO_TO_ALL)
        zrStanding = CopyFolderController::COPY_NO;
    else
        return lAnswer;
    return zrStanding;
}
