// SPDX-License-Identifier: GPL-3.0-or-later
// Import New Recordings in the window: into the library, once per recording, the table's
// Imported column, and the removal from the device only after the user's yes.
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "dialogs/BatchSummary.h"
#include "records/ImportRecords.h"
#include "settings/Settings.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
using tNames = std::vector<std::string>;

// The fixture's device is named "Test Device": its recordings go into a folder of that name.
const char* const DEVICE_FOLDER = "/Test Device";

class WindowImportTest : public ControllerTest
{
  protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        if (HasFatalFailure())
            return;
        mLibrary = MakeScratchFolder("library");
        cSettings::Get().mLibraryPath = mLibrary;
        cSettings::Get().mRemoveImported = false;
        ASSERT_TRUE(StartDevice());
    }

    QAction& Action(const char* zpName) const
    {
        auto* lpAction = mpController->findChild<QAction*>(zpName);
        EXPECT_NE(lpAction, nullptr) << zpName;
        return *lpAction;
    }

    // The Imported column of the row, as shown and as a screen reader says it.
    QString ImportedCell(const QString& zName, int zRole = Qt::DisplayRole) const
    {
        return Table().model()->index(RowOf(zName), COLUMN_IMPORTED).data(zRole).toString();
    }

    std::string mLibrary;
};

TEST_F(WindowImportTest, TheFirstRunFetchesEveryFileAndTheSecondNone)
{
    const auto* lpMenu = mpController->findChild<QMenu*>("mpDeviceMenu");
    ASSERT_NE(lpMenu, nullptr);
    EXPECT_TRUE(lpMenu->actions().contains(&Action("mpImportAction")));
    EXPECT_FALSE(Action("mpImportAction").isEnabled());
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Action("mpImportAction").isEnabled());
    EXPECT_EQ(ImportedCell("a.wav"), "");

    Button("mpImportButton").click();
    const std::string lDevice = mLibrary + DEVICE_FOLDER;
    EXPECT_EQ(ReadTestFile(lDevice + "/a.wav"), ReadTestFile(mRoot + "/a.wav"));
    EXPECT_EQ(ReadTestFile(lDevice + "/Music/song.wav"), "song");
    EXPECT_EQ(ReadTestFile(lDevice + "/Fixed/other.txt"), "other");
    const tNames lFirst = ListFolder(lDevice + "/Music");
    EXPECT_TRUE(StatusText().startsWith("Imported 7 new recordings, "))
        << StatusText().toStdString();
    EXPECT_TRUE(StatusText().endsWith("; 0 imported before")) << StatusText().toStdString();
    // The shown folder was listed again: its files are marked, its folders are not.
    EXPECT_EQ(ImportedCell("a.wav"), QString::fromUtf8("\u2713"));
    EXPECT_EQ(ImportedCell("a.wav", Qt::AccessibleTextRole), "Imported");
    EXPECT_EQ(ImportedCell("Music"), "");
    EXPECT_EQ(Table().model()->headerData(COLUMN_IMPORTED, Qt::Horizontal).toString(), "Imported");

    // Nothing new: nothing fetched, every file counted as imported before.
    Action("mpImportAction").trigger();
    EXPECT_TRUE(StatusText().startsWith("Imported 0 new recordings, "))
        << StatusText().toStdString();
    EXPECT_TRUE(StatusText().endsWith("; 7 imported before")) << StatusText().toStdString();
    EXPECT_EQ(ListFolder(lDevice + "/Music"), lFirst);

    // A new window on the same records marks the rows at its first listing.
    mpController->applicationShouldTerminate();
    mpController = std::make_unique<Controller>();
    mpController->applicationDidFinishLaunching();
    ASSERT_TRUE(Connect());
    EXPECT_EQ(ImportedCell("b.aif"), QString::fromUtf8("\u2713"));
}

// Folders selected are imported alone, each with all it holds; selected files do not narrow it.
TEST_F(WindowImportTest, SelectedFoldersAloneAreImported)
{
    ASSERT_TRUE(Connect());
    SelectRows({"Voice", "a.wav"});
    Action("mpImportAction").trigger();
    EXPECT_EQ(ListFolder(mLibrary + DEVICE_FOLDER), tNames{"Voice"});
    EXPECT_EQ(ReadTestFile(mLibrary + DEVICE_FOLDER + "/Voice/memo.wav"), "memo");
    EXPECT_TRUE(StatusText().startsWith("Imported 1 new recording, "))
        << StatusText().toStdString();
    EXPECT_EQ(ImportedCell("a.wav"), "");
}

// Off by default; once on, nothing leaves the device without a yes to the question naming
// the count, and the summary names each removed file.
TEST_F(WindowImportTest, TheRemovalIsOffByDefaultAndAsksFirst)
{
    QAction& lrRemove = Action("mpRemoveImportedAction");
    ASSERT_TRUE(lrRemove.isCheckable());
    EXPECT_FALSE(lrRemove.isChecked());
    ASSERT_TRUE(Connect());
    SelectRows({"Voice"});
    Action("mpImportAction").trigger();
    EXPECT_EQ(ListFolder(mRoot + "/Voice"), tNames{"memo.wav"});

    lrRemove.trigger();
    EXPECT_TRUE(cSettings::Get().mRemoveImported);
    QString lQuestion;
    // Enter alone is the safe answer: it keeps the files, as Cancel does.
    for (const char* lpAnswer : {"", "Cancel", "Remove"})
    {
        SCOPED_TRACE(lpAnswer);
        auto lpAnswered = AnswerModal("MessageBox",
                                      [&lQuestion, lpAnswer](QWidget& zrBox)
                                      {
                                          lQuestion = static_cast<QMessageBox&>(zrBox).text();
                                          if (*lpAnswer == '\0')
                                              ::PressKey(zrBox, Qt::Key_Return);
                                          else
                                              ClickButtonWithText(zrBox, lpAnswer);
                                      });
        SelectRows({"Voice"});
        Action("mpImportAction").trigger();
        EXPECT_TRUE(lpAnswered->WasAnswered());
        EXPECT_TRUE(lQuestion.startsWith("Remove 1 verified recording, 4 bytes, from the device?"))
            << lQuestion.toStdString();
        if (std::string(lpAnswer) != "Remove")
        {
            EXPECT_EQ(ListFolder(mRoot + "/Voice"), tNames{"memo.wav"});
        }
    }
    EXPECT_EQ(ListFolder(mRoot + "/Voice"), tNames{});
    EXPECT_EQ(ReadTestFile(mLibrary + DEVICE_FOLDER + "/Voice/memo.wav"), "memo");
    EXPECT_TRUE(StatusText().contains("Removed 1 verified recording"))
        << StatusText().toStdString();
    auto* lpSummary = mpController->mpBatchSummary;
    ASSERT_NE(lpSummary, nullptr);
    EXPECT_EQ(lpSummary->GetLines(), tNames{"Voice/memo.wav - removed, verified"});
}

// Until one is chosen, the library is "Quillbox" in the music folder, else in home (the test
// home has no music folder); the panel chooses another, which the next import uses.
TEST_F(WindowImportTest, TheLibraryFolderIsChosenOnceAndKept)
{
    cSettings::Get().mLibraryPath.clear();
    EXPECT_EQ(mpController->GetLibraryFolder(), TestHomeFolder() + "/Quillbox");
    const std::string lChosen = mLibrary + "/Chosen";
    ASSERT_EQ(mkdir(lChosen.c_str(), 0700), 0);
    QString lStartFolder;
    auto lpPanel = AnswerModal("OpenPanel",
                               [&](QWidget& zrPanel)
                               {
                                   auto& lrPanel = static_cast<QFileDialog&>(zrPanel);
                                   lStartFolder = lrPanel.directory().absolutePath();
                                   lrPanel.setDirectory(QString::fromStdString(mLibrary));
                                   TypeInto(zrPanel, "fileNameEdit", "Chosen");
                                   if (QWidget* lpPopup = QApplication::activePopupWidget())
                                       lpPopup->close();
                                   ::PressKey(zrPanel, Qt::Key_Return);
                               });
    Action("mpChooseLibraryAction").trigger();
    ASSERT_TRUE(lpPanel->WasAnswered());
    EXPECT_EQ(lStartFolder.toStdString(), TestHomeFolder());
    EXPECT_EQ(cSettings::Get().mLibraryPath, lChosen);
    ASSERT_TRUE(Connect());
    SelectRows({"Voice"});
    Action("mpImportAction").trigger();
    EXPECT_EQ(ReadTestFile(lChosen + DEVICE_FOLDER + "/Voice/memo.wav"), "memo");
}

// Records that cannot be opened are told in the status line, and the import refuses with it.
TEST_F(WindowImportTest, RecordsThatCannotBeOpenedRefuseTheImport)
{
    const std::string lRecords = cImportRecords::GetDefaultPath();
    ASSERT_FALSE(lRecords.empty());
    ASSERT_EQ(mkdir(lRecords.c_str(), 0700), 0);
    ASSERT_TRUE(Connect());
    EXPECT_TRUE(StatusText().startsWith("The import records cannot be opened: "))
        << StatusText().toStdString();
    QString lSaid;
    auto lpAnswered = AnswerModal("MessageBox",
                                  [&lSaid](QWidget& zrBox)
                                  {
                                      lSaid = static_cast<QMessageBox&>(zrBox).informativeText();
                                      ClickButtonWithText(zrBox, "OK");
                                  });
    Action("mpImportAction").trigger();
    EXPECT_TRUE(lpAnswered->WasAnswered());
    EXPECT_EQ(lSaid, StatusText());
    EXPECT_EQ(ListFolder(mLibrary), tNames{});
    rmdir(lRecords.c_str());
}
} // namespace
