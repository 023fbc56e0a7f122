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
// Text as it is put on screen, so that what the user reads is what the text holds: every
// character that would hide, join or reorder others (controls, bidirectional and zero-width
// marks and the other format characters, line and paragraph separators, invisible fillers)
// becomes its code point between the angle brackets U+27E8 and U+27E9 ("<U+202E>"), and every
// byte that is not UTF-8 its value between them ("<0xFF>"). The opening bracket itself is
// escaped as well, so two different texts never look alike. Other text, accented and CJK
// included, stays as it is. ToVisibleText keeps line feeds, for texts of several lines;
// ToVisibleName escapes them too.
std::string ToVisibleText(const std::string& zText);
std::string ToVisibleName(const std::string& zName);
