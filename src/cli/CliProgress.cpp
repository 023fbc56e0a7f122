// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliProgress.h"

#include "local/TextFormat.h"
#include "local/Unicode.h"
#include "net/Clock.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace
{
// Redrawn at most this often: a terminal or a script reading JSON need no more.
const double CLI_PROGRESS_SECONDS = 0.2;
// Without a terminal that tells its width.
const size_t CLI_PROGRESS_WIDTH = 80;
const char* const CLI_PROGRESS_GAP = "  ";

// The line must fit the terminal, or a wrapped line could not be drawn over.
size_t GetLineWidth()
{
    winsize lSize{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &lSize) == 0 && lSize.ws_col > 1)
        return lSize.ws_col - 1u;
    return CLI_PROGRESS_WIDTH - 1;
}
} // namespace

bool IsProgressShown(bool zProgressOption, bool zQuietOption)
{
    if (zQuietOption)
        return false;
    return zProgressOption || isatty(STDERR_FILENO) == 1;
}

cCliProgress::~cCliProgress()
{
    if (mShown && !mrOutput.IsJson())
        ClearProgressLine();
}

void cCliProgress::ShowStep(const std::string& zLabel, float /*zFraction*/)
{
    const bool lNew = zLabel != mStep;
    mStep = zLabel;
    Show(lNew);
}

void cCliProgress::ShowCountText(const std::string& zText)
{
    const bool lNew = zText != mCount;
    mCount = zText;
    Show(lNew);
}

void cCliProgress::ShowTransfer(uint64_t zBytesDone, uint64_t zBytesTotal)
{
    mBytesDone = zBytesDone;
    mBytesTotal = zBytesTotal;
    mRate.AddSample(GetCurrentTime(), zBytesDone, zBytesTotal);
    Show(false);
}

std::string cCliProgress::MakeLine() const
{
    std::string lLine = mCount.empty() ? mStep : mCount;
    const std::string lRate = mRate.GetText();
    if (!lRate.empty())
        lLine += CLI_PROGRESS_GAP + lRate;
    return ElideMiddle(ToVisibleName(lLine), GetLineWidth());
}

void cCliProgress::Show(bool zNow)
{
    if (!mShown)
        return;
    const double lTime = GetCurrentTime();
    if (!zNow && mLastShown >= 0 && lTime - mLastShown < CLI_PROGRESS_SECONDS)
        return;
    mLastShown = lTime;
    if (mrOutput.IsJson())
        mrOutput.Progress(mStep, mCount, mBytesDone, mBytesTotal);
    else
        DrawProgressLine(MakeLine());
}
