// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/Translation.h"

#include <cstdarg>

namespace
{
// Looks English texts up through the program's translator, held in one pointer that all three
// lookups share, and formats the result. TranslateFormat and TranslateNamed translate the format
// before any argument goes in.
TextTranslator gpTranslator = nullptr;
// Stands for the name while the sentence is formatted: no translation, size or character
// description holds it.
const char* const NAME_STAND_IN = "\x1A";
} // namespace

void SetTextTranslator(TextTranslator zpTranslator)
{
    gpTranslator = zpTranslator;
}

std::string TranslateText(const char* zpContext, const char* zpText)
{
    if (gpTranslator == nullptr)
        return zpText;
    return gpTranslator(zpContext, zpText);
}

std::string TranslateFormat(const char* zpContext, const char* zpFormat, ...)
{
    const std::string lFormat = TranslateText(zpContext, zpFormat);
    va_list lArguments;
    // The arguments must match the translated format as well, since that is the one they are read
    // by.
    va_start(lArguments, zpFormat);
    std::string lText = StringFormatList(lFormat.c_str(), lArguments);
    va_end(lArguments);
    return lText;
}

std::string TranslateNamed(const char* zpContext, const char* zpFormat, const std::string& zName,
                           const std::string& zFirst, const std::string& zSecond)
{
    std::string lText = StringFormat(TranslateText(zpContext, zpFormat).c_str(), NAME_STAND_IN,
                                     zFirst.c_str(), zSecond.c_str());
    const size_t lAt = lText.find(NAME_STAND_IN);
    if (lAt != std::string::npos)
        lText.replace(lAt, 1, zName);
    return lText;
}
