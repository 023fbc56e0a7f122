// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "dialogs/CreateFolderController.h"
#include "support/FileHelpers.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
using tNames = std::vector<std::string>;

// The folder's starting content, in the order the disk checks expect: capitals sort before small
// letters. The table orders its rows differently, so these lists are compared with OnDisk() and
// not with RowNames().
const tNames ROOT_ON_DISK = {"Fixed", "Locked", "Music", "README", "Voice", "a.wav", "b.aif"};
const tNames MUSIC_ON_DISK = {"Live", "song.wav"};
const char* const QUESTION_END = "?  This operation cannot be undone.";

// What a message box showed, and the button pressed on it.
struct sBoxSeen
{
    QString mText;
    QString mInformative;
    QStringList mButtons;
    // The button Enter presses.
    QString mDefault;
};

// Makes a handler for AnswerModal that notes what the box shows and then presses zpPress. The
// noting comes first because the click ends the box. zrSeen is captured by reference and zpPress
// as a bare pointer, so both must outlive the handler.
std::function<void(QWidget&)> Recording(sBoxSeen& zrSeen, const char* zpPress)
{
    return [&zrSeen, zpPress](QWidget& zrBox)
    {
        // The cast is unchecked: the handler may only be given to a dialog that is a QMessageBox,
        // which is why its users wait for "MessageBox".
        const auto& lrBox = static_cast<QMessageBox&>(zrBox);
        const QAbstractButton* lpDefault = lrBox.defaultButton();
        // Button texts carry the mnemonic's '&', so "&Cancel" is noted as "Cancel". A box without
        // a default button leaves mDefault empty.
        zrSeen = {lrBox.text(), lrBox.informativeText(), ButtonTitles(zrBox),
                  lpDefault != nullptr ? lpDefault->text().remove('&') : QString()};
        ClickButtonWithText(zrBox, QString::fromLatin1(zpPress));
    };
}

// For the cases that must say nothing: any message box but the one expected (zAllowed) fails
// the test and is closed.
class cNoMessageBox
{
  public:
    // With zAllowed empty no message box is let through. Otherwise a box whose headline equals it
    // is left open, for an AnswerModal to deal with.
    explicit cNoMessageBox(const QString& zAllowed = QString())
    {
        mTimer.setInterval(10);
        // A modal dialog runs its own event loop inside the call that opened it, and timers go on
        // firing there. That is how the watch sees a box while the test itself is held up in a
        // button press.
        QObject::connect(&mTimer, &QTimer::timeout,
                         [zAllowed]
                         {
                             auto* lpBox =
                                 qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                             // Dialogs with another object name, such as the name dialog, pass
                             // untouched.
                             if (lpBox == nullptr || lpBox->objectName() != "MessageBox" ||
                                 (!zAllowed.isEmpty() && lpBox->text() == zAllowed))
                                 return;
                             ADD_FAILURE() << "unexpected message: " << lpBox->text().toStdString()
                                           << " / " << lpBox->informativeText().toStdString();
                             // Closing it lets the blocked call return, so the test goes on to its
                             // end with the failure recorded instead of hanging.
                             lpBox->close();
                         });
        mTimer.start();
    }

  private:
    // As a member it stops with the object: the watch lasts from the declaration to the end of the
    // enclosing scope.
    QTimer mTimer;
};

// Drives deleting, creating and renaming through the window against a running device, and compares
// three views afterwards: the device's folder on disk, the rows and selection in the table, and
// the message box or status line. A dialog blocks the press that opens it, so its answer has to be
// armed with AnswerModal before the press.
class EditTest : public ControllerTest
{
  protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // device would be started on a half-built fixture.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(StartDevice());
        ASSERT_TRUE(Connect());
    }

    void Open(const std::string& zFolder) { mpController->SetCurrentDirectory(zFolder); }

    // Reads the folder straight from disk, past the program, so it tells what the device really
    // did and not what the table claims. "" is the root.
    tNames OnDisk(const std::string& zFolder = "") const
    {
        return ListFolder(zFolder.empty() ? mRoot : mRoot + "/" + zFolder);
    }

    QStringList SelectedNames() const
    {
        QStringList lNames;
        for (const QModelIndex& lIndex : Table().selectionModel()->selectedRows(COLUMN_NAME))
            lNames << lIndex.data().toString();
        // Sorted, so the result depends on neither the row order nor the order of selecting.
        // Expected names must be sorted too.
        lNames.sort();
        return lNames;
    }

    // Presses the button as the user would; it must be enabled.
    void Press(const char* zpButton)
    {
        QPushButton& lrButton = Button(zpButton);
        // A failure here leaves only Press(). The caller carries on, and its armed answer then
        // reports that no dialog came.
        ASSERT_TRUE(lrButton.isEnabled()) << zpButton;
        QTest::mouseClick(&lrButton, Qt::LeftButton);
    }

    // Presses Delete and answers its confirmation with the button titled zpAnswer.
    sBoxSeen PressDelete(const char* zpAnswer)
    {
        // Declared before lpAnswer, whose handler writes into it, so it is destroyed after it.
        sBoxSeen lSeen;
        auto lpAnswer = AnswerModal("MessageBox", Recording(lSeen, zpAnswer));
        Press("mpDeleteButton");
        EXPECT_TRUE(lpAnswer->WasAnswered());
        return lSeen;
    }

    // Presses Create Folder; zAnswer fills in and ends the name dialog.
    void PressCreateFolder(std::function<void(QWidget&)> zAnswer)
    {
        auto lpAnswer = AnswerModal("CreateFolder", std::move(zAnswer));
        Press("mpCreateFolderButton");
        EXPECT_TRUE(lpAnswer->WasAnswered());
        // Nothing modal may be left once the press returns. A test that expects a refusal box
        // after the name dialog must therefore arm an answer for it beforehand.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    static std::function<void(QWidget&)> Typing(const QString& zName)
    {
        // The name is captured by value, because the handler runs after Typing() has returned.
        return [zName](QWidget& zrDialog)
        {
            TypeInto(zrDialog, "label", zName);
            ClickButton(zrDialog, "okDlg");
        };
    }
};

// The question; one entry is named on a line of its own above it.
QString Question(const char* zpWhat, const char* zpFolder, const char* zpOnly = nullptr)
{
    // Question("this file", "", "README") gives "'README'", an empty line, then "Are you sure you
    // want to delete this file from 'Test Device:/'?  This operation cannot be undone." Without
    // zpOnly the text starts at "Are you sure".
    const QString lNamed = zpOnly != nullptr ? QString("'%1'\n\n").arg(zpOnly) : QString();
    return lNamed + QString("Are you sure you want to delete %1 from 'Test Device:/%2'%3")
                        .arg(zpWhat, zpFolder, QUESTION_END);
}

TEST_F(EditTest, DeleteAsksTheRightQuestionAndCancelSendsNothing)
{
    struct sCase
    {
        std::string mFolder;
        QStringList mSelect;
        QString mQuestion;
    };
    const sCase lCases[] = {
        {"", {"README"}, Question("this file", "", "README")},
        {"", {"Music"}, Question("this folder", "", "Music")},
        // "files" even with a folder among them.
        {"", {"a.wav", "Voice", "b.aif"}, Question("3 files", "")},
        {"Music", {"Live"}, Question("this folder", "Music", "Live")},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mQuestion.toStdString());
        Open(lrCase.mFolder);
        const QStringList lRowsBefore = RowNames();
        SelectRows(lrCase.mSelect);

        const sBoxSeen lSeen = PressDelete("Cancel");

        EXPECT_EQ(lSeen.mText, "Delete files");
        EXPECT_EQ(lSeen.mInformative, lrCase.mQuestion);
        EXPECT_EQ(lSeen.mButtons.size(), 2);
        // Checked by size and content, not as a list, because the order of the buttons depends on
        // the desktop's style.
        EXPECT_TRUE(lSeen.mButtons.contains("Delete") && lSeen.mButtons.contains("Cancel"));
        // Enter pressed without reading must not delete anything.
        EXPECT_EQ(lSeen.mDefault, "Cancel");
        EXPECT_EQ(OnDisk(), ROOT_ON_DISK);
        EXPECT_EQ(OnDisk("Music"), MUSIC_ON_DISK);
        EXPECT_EQ(RowNames(), lRowsBefore);
        // The selection has to outlast the cancelled question. The copy is sorted to match
        // SelectedNames().
        QStringList lSelected = lrCase.mSelect;
        lSelected.sort();
        EXPECT_EQ(SelectedNames(), lSelected);
    }
}

TEST_F(EditTest, DeleteAfterOkRemovesFilesAndFolderTreesAndRelists)
{
    SelectRows({"README", "Music"});
    EXPECT_EQ(PressDelete("Delete").mInformative, Question("2 files", ""));

    EXPECT_EQ(OnDisk(), (tNames{"Fixed", "Locked", "Voice", "a.wav", "b.aif"}));
    EXPECT_EQ(RowNames(), (QStringList{"Fixed", "Locked", "Voice", "b.aif", "a.wav"}));
    // The new listing drops the selection, and with nothing selected the button goes grey.
    EXPECT_TRUE(SelectedNames().isEmpty());
    EXPECT_FALSE(Button("mpDeleteButton").isEnabled());

    // Deleting the last entry of a subfolder leaves the program in that folder with an empty
    // table; it does not go up.
    Open("Voice");
    SelectRows({"memo.wav"});
    EXPECT_EQ(PressDelete("Delete").mInformative, Question("this file", "Voice", "memo.wav"));
    EXPECT_TRUE(OnDisk("Voice").empty());
    EXPECT_TRUE(RowNames().isEmpty());
    EXPECT_EQ(FolderText(), "/Voice");
}

// Each command ends with its own result in the status line, judged by the listing that
// follows it (the device answers none of them), never with what an earlier batch said.
TEST_F(EditTest, EveryCommandTellsItsResultInTheStatusLine)
{
    struct sCase
    {
        const char* mLabel;
        std::string mFolder;
        std::function<void()> mCommand;
        QString mStatus;
    };
    const sCase lCases[] = {
        {"one file deleted", "",
         [this]
         {
             SelectRows({"README"});
             PressDelete("Delete");
         },
         "Deleted 'README'"},
        {"a file and a folder tree deleted", "",
         [this]
         {
             SelectRows({"a.wav", "Voice"});
             PressDelete("Delete");
         },
         "Deleted 2 items"},
        {"the device keeps the file", "Fixed",
         [this]
         {
             SelectRows({"keep.txt"});
             auto lpAnswer = AnswerModal("MessageBox", ClickingButtonWithText("Delete"));
             // The handler is called directly because the button is disabled for this file, and
             // Press() would fail on it.
             mpController->OnDeleteButton();
             EXPECT_TRUE(lpAnswer->WasAnswered());
         },
         "'keep.txt' was not deleted: the device still lists it"},
        {"folder created", "Music", [this] { PressCreateFolder(Typing("Takes")); },
         "Created folder 'Takes'"},
        {"renamed, the extension kept", "",
         [this]
         {
             SelectRows({"b.aif"});
             // Renaming uses a dialog with the same object name and fields as folder creation, so
             // Typing() serves here too. Only "c" is typed; ".aif" comes from the old name.
             auto lpAnswer = AnswerModal("CreateFolder", Typing("c"));
             mpController->OnRenameButton();
             EXPECT_TRUE(lpAnswer->WasAnswered());
         },
         "Renamed 'b.aif' to 'c.aif'"},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mLabel);
        Open(lrCase.mFolder);
        // Stale text is planted before each command, so one that leaves the status line alone
        // fails the comparison.
        mpController->SetStatusText("Downloaded 3 files, 12 bytes, to ~/earlier");
        lrCase.mCommand();
        EXPECT_EQ(StatusText(), lrCase.mStatus);
    }
    // The cases share one device and build on each other: README, a.wav and Voice are gone, b.aif
    // has become c.aif, and Fixed still stands. Reordering or adding cases changes these lists.
    EXPECT_EQ(OnDisk(), (tNames{"Fixed", "Locked", "Music", "c.aif"}));
    EXPECT_EQ(OnDisk("Music"), (tNames{"Live", "Takes", "song.wav"}));
}

TEST_F(EditTest, DeleteWithNothingSelectedSaysSo)
{
    Table().clearSelection();
    sBoxSeen lSeen;
    auto lpAnswer = AnswerModal("MessageBox", Recording(lSeen, "OK"));
    // Called directly, since the button is disabled while nothing is selected.
    mpController->OnDeleteButton();

    EXPECT_TRUE(lpAnswer->WasAnswered());
    EXPECT_EQ(lSeen.mText, "No files selected");
    EXPECT_EQ(lSeen.mInformative, "Please select the files you wish to delete");
    EXPECT_EQ(lSeen.mButtons, QStringList{"OK"});
    EXPECT_EQ(OnDisk(), ROOT_ON_DISK);
}

TEST_F(EditTest, EntriesTheDeviceKeepsCannotBeDeleted)
{
    SelectRows({"Fixed"});
    EXPECT_FALSE(Button("mpDeleteButton").isEnabled());
    Open("Fixed");
    SelectRows({"keep.txt"});
    EXPECT_FALSE(Button("mpDeleteButton").isEnabled());

    // Asked anyway, the device ignores the command and the listing shows the file still there.
    cNoMessageBox lNoOtherBox("Delete files");
    // The confirmation is the one box let through; a second one, such as an error message, would
    // fail the test.
    auto lpAnswer = AnswerModal("MessageBox", ClickingButtonWithText("Delete"));
    mpController->OnDeleteButton();
    EXPECT_TRUE(lpAnswer->WasAnswered());
    EXPECT_EQ(OnDisk("Fixed"), (tNames{"keep.txt", "other.txt"}));
    EXPECT_EQ(RowNames(), (QStringList{"keep.txt", "other.txt"}));
}

TEST_F(EditTest, CreateFolderMakesTheAsciiNameCutTo24Characters)
{
    struct sCase
    {
        std::string mFolder;
        QString mTyped;
        std::string mMade;
    };
    // In the second case 30 characters are typed and the first 24, a to x, remain. In the third,
    // "Ete a Paris ca va tres bien" has 27 and is cut after the "b". Cutting the UTF-8 text at 24
    // bytes first would end it at "tr", as each accented letter takes two bytes.
    const sCase lCases[] = {
        {"", QString::fromUtf8("Caf\u00e9"), "Cafe"},
        {"", "abcdefghijklmnopqrstuvwxyz1234", "abcdefghijklmnopqrstuvwx"},
        // Cut after the transliteration, inside a subfolder.
        {"Music", QString::fromUtf8("\u00c9t\u00e9 \u00e0 Paris \u00e7a va tr\u00e8s bien"),
         "Ete a Paris ca va tres b"},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mMade);
        Open(lrCase.mFolder);
        // Something is selected first, so that the empty selection at the end shows the folder was
        // listed again.
        SelectRows({RowNames().front()});
        const tNames lBefore = OnDisk(lrCase.mFolder);

        cNoMessageBox lNoBox;
        PressCreateFolder(Typing(lrCase.mTyped));

        tNames lExpected = lBefore;
        lExpected.push_back(lrCase.mMade);
        std::sort(lExpected.begin(), lExpected.end());
        EXPECT_EQ(OnDisk(lrCase.mFolder), lExpected);
        EXPECT_TRUE(RowNames().contains(QString::fromStdString(lrCase.mMade)));
        // The count catches rows left over or listed twice, which contains() alone would miss.
        EXPECT_EQ(RowNames().size(), static_cast<int>(lExpected.size()));
        EXPECT_TRUE(SelectedNames().isEmpty());
    }
}

TEST_F(EditTest, CreateFolderRefusesANameThatIsThereInAnyLetterCase)
{
    struct sCase
    {
        std::string mFolder;
        QString mTyped;
        QString mShownPath;
    };
    // The typed name is compared after transliteration, and the message shows it in the typed
    // letter case: "music" is refused because of "Music" but reported as "music".
    const sCase lCases[] = {
        {"", "music", "music"},
        {"", QString::fromUtf8("V\u00f3ice"), "Voice"},
        // Files are compared like folders; the full device path is named.
        {"Music", "SONG.WAV", "Music/SONG.WAV"},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mTyped.toStdString());
        Open(lrCase.mFolder);
        const QStringList lRowsBefore = RowNames();
        const tNames lBefore = OnDisk(lrCase.mFolder);
        sBoxSeen lSeen;
        // Two answers are armed at once, this one for the refusal and the one inside
        // PressCreateFolder for the name dialog. Each is matched by its dialog's object name.
        auto lpBox = AnswerModal("MessageBox", Recording(lSeen, "OK"));

        PressCreateFolder(Typing(lrCase.mTyped));

        EXPECT_TRUE(lpBox->WasAnswered());
        EXPECT_EQ(lSeen.mText, "File already exists");
        EXPECT_EQ(lSeen.mInformative,
                  QString("A file or folder called '%1' already exists.  Please try another name.")
                      .arg(lrCase.mShownPath));
        EXPECT_EQ(lSeen.mButtons, QStringList{"OK"});
        EXPECT_EQ(OnDisk(lrCase.mFolder), lBefore);
        EXPECT_EQ(RowNames(), lRowsBefore);
    }
}

TEST_F(EditTest, CreateFolderSendsNothingWhenCancelledOrEmpty)
{
    struct sCase
    {
        const char* mpName;
        std::function<void(QWidget&)> mEnd;
    };
    const sCase lCases[] = {
        {"Cancel", ClickingButton("cancelDlg")},
        {"Escape", PressingKey(Qt::Key_Escape)},
        {"nothing typed", ClickingButton("okDlg")},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mpName);
        SelectRows({"README"});
        // The first two cases type a usable name, so only the way the dialog ends can prevent the
        // folder. The last leaves the field empty and presses OK.
        const bool lTypes = std::string(lrCase.mpName) != "nothing typed";
        cNoMessageBox lNoBox;

        PressCreateFolder(
            [&](QWidget& zrDialog)
            {
                if (lTypes)
                    TypeInto(zrDialog, "label", "Temp");
                lrCase.mEnd(zrDialog);
            });

        EXPECT_EQ(OnDisk(), ROOT_ON_DISK);
        // Not even listed again: the selection is still there.
        EXPECT_EQ(SelectedNames(), QStringList{"README"});
    }
}

TEST_F(EditTest, CreateFolderRefusesNamesThatCannotBeSentAsOneFolder)
{
    struct sCase
    {
        std::string mTyped;
        std::string mReason;
    };
    const sCase lCases[] = {
        {"say \"hi\"", "say \"hi\" - name holds '\"', which cannot be sent to the device"},
        {"<b>", "<b> - name holds '<', which cannot be sent to the device"},
        // The tab is shown, not laid out.
        {"tab\there", "tab\u27e8U+0009\u27e9here - name holds a tab, which cannot be sent to the "
                      "device"},
        {"..", ".. - is not a valid folder name"},
        {".", ". - is not a valid folder name"},
        {"Music/Sub", "Music/Sub - a folder name cannot hold '/'"},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mTyped);
        SelectRows({"README"});
        sBoxSeen lSeen;
        auto lpBox = AnswerModal("MessageBox", Recording(lSeen, "OK"));

        PressCreateFolder(
            [&](QWidget& zrDialog)
            {
                // The text is set directly, so the tab arrives as a character; pressed as a key,
                // Tab would move the focus instead.
                static_cast<CreateFolderController&>(zrDialog).label->setText(
                    QString::fromStdString(lrCase.mTyped));
                ClickButton(zrDialog, "okDlg");
            });

        EXPECT_TRUE(lpBox->WasAnswered());
        EXPECT_EQ(lSeen.mText, "Create Folder Failed");
        EXPECT_EQ(lSeen.mInformative.toStdString(), lrCase.mReason);
        EXPECT_EQ(OnDisk(), ROOT_ON_DISK);
        // Music is checked as well because "Music/Sub", taken as a path, would create its folder
        // there and leave the root unchanged.
        EXPECT_EQ(OnDisk("Music"), MUSIC_ON_DISK);
        // The surviving selection shows that the refusal came without a new listing.
        EXPECT_EQ(SelectedNames(), QStringList{"README"});
    }
}
} // namespace
