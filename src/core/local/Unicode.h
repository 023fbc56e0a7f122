// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Plain ASCII form of a UTF-8 name: one or two characters per UTF-16 unit of its NFC form.
void ToAsciiFileName(const std::string& zName, std::string& zrOut);
// Caseless comparison that also takes composed and decomposed forms as equal.
bool EqualsNoCase(const std::string& zA, const std::string& zB);
// A key for the same comparison: two texts have equal keys exactly when EqualsNoCase holds.
std::string GetCaselessKey(const std::string& zText);
// Valid UTF-8 that XML can hold: every ill-formed sequence and every character XML forbids
// (controls other than tab, line feed and carriage return; U+FFFE, U+FFFF) becomes U+FFFD.
std::string ToXmlSafeText(const std::string& zText);
