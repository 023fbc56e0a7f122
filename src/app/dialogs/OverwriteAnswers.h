// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/CopyFolderController.h"

#include <cstdint>
#include <string>
#include <vector>

// Whether an existing file is the one that would replace it, as far as can be told.
enum class eSameFile
{
    SAME,      // shown to be the same (for a download: size, and date to the second)
    DIFFERENT, // shown to differ
    UNKNOWN,   // nothing shows either: the new one's date cannot be compared
};

// The overwrite prompt over one batch: an answer "to All" holds for the later items of its
// kind (files or folders), Skip Identical for every later item of the batch.
class cOverwriteAnswers
{
  public:
    // What to do with an item that exists already: COPY_YES (replace), COPY_NO (keep),
    // COPY_CANCEL (stop the batch) or COPY_SKIP_IDENTICAL (keep it when it has the new one's
    // size, replace it otherwise). Asks in a prompt over zrOver unless an earlier answer holds.
    int32_t Decide(QWidget& zrOver, bool zFolder, const std::string& zName);
    // The same for a file whose likeness to the new one is known; COPY_SKIP_IDENTICAL here
    // means keep it. Skip Identical keeps the same, replaces what differs and asks about a file
    // it cannot tell as if it had not been chosen, so that an answer "to All" given then holds
    // for the later ones it cannot tell. Chosen at the prompt of a file it cannot tell, it
    // keeps that file: the user saw it named and chose not to fetch it.
    int32_t DecideFile(QWidget& zrOver, const std::string& zName, eSameFile zSame);
    bool IsSkippingIdentical() const { return mSkipIdentical; }
    // Counts an item that Skip Identical passed over.
    void AddSkippedIdentical(const std::string& zName) { mSkippedIdentical.push_back(zName); }
    const std::vector<std::string>& GetSkippedIdentical() const { return mSkippedIdentical; }

  private:
    // The answer standing for the kind, else the prompt's.
    int32_t DecideAsAnyOther(QWidget& zrOver, bool zFolder, const std::string& zName);

    // The answer standing for files and for folders, COPY_CANCEL while none does.
    int32_t mStandingFile = CopyFolderController::COPY_CANCEL;
    int32_t mStandingFolder = CopyFolderController::COPY_CANCEL;
    bool mSkipIdentical = false;
    std::vector<std::string> mSkippedIdentical;
};
