// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// One entry of a device listing as the program prints it.
struct sCliEntry
{
    // Relative to the folder listed.
    std::string mPath;
    bool mFolder = false;
    int64_t mSize = 0;
    std::string mDate;
};

// The counts a command ends with.
struct sCliSummary
{
    uint64_t mDone = 0;
    uint64_t mFailed = 0;
    uint64_t mRefused = 0;
    uint64_t mSkipped = 0;
    uint64_t mBytes = 0;
};

// Everything the program tells on stdout and stderr: lines for people, or one JSON object a
// line for scripts (each with "schema" and "type"). Device text is shown visibly in lines for
// people, so no name can move the cursor or pass for another; JSON carries it as it is.
class cCliOutput
{
  public:
    cCliOutput(bool zJson, bool zQuiet) : mJson(zJson), mQuiet(zQuiet) {}

    bool IsJson() const { return mJson; }
    void Device(const std::string& zName, const std::string& zAddress, uint16_t zPort,
                const std::string& zVersion);
    // A listing's line: printed with --quiet too, since it is what was asked for.
    void Entry(const sCliEntry& zrEntry, bool zLong);
    // The size of a device folder's tree.
    void TreeSize(const std::string& zPath, int64_t zBytes, int64_t zFiles);
    // What a dry run would do with one item: what was asked for, so --quiet keeps it.
    void Plan(const std::string& zAction, const std::string& zPath, const std::string& zDetail);
    // What became of one item. Failures and refusals go to stderr, the rest to stdout.
    void Item(const std::string& zAction, const std::string& zPath, const std::string& zOutcome,
              const std::string& zReason);
    // A line for people about the command as a whole ("Downloaded 3 files ..."); stdout.
    void Note(const std::string& zLine);
    // Ends every command that transfers or changes: the counts and the exit code.
    void Summary(const sCliSummary& zrSummary, int zExit);
    // What ended the command or went wrong in it: always on stderr, and as JSON on stdout.
    void Error(const std::string& zText);
    // The JSON progress object: what runs, the count text, the job's bytes.
    void Progress(const std::string& zStep, const std::string& zCount, uint64_t zBytesDone,
                  uint64_t zBytesTotal);

  private:
    bool mJson;
    bool mQuiet;
};

// "quillbox-cli: TEXT" on stderr, the way every message of the program starts.
void PrintProblem(const std::string& zText);
// The progress line on stderr, drawn over itself; any other stderr line clears it first.
void DrawProgressLine(const std::string& zText);
void ClearProgressLine();
