#include "local/TextFormat.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <thread>
#include <vector>

namespace
{
const size_t FORMAT_START_SIZE = 256;
const size_t DEBUG_BUFFER_SIZE = 1024;

char gDebugBuffer[DEBUG_BUFFER_SIZE];
} // namespace

std::string StringFormat(const char* zpFormat, ...)
{
    if (zpFormat == nullptr)
        return "";
    std::vector<char> lBuffer(FORMAT_START_SIZE);
    for (;;)
    {
        va_list lArguments;
        va_start(lArguments, zpFormat);
        const int lLength = std::vsnprintf(lBuffer.data(), lBuffer.size(), zpFormat, lArguments);
        va_end(lArguments);
        // An encoding error is no lack of room: doubling would never end.
        if (lLength < 0)
            return "";
        if (static_cast<size_t>(lLength) < lBuffer.size())
            return std::string(lBuffer.data(), static_cast<size_t>(lLength));
        lBuffer.resize(lBuffer.size() * 2);
    }
}

void DebugPrint(const char* zpFormat, ...)
{
    if (zpFormat == nullptr)
        return;
    va_list lArguments;
    va_start(lArguments, zpFormat);
    const int lLength = std::vsnprintf(gDebugBuffer, DEBUG_BUFFER_SIZE, zpFormat, lArguments);
    va_end(lArguments);
    if (lLength < 0)
        return;
    if (static_cast<size_t>(lLength) >= DEBUG_BUFFER_SIZE)
        std::fputs("Printf buffer overflow\n", stdout);
    std::fputs(gDebugBuffer, stdout);
    std::fflush(stdout);
}

void PauseThread(float zSeconds)
{
    if (zSeconds > 0)
        std::this_thread::sleep_for(std::chrono::duration<float>(zSeconds));
}

std::string MakeItemReport(const std::string& zFailure, const std::vector<std::string>& zrItems)
{
    std::vector<std::string> lLines;
    if (!zFailure.empty())
        lLines.push_back(zFailure);
    const size_t lNamed = std::min(zrItems.size(), REPORT_MAX_NAMED_ITEMS);
    lLines.insert(lLines.end(), zrItems.begin(),
                  zrItems.begin() + static_cast<std::ptrdiff_t>(lNamed));
    if (zrItems.size() > lNamed)
        lLines.push_back(StringFormat("and %zu more", zrItems.size() - lNamed));
    std::string lReport;
    for (const std::string& lLine : lLines)
        lReport += (lReport.empty() ? "" : "\n") + lLine;
    return lReport;
}
