#pragma once

#include <string>

// Plain ASCII form of a UTF-8 name: one or two characters per UTF-16 unit of its NFC form.
void ToAsciiFileName(const std::string& zName, std::string& zrOut);
// Caseless comparison that also takes composed and decomposed forms as equal.
bool EqualsNoCase(const std::string& zA, const std::string& zB);
