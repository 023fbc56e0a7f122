// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ProgramTranslation.h"

#include "net/Log.h"
#include "toolkit/CoreTranslation.h"
#include "toolkit/ProgramData.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace
{
// Picks one language for the whole program and installs its texts. Install walks the system's
// language list in order, turns each name into file form and asks LoadProgramTexts for a file; the
// first language with one ends the walk, and so does English, which needs none. The toolkit's own
// texts are then tried for the same language, and their absence is logged but does not undo the
// choice.
const char* const TRANSLATION_PROGRAM_PREFIX = "quillbox_";
const char* const TRANSLATION_TOOLKIT_PREFIX = "qtbase_";
const char* const TRANSLATION_FOLDER = "/translations";

// The system's names ("de-DE") as translation files name them ("de_DE").
QString ToFileLanguage(const QString& zUiLanguage)
{
    return QString(zUiLanguage).replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool IsSourceLanguage(const QString& zLanguage)
{
    // The underscore keeps out longer codes that merely begin with "en", such as "enm".
    return zLanguage == QLatin1String("en") || zLanguage.startsWith(QLatin1String("en_"));
}
} // namespace

QStringList cProgramTranslation::GetFolders()
{
    QStringList lFolders;
    for (const QString& lData : GetProgramDataFolders())
        lFolders << lData + TRANSLATION_FOLDER;
    return lFolders;
}

// Folder order counts before exactness: quillbox_de in the first folder is taken ahead of
// quillbox_de_AT in the second.
bool cProgramTranslation::LoadProgramTexts(const QString& zLanguage)
{
    // A regional name falls back to its language: quillbox_de_AT to quillbox_de.
    for (const QString& lFolder : GetFolders())
        if (mProgram.load(TRANSLATION_PROGRAM_PREFIX + zLanguage, lFolder))
        {
            LogLine("Translation: " + mProgram.filePath().toStdString());
            return true;
        }
    return false;
}

void cProgramTranslation::Install()
{
    InstallCoreTranslation();
    for (const QString& lUiLanguage : QLocale::system().uiLanguages())
    {
        const QString lLanguage = ToFileLanguage(lUiLanguage);
        // This ends the search instead of skipping the entry: with French, English, German and no
        // French file, the texts stay English.
        if (IsSourceLanguage(lLanguage))
            return;
        if (!LoadProgramTexts(lLanguage))
            continue;
        // The name comes from the loaded file, so it can be "de" when "de_AT" was asked for.
        mLanguage = mProgram.language();
        QCoreApplication::installTranslator(&mProgram);
        mHasToolkitTexts = mToolkit.load(TRANSLATION_TOOLKIT_PREFIX + lLanguage,
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (mHasToolkitTexts)
            QCoreApplication::installTranslator(&mToolkit);
        else
            LogLine("No toolkit translation for " + lLanguage.toStdString() + " in " +
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString());
        return;
    }
}
