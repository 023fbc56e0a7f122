// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The one folder at the top of every path on the wire.
extern const char* const DEVICE_ROOT_FOLDER;

// Splits a path from a command ("User/Music/a.wav", "User/") into the components below
// the root folder. False unless "User" comes first and every component is a plain name:
// no "." or "..", no NUL byte; empty components (a trailing "/") are passed over.
bool SplitDevicePath(const std::string& zDevicePath, std::vector<std::string>& zrComponents);

// A folder named on the command line, relative to the served folder: "" or "." is the
// served folder itself. False for absolute paths and paths holding "..".
bool NormalizeRuleFolder(const std::string& zText, std::string& zrRelative);

// "a/b" for {"a", "b"}; "" for none.
std::string JoinRelative(const std::vector<std::string>& zrComponents);

// True when zRelative is zFolder or lies below it ("" is the served folder).
bool IsSameOrInside(const std::string& zRelative, const std::string& zFolder);

// A name goes into a reply between double quotes, where '"' and '>' would end it early.
bool IsSendableName(const std::string& zName);
