// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeviceTree.h"

#include <cstddef>
#include <string>

// The body of one upload on its way to disk. It is written to a hidden temporary file in
// the target folder and renamed into place only when complete, so a dropped connection
// never leaves a partial file; folders made for the upload go again when it fails.
class cIncomingFile
{
  public:
    cIncomingFile() = default;
    ~cIncomingFile();
    cIncomingFile(const cIncomingFile&) = delete;
    cIncomingFile& operator=(const cIncomingFile&) = delete;

    // Empty text on success.
    std::string Open(const cUploadPlan& zrPlan);
    // False once a write has failed; later bytes are dropped.
    bool Write(const char* zpData, size_t zLength);
    // Moves the complete file into place. Empty text on success.
    std::string Commit();
    void Discard();
    bool IsOpen() const;

  private:
    int mFd = -1;
    bool mFailed = false;
    std::string mTempPath;
    cUploadPlan mPlan;
};
