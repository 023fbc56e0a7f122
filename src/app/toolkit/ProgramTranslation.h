// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's texts, the core's and the toolkit's own (its buttons and standard dialogs) in
// the first of the user's languages (LANGUAGE, else LC_ALL, LC_MESSAGES or LANG) that Quillbox
// speaks. English, the language the texts are written in, needs no file: a user who puts it
// before another language gets it.
class cProgramTranslation
{
  public:
    // The folders searched for quillbox_LANGUAGE.qm, in order: the one beside the program
    // (../share/quillbox/translations, as installed and in the build tree), then the desktop's
    // data folders (XDG_DATA_HOME, XDG_DATA_DIRS), where a language may be added.
    static QStringList GetFolders();

    // Chooses the language and installs its translators on the running application, the
    // core's texts among them. Call once, after the application object is made.
    void Install();
    // The language installed, as its file names it ("de"); "" for English.
    const QString& GetLanguage() const { return mLanguage; }
    // Whether the toolkit's own texts are in that language too (Debian's
    // qt6-translations-l10n holds them).
    bool HasToolkitTexts() const { return mHasToolkitTexts; }

  private:
    bool LoadProgramTexts(const QString& zLanguage);

    QTranslator mProgram;
    QTranslator mToolkit;
    QString mLanguage;
    bool mHasToolkitTexts = false;
};
