// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/CopyFolderController.h"

#include <cstdint>
#include <string>
#include <vector>

// The overwrite prompt over one batch: an answer "to All" holds for the later items of its
// kind (files or folders), Skip Identical for every later item of the batch.
class cOverwriteAnswers
{
  public:
    // What to do with an item that exists already: COPY_YES (replace), COPY_NO (keep),
    // COPY_CANCEL (stop the batch) or COPY_SKIP_IDENTICAL (keep it when it has the new one's
    // size, replace it otherwise). Asks in a prompt over zrOver unless an earlier answer holds.
    int32_t Decide(QWidget& zrOver, bool zFolder, const std::string& zName);
    bool IsSkippingIdentical() const { return mSkipIdentical; }
    // Counts an item that Skip Identical passed over.
    void AddSkippedIdentical(const std::string& zName) { mSkippedIdentical.push_back(zName); }
    const std::vector<std::string>& GetSkippedIdentical() const { return mSkippedIdentical; }

  private:
    // The answer standing for files and for folders, COPY_CANCEL while none does.
    int32_t mStandingFile = CopyFolderController::COPY_CANCEL;
    int32_t mStandingFolder = CopyFolderController::COPY_CANCEL;
    bool mSkipIdentical = false;
    std::vector<std::string> mSkippedIdentical;
};
