// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/Unicode.h"

#include "local/TextFormat.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace
{
// ASCII for U+00C0 to U+00FF, the letters of Latin-1 (and the two signs among them).
const char* const UNICODE_LATIN1_LETTERS[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",  // U+00C0
    "D", "N", "O", "O", "O", "O", "O",  "x", "O", "U", "U", "U", "U", "Y", "D", "ss", // U+00D0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  // U+00E0
    "o", "n", "o", "o", "o", "o", "o",  "!", "o", "u", "u", "u", "u", "y", "d", "y",  // U+00F0
};

// Below U+007F the character itself (none); delete, the controls and the signs up to U+00BE
// become "!", the inverted question mark "?".
const char* AsciiForLatin1(char16_t zUnit)
{
    if (zUnit <= 0x7E)
        return nullptr;
    if (zUnit < 0xBF)
        return "!";
    if (zUnit == 0xBF)
        return "?";
    return UNICODE_LATIN1_LETTERS[zUnit - 0xC0];
}

const char* AsciiForUnit(char16_t zUnit)
{
    if (zUnit <= 0xFF)
        return AsciiForLatin1(zUnit);
    switch (zUnit)
    {
    case 0x0152:
        return "OE";
    case 0x0153:
        return "oe";
    case 0x0160:
        return "S";
    case 0x0178:
        return "Y";
    case 0x0192:
        return "f";
    default:
        return "!";
    }
}

icu::UnicodeString Normalized(const icu::Normalizer2* zpForm, const icu::UnicodeString& zText)
{
    UErrorCode lStatus = U_ZERO_ERROR;
    icu::UnicodeString lResult = zpForm->normalize(zText, lStatus);
    return U_SUCCESS(lStatus) ? lResult : zText;
}

// The canonical caseless form: NFD(fold(NFD(text))).
icu::UnicodeString CaselessKey(const std::string& zText)
{
    UErrorCode lStatus = U_ZERO_ERROR;
    const icu::Normalizer2* lpDecompose = icu::Normalizer2::getNFDInstance(lStatus);
    icu::UnicodeString lText = icu::UnicodeString::fromUTF8(zText);
    if (U_FAILURE(lStatus))
        return lText.foldCase();
    lText = Normalized(lpDecompose, lText);
    lText.foldCase();
    return Normalized(lpDecompose, lText);
}
} // namespace

void ToAsciiFileName(const std::string& zName, std::string& zrOut)
{
    zrOut.clear();
    UErrorCode lStatus = U_ZERO_ERROR;
    const icu::Normalizer2* lpCompose = icu::Normalizer2::getNFCInstance(lStatus);
    icu::UnicodeString lName = icu::UnicodeString::fromUTF8(zName);
    if (U_SUCCESS(lStatus))
        lName = Normalized(lpCompose, lName);
    for (int32_t lIndex = 0; lIndex < lName.length(); ++lIndex)
    {
        const char16_t lUnit = lName.charAt(lIndex);
        const char* lpAscii = AsciiForUnit(lUnit);
        if (lpAscii == nullptr)
            zrOut += static_cast<char>(lUnit);
        else
            zrOut += lpAscii;
    }
}

bool EqualsNoCase(const std::string& zA, const std::string& zB)
{
    return CaselessKey(zA) == CaselessKey(zB);
}

std::string GetCaselessKey(const std::string& zText)
{
    // The UTF-16 units as they are: equal bytes exactly when the folded texts are equal.
    const icu::UnicodeString lKey = CaselessKey(zText);
    return std::string(reinterpret_cast<const char*>(lKey.getBuffer()),
                       static_cast<size_t>(lKey.length()) * sizeof(char16_t));
}

namespace
{
const UChar32 UNICODE_REPLACEMENT = 0xFFFD;

// The characters XML 1.0 allows; surrogates cannot reach here, the UTF-8 decoder replaces them.
bool IsXmlCharacter(UChar32 zChar)
{
    if (zChar < 0x20)
        return zChar == 0x09 || zChar == 0x0A || zChar == 0x0D;
    return zChar != 0xFFFE && zChar != 0xFFFF;
}
} // namespace

std::string ToXmlSafeText(const std::string& zText)
{
    // fromUTF8 already turns every ill-formed sequence into U+FFFD.
    const icu::UnicodeString lText = icu::UnicodeString::fromUTF8(zText);
    icu::UnicodeString lSafe;
    for (int32_t lIndex = 0; lIndex < lText.length(); lIndex = lText.moveIndex32(lIndex, 1))
    {
        const UChar32 lChar = lText.char32At(lIndex);
        lSafe.append(IsXmlCharacter(lChar) ? lChar : UNICODE_REPLACEMENT);
    }
    std::string lResult;
    return lSafe.toUTF8String(lResult);
}

namespace
{
const UChar32 UNICODE_ESCAPE_OPEN = 0x27E8;
const char* const UNICODE_ESCAPE_CHARACTER = "\u27e8U+%04X\u27e9";
const char* const UNICODE_ESCAPE_BYTE = "\u27e80x%02X\u27e9";

bool IsPresentationSelector(UChar32 zChar)
{
    return zChar == 0xFE0E || zChar == 0xFE0F;
}

// What cannot be seen, or changes how the characters around it are seen. A text or emoji
// presentation selector after a character that has both looks is seen: it picks one.
bool IsHidden(UChar32 zChar, UChar32 zPrevious, bool zKeepLineFeeds)
{
    // Most names are printable ASCII: no table needs to be asked.
    if (zChar >= 0x20 && zChar < 0x7F)
        return false;
    if (zChar == '\n')
        return !zKeepLineFeeds;
    if (zChar == UNICODE_ESCAPE_OPEN)
        return true;
    if (IsPresentationSelector(zChar))
        return zPrevious < 0 || !u_hasBinaryProperty(zPrevious, UCHAR_EMOJI);
    switch (u_charType(zChar))
    {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
        return true;
    default:
        return u_hasBinaryProperty(zChar, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    }
}

std::string MakeVisible(const std::string& zText, bool zKeepLineFeeds)
{
    std::string lShown;
    lShown.reserve(zText.size());
    const auto* lpBytes = reinterpret_cast<const uint8_t*>(zText.data());
    // Shown texts are short; anything past what ICU can index is not text anyone reads.
    const int32_t lLength = static_cast<int32_t>(std::min<size_t>(zText.size(), INT32_MAX));
    UChar32 lPrevious = U_SENTINEL;
    for (int32_t lIndex = 0; lIndex < lLength;)
    {
        const int32_t lStart = lIndex;
        UChar32 lChar = 0;
        U8_NEXT(lpBytes, lIndex, lLength, lChar);
        if (lChar < 0)
            for (int32_t lByte = lStart; lByte < lIndex; ++lByte)
                lShown += StringFormat(UNICODE_ESCAPE_BYTE, static_cast<unsigned>(lpBytes[lByte]));
        else if (IsHidden(lChar, lPrevious, zKeepLineFeeds))
            lShown += StringFormat(UNICODE_ESCAPE_CHARACTER, static_cast<unsigned>(lChar));
        else
            lShown.append(zText, static_cast<size_t>(lStart), static_cast<size_t>(lIndex - lStart));
        lPrevious = lChar;
    }
    return lShown;
}
} // namespace

std::string ToVisibleText(const std::string& zText)
{
    return MakeVisible(zText, true);
}

std::string ToVisibleName(const std::string& zName)
{
    return MakeVisible(zName, false);
}
