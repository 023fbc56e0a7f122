// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/Unicode.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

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
