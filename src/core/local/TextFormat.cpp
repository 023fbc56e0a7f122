#include "local/TextFormat.h"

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
