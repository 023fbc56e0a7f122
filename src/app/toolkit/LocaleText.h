// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/OverwritePrompt.h"

#include <QString>

#include <cstdint>
#include <string>

// Dates and sizes as the user's locale writes them.

// A moment in local time as the locale writes a short date and time; the C locale, which has
// no conventions of its own, as "2026-12-18 18:34".
QString FormatShortDateTime(int64_t zSeconds);
// A device's date text: its moment as FormatShortDateTime writes it when the text can be
// read, the text as the device sent it otherwise.
std::string ShowDeviceDate(const std::string& zText);
// A byte count in SI units with one decimal, in the locale's digits and unit names.
std::string FormatSizeInLocale(int64_t zBytes);
// What the user can tell a file by, for a sentence that asks about it: " (14.0 MB,
// 2026-12-18 18:34)", or "" when nothing is known.
QString FormatFileFacts(const sFileFacts& zrFacts);
