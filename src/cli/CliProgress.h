// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOutput.h"
#include "engine/BatchProgress.h"
#include "engine/TransferRate.h"

#include <string>

// How far a batch is, on the terminal: one line on stderr, redrawn in place (the count, the
// rate and the time left), or JSON progress objects with --json. Shown only where someone
// watches (stderr a terminal) or where --progress asks for it, never with --quiet.
class cCliProgress : public cBatchProgress
{
  public:
    cCliProgress(cCliOutput& zrOutput, bool zShown) : mrOutput(zrOutput), mShown(zShown) {}
    ~cCliProgress() override;
    cCliProgress(const cCliProgress&) = delete;
    cCliProgress& operator=(const cCliProgress&) = delete;

    void ShowStep(const std::string& zLabel, float zFraction) override;
    void ShowCountText(const std::string& zText) override;
    void ShowTransfer(uint64_t zBytesDone, uint64_t zBytesTotal) override;

  private:
    // Draws at most every CLI_PROGRESS_SECONDS, unless zNow says a new item began.
    void Show(bool zNow);
    std::string MakeLine() const;

    cCliOutput& mrOutput;
    bool mShown;
    std::string mStep;
    std::string mCount;
    uint64_t mBytesDone = 0;
    uint64_t mBytesTotal = 0;
    cTransferRate mRate;
    double mLastShown = -1;
};

// Whether progress is shown: on a terminal's stderr, or with --progress; never with --quiet.
bool IsProgressShown(bool zProgressOption, bool zQuietOption);
