// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/OverwriteAnswers.h"

#include "dialogs/CopyFolderController.h"

int32_t cOverwriteAnswers::Decide(QWidget& zrOver, bool zFolder, const std::string& zName)
{
    if (mSkipIdentical)
        return CopyFolderController::COPY_SKIP_IDENTICAL;
    return DecideAsAnyOther(zrOver, zFolder, zName);
}

int32_t cOverwriteAnswers::DecideFile(QWidget& zrOver, const std::string& zName, eSameFile zSame)
{
    if (mSkipIdentical && zSame == eSameFile::SAME)
        return CopyFolderController::COPY_SKIP_IDENTICAL;
    if (mSkipIdentical && zSame == eSameFile::DIFFERENT)
        return CopyFolderController::COPY_YES;
    const int32_t lAnswer = DecideAsAnyOther(zrOver, false, zName);
    if (lAnswer == CopyFolderController::COPY_SKIP_IDENTICAL && zSame == eSameFile::DIFFERENT)
        return CopyFolderController::COPY_YES;
    return lAnswer;
}

int32_t cOverwriteAnswers::DecideAsAnyOther(QWidget& zrOver, bool zFolder, const std::string& zName)
{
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
