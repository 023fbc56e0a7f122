// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "local/TextFormat.h"

#include <string>

// Marks an English text for the translation template without the toolkit's headers; the
// definition is the toolkit's own, token for token, so either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// Turns an English text of the given context into the user's language.
using TextTranslator = std::string (*)(const char* zpContext, const char* zpText);

// The program sets its translator once at start; without one, texts stay English.
void SetTextTranslator(TextTranslator zpTranslator);
std::string TranslateText(const char* zpContext, const char* zpText);
// printf-style formatting of a translated format: the format is translated, never the result,
// so names inside it are left as they are.
std::string TranslateFormat(const char* zpContext, const char* zpFormat, ...) QB_PRINTF_LIKE(2, 3);
// A translated sentence about a name: the format's first %s stands for zName (a translation
// may move it, as "%2$s ... %1$s"), any other %s for zFirst and zSecond. The name goes in
// after formatting, whole: a byte in it that would end a format (NUL) or read as one (%) is
// kept as it is.
std::string TranslateNamed(const char* zpContext, const char* zpFormat, const std::string& zName,
                           const std::string& zFirst = "", const std::string& zSecond = "");
