// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BatchQuestions.h"

#include <cstdint>
#include <string>
#include <vector>

// The overwrite question over one batch: an answer "to All" holds for the later items of its
// kind (files or folders), Skip Identical for every later item of the batch.
class cOverwriteAnswers
{
  public:
    // What to do with an item that exists already: COPY_YES (replace), COPY_NO (keep),
    // COPY_CANCEL (stop the batch), COPY_SKIP_IDENTICAL (keep it when it has the new one's
    // size, replace it otherwise), COPY_RENAME (keep it, and the new one beside it) or
    // COPY_REFUSE (keep it, and refuse the new one). Asks
    // zrQuestions, saying what zrPrompt gives, unless an earlier answer holds.
    int32_t Decide(cBatchQuestions& zrQuestions, const sOverwritePrompt& zrPrompt);
    // A file that Skip Identical cannot decide about is asked about as any other, unless an
    // answer to All given at such a question holds: COPY_YES, COPY_NO, COPY_CANCEL,
    // COPY_RENAME or COPY_REFUSE.
    int32_t DecideDoubtful(cBatchQuestions& zrQuestions, const sOverwritePrompt& zrPrompt);
    bool IsSkippingIdentical() const { return mSkipIdentical; }
    // Counts an item that Skip Identical passed over.
    void AddSkippedIdentical(const std::string& zName) { mSkippedIdentical.push_back(zName); }
    const std::vector<std::string>& GetSkippedIdentical() const { return mSkippedIdentical; }

  private:
    // Asks, unless zrStanding holds an answer; an answer to All is kept there from then on.
    static int32_t AskRemembering(cBatchQuestions& zrQuestions, const sOverwritePrompt& zrPrompt,
                                  int32_t& zrStanding);

    // The answer standing for files and for folders, COPY_CANCEL while none does.
    int32_t mStandingFile = COPY_CANCEL;
    int32_t mStandingFolder = COPY_CANCEL;
    bool mSkipIdentical = false;
    int32_t mStandingDoubtful = COPY_CANCEL;
    std::vector<std::string> mSkippedIdentical;
};
