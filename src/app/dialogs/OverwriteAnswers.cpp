// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/OverwriteAnswers.h"

#include "dialogs/CopyFolderController.h"

int32_t cOverwriteAnswers::Decide(QWidget& zrOver, bool zFolder, const std::string& zName)
{
    if (mSkipIdentical)
        return CopyFolderController::COPY_SKIP_IDENTICAL;
    int32_t& lrStanding = zFolder ? mStandingFolder : mStandingFile;
    if (lrStanding != CopyFolderController::COPY_CANCEL)
        return lrStanding;
    const int32_t lAnswer = CopyFolderController::Ask(zrOver, zFolder, zName);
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
