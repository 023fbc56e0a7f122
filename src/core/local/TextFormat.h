#pragma once

#include <string>

#if defined(__GNUC__)
#define QB_PRINTF_LIKE(zFormatIndex, zFirstArg) __attribute__((format(printf, zFormatIndex, zFirstArg)))
#else
#define QB_PRINTF_LIKE(zFormatIndex, zFirstArg)
#endif

// printf-style formatting into a string of any length; a null format gives "".
std::string StringFormat(const char* zpFormat, ...) QB_PRINTF_LIKE(1, 2);
// Diagnostic text on standard output, at most 1023 characters; no line feed is added.
void DebugPrint(const char* zpFormat, ...) QB_PRINTF_LIKE(1, 2);
void PauseThread(float zSeconds);
