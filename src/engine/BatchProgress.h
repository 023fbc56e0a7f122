// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Where a batch shows how far it is: the window's progress dialog, the terminal's line.
class cBatchProgress
{
  public:
    virtual ~cBatchProgress() = default;
    // What runs now (a step, or the file on the wire) and the bar's fraction of the job.
    virtual void ShowStep(const std::string& zLabel, float zFraction) = 0;
    // The count line: "File 64 of 300, 2.1 MB of 12.3 MB", or what a step has found so far.
    virtual void ShowCountText(const std::string& zText) = 0;
    // The job's bytes, for the rate and the time left; zBytesDone never passes zBytesTotal.
    virtual void ShowTransfer(uint64_t zBytesDone, uint64_t zBytesTotal) = 0;
};
