// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CaseNames.h"

// Builds the name in one pass over the text, falls back to "empty" or a hex spelling when that
// pass kept no letter or digit, and ends with a single '_' and the index.
std::string CaseNameFromText(const std::string& zText, size_t zIndex)
{
    std::string lName;
    for (const char lChar : zText)
    {
        const bool lKept = (lChar >= 'a' && lChar <= 'z') || (lChar >= 'A' && lChar <= 'Z') ||
                           (lChar >= '0' && lChar <= '9');
        if (lKept)
            lName += lChar;
        else if (!lName.empty() && lName.back() != '_')
            lName += '_';
    }
    // A text without a letter or digit is told by its bytes.
    static const char HEX[] = "0123456789ABCDEF";
    if (zText.empty())
        lName = "empty";
    else if (lName.empty() || lName == "_")
    {
        lName = "x";
        for (const char lChar : zText)
        {
            // Goes through unsigned char because a negative char would shift to a negative index
            // into HEX.
            const auto lByte = static_cast<unsigned char>(lChar);
            lName += HEX[lByte >> 4];
            lName += HEX[lByte & 0xF];
        }
    }
    if (lName.back() != '_')
        lName += '_';
    return lName + std::to_string(zIndex);
}
