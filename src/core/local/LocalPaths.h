// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// String-only path operations; these treat "\" as a separator too.
void AddPathSeparator(std::string& zrPath);
// Device paths: the folder, a separator (none after an empty folder), then the name.
std::string AppendPathComponent(std::string zFolder, const std::string& zName);
void RemoveLastPathComponent(std::string& zrPath);
std::string GetFileExtension(const std::string& zPath);
void TruncateString(std::string& zrText, int zCount);

// Platform path rules: "/" only, trailing separators ignored.
std::string GetParentFolder(const std::string& zPath);
std::string GetFileNameNoExtension(const std::string& zPath);
std::string GetLastPathComponent(const std::string& zPath);

// Local paths: the folder, "/" (none after an empty folder or one ending in "/"), then the
// name. A "\" is an ordinary character of a local name and is never rewritten.
std::string JoinLocalPath(const std::string& zFolder, const std::string& zName);
// Why a name from a device cannot become one entry of a local folder (it would be empty, stand
// for a folder itself, lead elsewhere, or be read differently on the way); "" when it can.
std::string GetLocalNameRefusal(const std::string& zName);
