// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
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
std::string StringFormatList(const char* zpFormat, va_list zArguments) QB_PRINTF_LIKE(1, 0);
// Diagnostic text on standard output, at most 1023 characters; no line feed is added.
void DebugPrint(const char* zpFormat, ...) QB_PRINTF_LIKE(1, 2);
// Where DebugPrint's text goes instead, once a program sets it (the command line keeps
// standard output for what it was asked for).
using DebugSink = void (*)(const std::string& zText);
void SetDebugSink(DebugSink zpSink);
void PauseThread(float zSeconds);
// A byte count as the user reads it, in SI units with one decimal: "812 bytes", "1.5 kB",
// "20.0 MB", "3.0 GB". In the form the program sets for the user's locale; without one, in
// the C locale's.
std::string FormatFileSize(int64_t zBytes);
using SizeFormatter = std::string (*)(int64_t zBytes);
// The program sets its size form once at start, as it sets its translator.
void SetSizeFormatter(SizeFormatter zpFormatter);
// The final report of an operation over many items: the failure first, then each item that
// was passed over, one a line (the first REPORT_MAX_NAMED_ITEMS; the others are counted).
constexpr size_t REPORT_MAX_NAMED_ITEMS = 20;
std::string MakeItemReport(const std::string& zFailure, const std::vector<std::string>& zrItems);

// Names from the network are kept to this many bytes, whatever was sent.
const size_t TEXT_NAME_KEPT_BYTES = 255;
// Names on screen are shortened to this many characters.
const size_t TEXT_NAME_SHOWN_CHARACTERS = 60;

// Cuts UTF-8 text to at most zMaxBytes bytes, never inside a character.
void CutUtf8(std::string& zrText, size_t zMaxBytes);
// UTF-8 text of at most zMaxCharacters characters: a longer one keeps its start and its end,
// joined by an ellipsis.
std::string ElideMiddle(const std::string& zText, size_t zMaxCharacters);
// A name as it is shown inside a sentence: ElideMiddle to TEXT_NAME_SHOWN_CHARACTERS.
std::string ShownName(const std::string& zName);
