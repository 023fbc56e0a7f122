// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Reads an announcement text left to right. Every scan first passes over blanks, tabs and
// line breaks; a scan that finds nothing leaves the position where it was.
class cTextScanner
{
  public:
    explicit cTextScanner(std::string_view zText);

    // True when nothing but blanks is left.
    bool IsAtEnd() const;
    size_t GetPosition() const { return mPosition; }
    // Text up to the next separator or the end; false when that text is empty.
    bool ScanUpToSeparator(std::string* zpText);
    // A run of one or more ":" and ";"; false when none stands here.
    bool ScanSeparators();
    // [sign] digits [. digits], at least one digit; the fraction is read and dropped.
    bool ScanDecimal(int32_t& zrValue);

  private:
    size_t SkipBlanks(size_t zPosition) const;

    std::string_view mText;
    size_t mPosition;
};

// The number scan of the announcement's port field: true and zrValue set when a decimal
// number stands at the scanner's position; false and zrValue untouched otherwise. A value
// past the 32-bit range is held at its limit.
bool ScanInteger(int32_t& zrValue, cTextScanner& zrScanner);
