// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/OverwriteAnswers.h"

#include "dialogs/CopyFolderController.h"

int32_t cOverwriteAnswers::Decide(QWidget& zrOver, bool zFolder, const std::string& zName)
{
    CopyFolderController::sPrompt lPrompt;
    lPrompt.mFolder = zFolder;
    lPrompt.mName = zName;
    return Decide(zrOver, lPrompt);
}

int32_t cOverwriteAnswers::Decide(QWidget& zrOver, const CopyFolderController::sPrompt& zrPrompt)
{
    if (mSkipIdentical)
        return CopyFolderController::COPY_SKIP_IDENTICAL;
    int32_t& lrStanding = zrPrompt.mFolder ? mStandingFolder : mStandingFile;
    if (lrStanding != CopyFolderController::COPY_CANCEL)
        return lrStanding;
    const int32_t lAnswer = CopyFolderController::Ask(zrOver, zrPrompt);
    switch (lAnswer)
    {
    case CopyFolderController::COPY_YES_TO_ALL:
        lrStanding = CopyFolderController::COPY_YES;
        return lrStanding;
    case CopyFolderController::COPY_NO_TO_ALL:
        lrStanding = CopyFolderController::COPY_NO;
        return lrStanding;
    case CopyFolderController::COPY_SKIP_IDENTICAL:
        mSkipIdentical = true;
        return lAnswer;
    default:
        return lAnswer;
    }
}

int32_t cOverwriteAnswers::DecideDoubtful(QWidget& zrOver,
                                          const CopyFolderController::sPrompt& zrPrompt)
{
    if (mStandingDoubtful != CopyFolderController::COPY_CANCEL)
        return mStandingDoubtful;
    switch (CopyFolderController::Ask(zrOver, zrPrompt))
    {
    case CopyFolderController::COPY_YES_TO_ALL:
        mStandingDoubtful = CopyFolderController::COPY_YES;
        return mStandingDoubtful;
    case CopyFolderController::COPY_NO_TO_ALL:
        mStandingDoubtful = CopyFolderController::COPY_NO;
        return mStandingDoubtful;
    case CopyFolderController::COPY_YES:
        return CopyFolderController::COPY_YES;
    case CopyFolderController::COPY_CANCEL:
        return CopyFolderController::COPY_CANCEL;
    default:
        return CopyFolderController::COPY_NO;
    }
}
