#pragma once

#include <string>

// String-only path operations; these treat "\" as a separator too.
void AddPathSeparator(std::string& zrPath);
// The folder, a separator (none after an empty folder), then the name.
std::string AppendPathComponent(std::string zFolder, const std::string& zName);
void RemoveLastPathComponent(std::string& zrPath);
std::string GetFileExtension(const std::string& zPath);
void TruncateString(std::string& zrText, int zCount);

// Platform path rules: "/" only, trailing separators ignored.
std::string GetParentFolder(const std::string& zPath);
std::string GetFileNameNoExtension(const std::string& zPath);
std::string GetLastPathComponent(const std::string& zPath);
