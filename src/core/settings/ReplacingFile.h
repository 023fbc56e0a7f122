// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

// Writes a new file beside its target and renames it over the target once it is complete,
// so the target is always either the old file or the whole new one.
class cReplacingFile
{
  public:
    explicit cReplacingFile(const std::string& zTargetPath);
    // Without Commit the new file is thrown away and the target stays untouched.
    ~cReplacingFile();
    cReplacingFile(const cReplacingFile&) = delete;
    cReplacingFile& operator=(const cReplacingFile&) = delete;

    // The stream to write to; null when no file could be made beside the target.
    FILE* GetStream() const { return mpFile; }
    // Flushes the new file to the disk and puts it in place; false when any of it failed.
    bool Commit();
    // Why the new file could not be made or put in place: the errno of the step that failed,
    // 0 when none did or the target is nothing this may replace.
    int GetError() const { return mError; }

    std::string mTargetPath;
    std::string mTempPath;
    FILE* mpFile;

  private:
    void Discard();

    int mError = 0;
};
