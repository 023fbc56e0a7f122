// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// One short line on standard error per event.
void LogLine(const std::string& zText);
// A piece of wire text fit for a log line: control bytes escaped, cut to a few dozen bytes.
std::string GetLogExcerpt(const std::string& zText);
