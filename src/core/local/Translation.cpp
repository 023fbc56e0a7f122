// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/Translation.h"

#include <cstdarg>

namespace
{
TextTranslator gpTranslator = nullptr;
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
    va_start(lArguments, zpFormat);
    std::string lText = StringFormatList(lFormat.c_str(), lArguments);
    va_end(lArguments);
    return lText;
}
