// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

// Creates the converted copy at zWantedPath, or beside it under a fresh unique name when that
// name is taken. Never opens anything that is already there, a planted link included.
// Null on failure; zrPath names the file made.
FILE* CreateConvertedFile(const std::string& zWantedPath, std::string& zrPath);
