// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

// The diagnostic lines' logging category. It is off by default, so a normal start says
// nothing on standard error; QT_LOGGING_RULES="quillbox.diagnostics=true" turns it on.
extern const char* const LOG_CATEGORY_NAME;

// One diagnostic line on standard error when the category is on. The text is written as it
// is, never used as a format.
void LogLine(const std::string& zText);
// A line the user must see when nothing else can tell it (the program is ending): written
// unless the category's warnings are turned off too.
void LogProblem(const std::string& zText);

// Diagnostic lines that anything on the network can cause, held to a few a second for each
// kind: the rest are counted and told in one line, so a flood cannot flood the log too.
class cLogThrottle
{
  public:
    using cClock = std::function<double()>;
    static constexpr int LOG_LINES_PER_SECOND = 5;

    explicit cLogThrottle(cClock zClock);
    // The line, unless this second has had its share of lines of the kind.
    void LogLine(const std::string& zKind, const std::string& zText);
    // Tells, for every kind, how many of its lines were left out since it last told.
    void Flush();

  private:
    struct cKind
    {
        double mSecondStart = 0;
        int mLines = 0;
        size_t mLeftOut = 0;
    };
    void TellLeftOut(const std::string& zKind, cKind& zrKind);

    cClock mClock;
    std::map<std::string, cKind> mKinds;
};
