// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/CoreTranslation.h"

#include "local/Translation.h"
#include "toolkit/LocaleText.h"

#include <QCoreApplication>

namespace
{
// Plugs two functions into the core's hooks: texts are looked up by context through
// QCoreApplication, and sizes go to FormatSizeInLocale.
std::string TranslateWithApplication(const char* zpContext, const char* zpText)
{
    return QCoreApplication::translate(zpContext, zpText).toStdString();
}
} // namespace

void InstallCoreTranslation()
{
    SetTextTranslator(TranslateWithApplication);
    SetSizeFormatter(FormatSizeInLocale);
}
