#pragma once

#include <cstddef>
#include <string>
#include <vector>

#if defined(__GNUC__)
#define QB_PRINTF_LIKE(zFormatIndex, zFirstArg)                                                    \
    __attribute__((format(printf, zFormatIndex, zFirstArg)))
#else
#define QB_PRINTF_LIKE(zFormatIndex, zFirstArg)
#endif

// printf-style formatting into a string of any length; a null format gives "".
std::string StringFormat(const char* zpFormat, ...) QB_PRINTF_LIKE(1, 2);
// Diagnostic text on standard output, at most 1023 characters; no line feed is added.
void DebugPrint(const char* zpFormat, ...) QB_PRINTF_LIKE(1, 2);
void PauseThread(float zSeconds);
// The final report of an operation over many items: the failure first, then each item that
// was passed over, one a line (the first REPORT_MAX_NAMED_ITEMS; the others are counted).
constexpr size_t REPORT_MAX_NAMED_ITEMS = 20;
std::string MakeItemReport(const std::string& zFailure, const std::vector<std::string>& zrItems);
