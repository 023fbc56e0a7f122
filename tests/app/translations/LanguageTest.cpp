// SPDX-License-Identifier: GPL-3.0-or-later
// The program's languages as a user meets them: the system's language settings, set as a
// session sets them before the program starts, choose the files the build made, and the main
// window, the core's sentences and the toolkit's own buttons speak that language, with every
// mnemonic of a window or menu its own. ctest runs it once for each language.
#include "controller/Controller.h"
#include "controller/TableRows.h"
#include "engine/BatchReport.h"
#include "local/Translation.h"
#include "protocol/ClientProtocol.h"
#include "toolkit/ProgramTranslation.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace
{
// What the window and the core say in each language, as the translations have it.
struct sLanguageTexts
{
    // The session's settings: LANG, and LANGUAGE ("" leaves LANG alone to choose).
    const char* mpLang;
    const char* mpLanguageList;
    const char* mpFileMenu;
    const char* mpHelpMenu;
    const char* mpConnectButton;
    const char* mpDownloadButton;
    const char* mpSizeColumn;
    const char* mpDownloadFinished;
    // A sentence about a name, the name placed by the translation.
    const char* mpUnsendable;
    // The toolkit's own: a button box's Cancel, a message box's No.
    const char* mpToolkitCancel;
    const char* mpToolkitNo;
};

const std::map<std::string, sLanguageTexts> LANGUAGE_TEXTS = {
    {"de",
     {"de_DE.UTF-8", "de", "&Datei", "&Hilfe", "&Verbinden", "He&runterladen", "Größe",
      "Herunterladen abgeschlossen",
      "50% a\tb - der Name enthält einen Tabulator und lässt sich daher nicht an das Gerät "
      "senden",
      "Abbrechen", "&Nein"}},
    {"fr",
     {"fr_FR.UTF-8", "", "&Fichier", "&Aide", "Se &connecter", "&Télécharger", "Taille",
      "Téléchargement terminé",
      "50% a\tb - le nom contient une tabulation et ne peut donc pas être envoyé à l'appareil",
      "Annuler", "&Non"}},
};

// The language ctest set for this run: "de" or "fr".
std::string ExpectedLanguage()
{
    const char* lpLanguage = std::getenv("QUILLBOX_TEST_LANGUAGE");
    return lpLanguage != nullptr ? lpLanguage : "";
}

// The settings of the run's language, before the toolkit starts and reads them: the glibc
// locale need not exist, the toolkit reads the names. The runner's own are cleared.
bool SetUpSessionLanguage()
{
    const auto lAt = LANGUAGE_TEXTS.find(ExpectedLanguage());
    if (lAt == LANGUAGE_TEXTS.end())
        return false;
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", lAt->second.mpLang, 1);
    setenv("LANGUAGE", lAt->second.mpLanguageList, 1);
    setenv("XDG_DATA_DIRS", QUILLBOX_BUILD_DATA_DIR, 1);
    return true;
}
[[maybe_unused]] const bool gSessionLanguageSet = SetUpSessionLanguage();

// Mnemonic keys that two controls of one window or menu share, named by their texts.
std::string FindSharedMnemonics(const QStringList& zTexts)
{
    std::map<int, QString> lSeen;
    std::string lShared;
    for (const QString& lText : zTexts)
    {
        const int lKey = QKeySequence::mnemonic(lText)[0].toCombined();
        if (lKey == 0)
            continue;
        const auto lAt = lSeen.find(lKey);
        if (lAt != lSeen.end())
            lShared += "'" + lAt->second.toStdString() + "' and '" + lText.toStdString() + "'; ";
        else
            lSeen.emplace(lKey, lText);
    }
    return lShared;
}

QStringList ActionTexts(const QMenu& zrMenu)
{
    QStringList lTexts;
    for (const QAction* lpAction : zrMenu.actions())
        if (!lpAction->isSeparator())
            lTexts << lpAction->text();
    return lTexts;
}

class LanguageTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        auto lAt = LANGUAGE_TEXTS.find(ExpectedLanguage());
        ASSERT_NE(lAt, LANGUAGE_TEXTS.end()) << "QUILLBOX_TEST_LANGUAGE names no language";
        mpTexts = &lAt->second;
        mTranslation.Install();
    }
    void TearDown() override { SetTextTranslator(nullptr); }

    const sLanguageTexts* mpTexts = nullptr;
    cProgramTranslation mTranslation;
};

// Qt's own translations come with Debian's qt6-translations-l10n, which a build need not have.
bool HasToolkitFile()
{
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" +
                             QString::fromStdString(ExpectedLanguage()) + ".qm");
}

TEST_F(LanguageTest, TheSystemLanguageChoosesTheProgramsAndTheToolkitsTexts)
{
    EXPECT_EQ(mTranslation.GetLanguage().toStdString(), ExpectedLanguage());
    EXPECT_EQ(mTranslation.HasToolkitTexts(), HasToolkitFile());
}

TEST_F(LanguageTest, TheMainWindowSpeaksTheLanguage)
{
    Controller lWindow;
    EXPECT_EQ(lWindow.findChild<QMenu*>("mpFileMenu")->title(), mpTexts->mpFileMenu);
    EXPECT_EQ(lWindow.findChild<QMenu*>("mpHelpMenu")->title(), mpTexts->mpHelpMenu);
    EXPECT_EQ(lWindow.findChild<QPushButton*>("mpConnectButton")->text(), mpTexts->mpConnectButton);
    EXPECT_EQ(lWindow.findChild<QPushButton*>("mpDownloadButton")->text(),
              mpTexts->mpDownloadButton);
    EXPECT_EQ(lWindow.findChild<QTableView*>("tableView")
                  ->model()
                  ->headerData(COLUMN_SIZE, Qt::Horizontal),
              mpTexts->mpSizeColumn);
}

TEST_F(LanguageTest, EveryMnemonicIsOneControlsInItsWindowAndMenu)
{
    Controller lWindow;
    QStringList lWindowTexts;
    for (const QAction* lpMenu : lWindow.menuBar()->actions())
        lWindowTexts << lpMenu->text();
    for (const QAbstractButton* lpButton : lWindow.findChildren<QAbstractButton*>())
        if (!lpButton->isHidden())
            lWindowTexts << lpButton->text();
    EXPECT_EQ(FindSharedMnemonics(lWindowTexts), "");
    const QList<QMenu*> lMenus = lWindow.findChildren<QMenu*>();
    ASSERT_GE(lMenus.size(), 5); // the four of the menu bar and the rows' own
    for (const QMenu* lpMenu : lMenus)
        EXPECT_EQ(FindSharedMnemonics(ActionTexts(*lpMenu)), "") << lpMenu->title().toStdString();
}

TEST_F(LanguageTest, TheCoresSentencesSpeakItWithTheNameWhole)
{
    cBatchReport lReport(cBatchReport::eKind::DOWNLOAD, "/tmp");
    EXPECT_EQ(lReport.GetHeading(), mpTexts->mpDownloadFinished);
    EXPECT_EQ(cClientProtocol::GetUnsendableRefusal("50% a\tb"), mpTexts->mpUnsendable);
}

TEST_F(LanguageTest, TheToolkitsOwnButtonsSpeakIt)
{
    if (!HasToolkitFile())
        GTEST_SKIP() << "needs qt6-translations-l10n (./run deps)";
    QDialogButtonBox lButtons(QDialogButtonBox::Cancel);
    EXPECT_EQ(lButtons.button(QDialogButtonBox::Cancel)->text(), mpTexts->mpToolkitCancel);
    QMessageBox lBox(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(lBox.button(QMessageBox::No)->text(), mpTexts->mpToolkitNo);
}
} // namespace
