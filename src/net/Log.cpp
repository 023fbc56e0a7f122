// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/Log.h"

#include <QLoggingCategory>

#include <cstdio>
#include <utility>

// Writes diagnostic lines to standard error; the logging category is only asked whether a level is
// on, and the writing bypasses Qt. The throttle sits in front of that check and counts lines by
// kind in windows of one second. What it held back is told when the kind's next window opens, or
// by Flush.
const char* const LOG_CATEGORY_NAME = "quillbox.diagnostics";

namespace
{
// Its lines are of the info level: a rule naming the category alone turns them on.
Q_LOGGING_CATEGORY(gDiagnostics, LOG_CATEGORY_NAME, QtWarningMsg)
} // namespace

namespace
{
void WriteLine(const std::string& zText)
{
    std::string lLine = zText;
    if (lLine.empty() || lLine.back() != '\n')
        lLine += '\n';
    // One write per line, so lines of other writers never cut into it.
    std::fwrite(lLine.data(), 1, lLine.size(), stderr);
    std::fflush(stderr);
}
} // namespace

void LogLine(const std::string& zText)
{
    if (gDiagnostics().isInfoEnabled())
        WriteLine(zText);
}

void LogProblem(const std::string& zText)
{
    if (gDiagnostics().isWarningEnabled())
        WriteLine(zText);
}

cLogThrottle::cLogThrottle(cClock zClock) : mClock(std::move(zClock)) {}

void cLogThrottle::LogLine(const std::string& zKind, const std::string& zText)
{
    const double lNow = mClock();
    auto [lIt, lNew] = mKinds.try_emplace(zKind);
    cKind& lrKind = lIt->second;
    // A window starts at a kind's own line, not on whole seconds. A clock that went back opens one
    // too, or the kind could stay muted until it caught up.
    if (lNew || lNow - lrKind.mSecondStart >= 1.0 || lNow < lrKind.mSecondStart)
    {
        TellLeftOut(zKind, lrKind);
        lrKind.mSecondStart = lNow;
        lrKind.mLines = 0;
    }
    // Of eight lines in one window five pass and three are counted; the next window first tells
    // those three.
    if (lrKind.mLines >= LOG_LINES_PER_SECOND)
    {
        ++lrKind.mLeftOut;
        return;
    }
    ++lrKind.mLines;
    ::LogLine(zText);
}

void cLogThrottle::Flush()
{
    for (auto& [lrName, lrKind] : mKinds)
        TellLeftOut(lrName, lrKind);
}

void cLogThrottle::TellLeftOut(const std::string& zKind, cKind& zrKind)
{
    if (zrKind.mLeftOut == 0)
        return;
    ::LogLine(std::to_string(zrKind.mLeftOut) + " more lines \"" + zKind + "\" left out");
    zrKind.mLeftOut = 0;
}
