#include "toolkit/Log.h"

#include <cstdio>

void LogLine(const std::string& zText)
{
    std::string lLine = zText;
    if (lLine.empty() || lLine.back() != '\n')
        lLine += '\n';
    // One write per line, so lines of other writers never cut into it.
    std::fwrite(lLine.data(), 1, lLine.size(), stderr);
    std::fflush(stderr);
}
