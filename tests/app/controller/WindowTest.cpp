// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands as actions: their keys, menus and rules, Rename, Refresh, the
// window's state between runs, Help, and the texts that say what went wrong.
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "dialogs/CreateFolderController.h"
#include "settings/Settings.h"
#include "support/FakeOpener.h"
#include "support/FileHelpers.h"
#include "toolkit/WindowState.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QSlider>
#include <QTableView>
#include <QTcpServer>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
using tNames = std::vector<std::string>;

// The root as the device serves it before a test changes anything, in the order ListFolder gives:
// byte order, so capitals come before small letters. Tests that must leave the disk alone compare
// OnDisk() with it, and Ctrl+A has to select as many rows as it has names.
const tNames ROOT_ON_DISK = {"Fixed", "Locked", "Music", "README", "Voice", "a.wav", "b.aif"};

// Every command: its action, the keys it answers and the menu it is in.
struct sCommandKeys
{
    // The object name under which Action() finds the QAction in the window.
    const char* mpAction;
    // Compared as a list, so the order counts: the first is the action's primary shortcut. An
    // empty list demands that the command has no key at all.
    QList<QKeySequence> mKeys;
    const char* mpMenu;
};

// EnabledActions() walks this table too, so a command left out here goes unnoticed in the tests of
// what is enabled as well as in those of the keys.
const sCommandKeys COMMAND_KEYS[] = {
    {"mpConnectAction", {}, "mpFileMenu"},
    {"mpUploadAction", {}, "mpFileMenu"},
    {"mpDownloadAction", {}, "mpFileMenu"},
    {"mpQuitAction", {QKeySequence("Ctrl+Q")}, "mpFileMenu"},
    {"mpNewFolderAction", {QKeySequence("Ctrl+Shift+N")}, "mpEditMenu"},
    {"mpRenameAction", {QKeySequence(Qt::Key_F2)}, "mpEditMenu"},
    {"mpDeleteAction", {QKeySequence(Qt::Key_Delete)}, "mpEditMenu"},
    {"mpSelectAllAction", {QKeySequence("Ctrl+A")}, "mpEditMenu"},
    {"mpBackAction",
     {QKeySequence("Alt+Left"), QKeySequence(Qt::Key_Backspace), QKeySequence("Alt+Up")},
     "mpViewMenu"},
    {"mpRefreshAction", {QKeySequence(Qt::Key_F5)}, "mpViewMenu"},
    {"mpFoldersFirstAction", {}, "mpViewMenu"},
    {"mpImportAction", {QKeySequence("Ctrl+I")}, "mpDeviceMenu"},
    {"mpImportAgainAction", {}, "mpDeviceMenu"},
    {"mpRemoveImportedAction", {}, "mpDeviceMenu"},
    {"mpChooseLibraryAction", {}, "mpDeviceMenu"},
    {"mpHelpAction", {QKeySequence(Qt::Key_F1)}, "mpHelpMenu"},
    {"mpAboutAction", {}, "mpHelpMenu"},
};

// The actions that stand behind the Part's buttons.
const std::pair<const char*, const char*> BUTTON_ACTIONS[] = {
    {"mpConnectButton", "mpConnectAction"},        {"mpBackButton", "mpBackAction"},
    {"mpCreateFolderButton", "mpNewFolderAction"}, {"mpDeleteButton", "mpDeleteAction"},
    {"mpUploadButton", "mpUploadAction"},          {"mpDownloadButton", "mpDownloadAction"},
    {"mpImportButton", "mpImportAction"},
};

// What a message box showed.
struct sBoxSeen
{
    // The box's main text, in which the window puts the short title such as "Rename Failed".
    QString mText;
    // The longer explanation beneath it, which names the entry concerned.
    QString mInformative;
};

// Makes the answer for a message box: it copies both texts into zrSeen and then presses OK. The
// function holds a reference, so zrSeen must outlive the wait for the box; the callers declare it
// first.
std::function<void(QWidget&)> Recording(sBoxSeen& zrSeen)
{
    return [&zrSeen](QWidget& zrBox)
    {
        const auto& lrBox = static_cast<QMessageBox&>(zrBox);
        // Read before OK is pressed, while the box is still up.
        zrSeen = {lrBox.text(), lrBox.informativeText()};
        ClickButtonWithText(zrBox, "OK");
    };
}

// Each test starts with a running device and a window that is not connected yet; a test that needs
// the listing calls Connect() itself.
class WindowTest : public ControllerTest
{
  protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function. Without this check the
        // device would be started on a half-made fixture.
        if (HasFatalFailure())
            return;
        // Gives the read-only folder an entry to select, for the rights table and for the rename
        // that the device refuses. It is written before the device starts.
        WriteTestFile(mRoot + "/Locked/old.wav", "old");
        ASSERT_TRUE(StartDevice());
    }

    QAction& Action(const char* zpName) const
    {
        auto* lpAction = mpController->findChild<QAction*>(zpName);
        EXPECT_NE(lpAction, nullptr) << zpName;
        return *lpAction;
    }

    // The actions that may be used now, by name.
    std::set<std::string> EnabledActions() const
    {
        // A set, so that the order of COMMAND_KEYS plays no part and a failed comparison prints
        // the names.
        std::set<std::string> lEnabled;
        for (const sCommandKeys& lrCommand : COMMAND_KEYS)
            if (Action(lrCommand.mpAction).isEnabled())
                lEnabled.insert(lrCommand.mpAction);
        return lEnabled;
    }

    // Reads the selection from the table itself, one name for each selected row. Sorted, so that a
    // test can compare it without knowing the order in which the rows were selected.
    QStringList SelectedNames() const
    {
        QStringList lNames;
        for (const QModelIndex& lIndex : Table().selectionModel()->selectedRows(COLUMN_NAME))
            lNames << lIndex.data().toString();
        lNames.sort();
        return lNames;
    }

    // Looks at the served folder directly, past both the device and the window, so it tells what
    // really happened whatever the listing shows. An empty zFolder is the root.
    tNames OnDisk(const std::string& zFolder = "") const
    {
        return ListFolder(zFolder.empty() ? mRoot : mRoot + "/" + zFolder);
    }

    // Presses F2 on zName and types zNewName into the name dialog, which shows the old name;
    // answers the part of it that was selected.
    QString RenameWithKey(const QString& zName, const QString& zNewName)
    {
        SelectRows({zName});
        QString lShown;
        QString lSelected;
        // Set up before the key is pressed, because the dialog comes up and is answered while
        // PressKey is still running. A message box that follows the rename appears within the same
        // call, so a test that expects one has to prepare its answer before calling this method.
        auto lpAnswer = AnswerModal("CreateFolder",
                                    [&](QWidget& zrDialog)
                                    {
                                        auto& lrDialog =
                                            static_cast<CreateFolderController&>(zrDialog);
                                        // Both are read before setText, which replaces the old
                                        // name and with it the selection.
                                        lShown = lrDialog.label->text();
                                        lSelected = lrDialog.label->selectedText();
                                        lrDialog.label->setText(zNewName);
                                        ClickButton(zrDialog, "okDlg");
                                    });
        PressKey(Qt::Key_F2);
        // Without this a key that opened nothing would look like a rename that did nothing.
        EXPECT_TRUE(lpAnswer->WasAnswered());
        EXPECT_EQ(lShown, zName);
        return lSelected;
    }
};

TEST_F(WindowTest, EveryCommandHasItsKeysAndItsMenu)
{
    for (const sCommandKeys& lrCommand : COMMAND_KEYS)
    {
        SCOPED_TRACE(lrCommand.mpAction);
        QAction& lrAction = Action(lrCommand.mpAction);
        EXPECT_EQ(lrAction.shortcuts(), lrCommand.mKeys);
        EXPECT_TRUE(lrAction.text().contains('&')) << lrAction.text().toStdString();
        EXPECT_FALSE(lrAction.toolTip().isEmpty());
        // The menu is looked up by name, then checked from both sides: it holds the action, and
        // the menu bar holds the menu. A menu that exists but was never put in the bar would pass
        // the first check alone.
        const auto* lpMenu = mpController->findChild<QMenu*>(lrCommand.mpMenu);
        ASSERT_NE(lpMenu, nullptr);
        EXPECT_TRUE(lpMenu->actions().contains(&lrAction));
        EXPECT_TRUE(mpController->menuBar()->actions().contains(lpMenu->menuAction()));
    }
    // The main window's own controls, not those of the dialogs it owns.
    for (QWidget* lpControl : mpController->findChildren<QWidget*>())
        if (lpControl->window() == mpController.get() &&
            (lpControl->inherits("QAbstractButton") || lpControl->inherits("QAbstractSlider") ||
             lpControl->inherits("QAbstractItemView")))
        {
            SCOPED_TRACE(lpControl->objectName().toStdString());
            // Parts that Qt builds inside a control, such as a table's headers and its corner
            // button, have no name or one with this prefix. They are not ours to describe.
            if (lpControl->objectName().isEmpty() || lpControl->objectName().startsWith("qt_"))
                continue;
            EXPECT_FALSE(lpControl->toolTip().isEmpty());
            EXPECT_FALSE(lpControl->accessibleName().isEmpty());
        }
}

TEST_F(WindowTest, EveryButtonAndMenuHasAMnemonicOfItsOwn)
{
    // Both states are looked at because the texts change with the connection. Disconnected comes
    // first, as that is how SetUp leaves the window.
    for (const bool lConnect : {false, true})
    {
        SCOPED_TRACE(lConnect ? "connected" : "disconnected");
        if (lConnect)
        {
            ASSERT_TRUE(Connect());
        }
        // The count is checked first: a control that lost its letter would otherwise go unseen,
        // since the remaining letters could still all differ.
        const QStringList lLetters = MnemonicLetters(*mpController);
        // Seven buttons, the opacity label and five menus.
        EXPECT_EQ(lLetters.size(), 13) << lLetters.join(" ").toStdString();
        // The set drops duplicates, so two controls sharing a letter give 12 against 13.
        EXPECT_EQ(QSet<QString>(lLetters.begin(), lLetters.end()).size(), lLetters.size())
            << lLetters.join(" ").toStdString();
    }
}

// A letter pressed in an open menu picks its entry at once only when no other entry has it.
TEST_F(WindowTest, EveryMenuHasAMnemonicOfItsOwnForEachEntry)
{
    // The five menus of the bar and the one of the table's rows.
    for (const char* lpMenuName :
         {"mpFileMenu", "mpEditMenu", "mpViewMenu", "mpDeviceMenu", "mpHelpMenu", "mpRowsMenu"})
    {
        SCOPED_TRACE(lpMenuName);
        const auto* lpMenu = mpController->findChild<QMenu*>(lpMenuName);
        ASSERT_NE(lpMenu, nullptr);
        QStringList lLetters;
        // Separators have no text and so no letter; they are passed over.
        for (const QAction* lpAction : lpMenu->actions())
            if (!lpAction->isSeparator())
                lLetters << QKeySequence::mnemonic(lpAction->text()).toString();
        // An entry without '&' gives an empty string. One such entry would still be unique in the
        // set below, so it needs a check of its own.
        EXPECT_FALSE(lLetters.contains(QString())) << lLetters.join(" ").toStdString();
        EXPECT_EQ(QSet<QString>(lLetters.begin(), lLetters.end()).size(), lLetters.size())
            << lLetters.join(" ").toStdString();
    }
}

// Tab leaves the table for the next control, as everywhere else, and the row stays.
TEST_F(WindowTest, TabLeavesTheTable)
{
    ASSERT_TRUE(Connect());
    SelectRows({"README"});
    // A QTableView by default takes Tab for itself and moves from cell to cell, so the focus would
    // stay in the table unless the window turns that off.
    PressKey(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), &Table());
    EXPECT_EQ(SelectedNames(), QStringList{"README"});
}

// The first Tab in the window lands on the table and the next ones go through the buttons
// that may be pressed; the opacity slider is never one of the stops, shown or not, and its
// label's key reaches it. It is not shown here: no window system without a display shows a
// window's opacity.
TEST_F(WindowTest, TabStartsAtTheTableAndPassesTheOpacitySliderBy)
{
    auto* lpSlider = mpController->findChild<QSlider*>("transparency");
    ASSERT_NE(lpSlider, nullptr);
    EXPECT_FALSE(lpSlider->isVisible());
    EXPECT_FALSE(mpController->findChild<QLabel*>("transparencyLabel")->isVisible());
    ASSERT_TRUE(Connect());
    SelectRows({"README"});

    // Presses Tab nine times from a window without focus and gives the name of the control reached
    // each time, or an empty string where nothing has the focus. It is run twice, with the slider
    // hidden and shown, and must give the same list.
    const auto lTabStops = [this]
    {
        QStringList lNames;
        // QApplication::focusWidget() is null while no window of the program is active, which
        // would make each stop look empty.
        EXPECT_TRUE(QTest::qWaitForWindowActive(mpController.get()));
        // Takes away the focus that SelectRows or the previous run left, so that the next Tab is
        // again the first one in the window.
        if (QApplication::focusWidget() != nullptr)
            QApplication::focusWidget()->clearFocus();
        // Seven stops and two more, which show that the round closes and starts again at the
        // table.
        for (int lTurn = 0; lTurn < 9; ++lTurn)
        {
            QWidget* lpTarget = QApplication::focusWidget();
            // With nothing focused yet the key goes to the window itself.
            QTest::keyClick(lpTarget != nullptr ? lpTarget : mpController.get(), Qt::Key_Tab);
            lNames << (QApplication::focusWidget() != nullptr
                           ? QApplication::focusWidget()->objectName()
                           : QString());
        }
        return lNames;
    };
    // The selected README is what makes Delete and Download stops. mpBackButton is missing because
    // there is nowhere to go back to from the root, and a disabled button takes no focus.
    const QStringList lStops = {"tableView",      "mpConnectButton", "mpCreateFolderButton",
                                "mpDeleteButton", "mpUploadButton",  "mpDownloadButton",
                                "mpImportButton", "tableView",       "mpConnectButton"};
    EXPECT_EQ(lTabStops(), lStops);
    // Shown as it is while a compositing manager runs.
    lpSlider->setVisible(true);
    mpController->findChild<QLabel*>("transparencyLabel")->setVisible(true);
    EXPECT_EQ(lTabStops(), lStops);
    // The ninth Tab left the focus on mpConnectButton, so the slider can get it only through the
    // label's letter. This comes after the label is shown, as a hidden label's key does not act.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), lpSlider);
}

TEST_F(WindowTest, ActionsFollowTheConnectionTheSelectionAndTheRights)
{
    // Enabled in each case below, connected or not; added to the expected set so that the table
    // lists only what varies.
    const std::set<std::string> ALWAYS = {
        "mpConnectAction",      "mpQuitAction",           "mpHelpAction",         "mpAboutAction",
        "mpFoldersFirstAction", "mpRemoveImportedAction", "mpChooseLibraryAction"};
    // The import is of the whole device, or of the folders selected: it needs a connection only.
    const std::set<std::string> CONNECTED = {"mpImportAction", "mpImportAgainAction"};
    struct sCase
    {
        const char* mpName;
        // "-" stands for no connection, an empty string for the root; anything else is a path
        // below the root.
        std::string mFolder;
        QStringList mSelect;
        // Only what comes on top of ALWAYS and, with a connection, CONNECTED. For one file in the
        // root that is 7 + 7 + 2 = 16 of the 17 commands: the one left out is mpBackAction.
        std::set<std::string> mEnabled;
    };
    const sCase lCases[] = {
        {"disconnected", "-", {}, {}},
        {"root, nothing selected",
         "",
         {},
         {"mpUploadAction", "mpNewFolderAction", "mpSelectAllAction", "mpRefreshAction"}},
        {"root, one file",
         "",
         {"README"},
         {"mpUploadAction", "mpDownloadAction", "mpNewFolderAction", "mpRenameAction",
          "mpDeleteAction", "mpSelectAllAction", "mpRefreshAction"}},
        {"root, one folder",
         "",
         {"Music"},
         {"mpUploadAction", "mpDownloadAction", "mpNewFolderAction", "mpRenameAction",
          "mpDeleteAction", "mpSelectAllAction", "mpRefreshAction"}},
        // Rename is for one entry at a time.
        {"root, several",
         "",
         {"README", "Music", "a.wav"},
         {"mpUploadAction", "mpDownloadAction", "mpNewFolderAction", "mpDeleteAction",
          "mpSelectAllAction", "mpRefreshAction"}},
        // Rights "--r": nothing goes in, so no file gets a new name there.
        {"read-only folder, one file",
         "Locked",
         {"old.wav"},
         {"mpDownloadAction", "mpNewFolderAction", "mpDeleteAction", "mpSelectAllAction",
          "mpBackAction", "mpRefreshAction"}},
        // Nothing created or deleted in Fixed: its entries keep their names.
        {"fixed folder, one file",
         "Fixed",
         {"keep.txt"},
         {"mpUploadAction", "mpDownloadAction", "mpSelectAllAction", "mpBackAction",
          "mpRefreshAction"}},
        {"empty folder",
         "Music/Live",
         {},
         {"mpUploadAction", "mpNewFolderAction", "mpBackAction", "mpRefreshAction"}},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mpName);
        if (lrCase.mFolder == "-")
            mpController->DisconnectDevice();
        else
        {
            // The first connected case connects and the later ones reuse that connection, moving
            // only between folders.
            if (!mpController->IsConnected())
            {
                ASSERT_TRUE(Connect());
            }
            mpController->SetCurrentDirectory(lrCase.mFolder);
            SelectRows(lrCase.mSelect);
        }
        // The whole set is compared, so a command that is enabled when it should not be fails the
        // case just as a missing one does.
        std::set<std::string> lExpected = lrCase.mEnabled;
        lExpected.insert(ALWAYS.begin(), ALWAYS.end());
        if (lrCase.mFolder != "-")
            lExpected.insert(CONNECTED.begin(), CONNECTED.end());
        EXPECT_EQ(EnabledActions(), lExpected);
        // A button has to follow its action in both directions; otherwise a click could do what
        // the menu forbids.
        for (const auto& [lpButton, lpAction] : BUTTON_ACTIONS)
            EXPECT_EQ(Button(lpButton).isEnabled(), Action(lpAction).isEnabled()) << lpButton;
        // One action serves both ways, and its text tells which one it would do now.
        EXPECT_EQ(Action("mpConnectAction").text(),
                  mpController->IsConnected() ? "Dis&connect" : "&Connect...");
    }
}

TEST_F(WindowTest, KeysReachTheirCommands)
{
    ASSERT_TRUE(Connect());
    SelectRows({"Voice"});
    // Return on a selected folder opens it, as a double click does.
    PressKey(Qt::Key_Return);
    ASSERT_EQ(FolderText(), "/Voice");
    PressKey(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(FolderText(), "/");

    PressKey(Qt::Key_A, Qt::ControlModifier);
    // All seven entries of ROOT_ON_DISK, files and folders alike.
    EXPECT_EQ(SelectedNames().size(), 7);

    SelectRows({"README"});
    QString lQuestion;
    // The question is kept and then answered with Cancel, so README must survive; the comparison
    // with the disk at the end of the test covers it.
    auto lpDelete = AnswerModal("MessageBox",
                                [&](QWidget& zrBox)
                                {
                                    lQuestion = static_cast<QMessageBox&>(zrBox).informativeText();
                                    ClickButtonWithText(zrBox, "Cancel");
                                });
    PressKey(Qt::Key_Delete);
    EXPECT_TRUE(lpDelete->WasAnswered());
    // The name stands in quotes on a line of its own, with an empty line before the rest of the
    // question.
    EXPECT_TRUE(lQuestion.startsWith("'README'\n\n")) << lQuestion.toStdString();
    // The offscreen platform gives the keyboard back to no window once the box has gone.
    mpController->activateWindow();

    auto lpNewFolder = AnswerModal("CreateFolder", ClickingButton("cancelDlg"));
    PressKey(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(lpNewFolder->WasAnswered());
    // Neither the cancelled delete nor the cancelled new folder may have left a trace.
    EXPECT_EQ(OnDisk(), ROOT_ON_DISK);
}

TEST_F(WindowTest, TheRowsMenuOffersTheWindowsOwnActions)
{
    ASSERT_TRUE(Connect());
    // Starts with nothing selected, so that README being selected later can only come from the
    // right-click.
    Table().clearSelection();
    // The rectangle is in the viewport's coordinates, which is why the events below go to the
    // viewport and not to the table.
    const QRect lCell = Table().visualRect(Table().model()->index(RowOf("README"), COLUMN_NAME));
    // As the window system sends a right-click: the press selects, then the menu is asked for.
    QTest::mousePress(Table().viewport(), Qt::RightButton, Qt::NoModifier, lCell.center());
    QTest::mouseRelease(Table().viewport(), Qt::RightButton, Qt::NoModifier, lCell.center());
    QContextMenuEvent lRequest(QContextMenuEvent::Mouse, lCell.center(),
                               Table().viewport()->mapToGlobal(lCell.center()));
    QApplication::sendEvent(Table().viewport(), &lRequest);

    auto* lpMenu = mpController->findChild<QMenu*>("mpRowsMenu");
    ASSERT_NE(lpMenu, nullptr);
    // Waits for up to 5 s instead of demanding that the menu is up as soon as the event has been
    // handled.
    EXPECT_TRUE(QTest::qWaitFor([lpMenu] { return lpMenu->isVisible(); }, 5000));
    EXPECT_EQ(SelectedNames(), QStringList{"README"});
    for (const char* lpName : {"mpDownloadAction", "mpRenameAction", "mpDeleteAction",
                               "mpNewFolderAction", "mpUploadAction", "mpRefreshAction"})
    {
        // Compared by address: the menu must hold the very actions of the window, not copies with
        // the same text, so that their enabled state and effect cannot drift apart.
        EXPECT_TRUE(lpMenu->actions().contains(&Action(lpName))) << lpName;
        EXPECT_TRUE(Action(lpName).isEnabled()) << lpName;
    }
    // An open popup keeps the mouse and the keyboard to itself, so it is closed before the test
    // ends.
    lpMenu->close();
}

TEST_F(WindowTest, RenameGivesTheEntryTheNameAnUploadOrANewFolderWouldGetAndSelectsIt)
{
    struct sCase
    {
        // The folder that is open during the rename; empty for the root.
        std::string mFolder;
        QString mOld;
        // What the field selects of the old name: typing replaces that part.
        QString mSelected;
        QString mTyped;
        // The name expected on disk and in the listing. "Readme for the whole rec" and "Morceau
        // tres long a reno" are 24 characters before their extension; "Voice.memos of the last "
        // is 24 in all, its final space included.
        std::string mMade;
    };
    // The cases share one device and each leaves its new name behind, so each has to start from an
    // entry that no earlier case has renamed.
    const sCase lCases[] = {
        {"", "README", "README", QString::fromUtf8("Lisez-moi \u00e9t\u00e9"), "Lisez-moi ete"},
        // A file's base name is cut to 24 characters after the transliteration, as an
        // upload's is; its extension stays whole.
        {"", "a.wav", "a", "Readme for the whole recording day.txt",
         "Readme for the whole rec.txt"},
        {"", "b.aif", "b", QString::fromUtf8("Morceau tr\u00e8s long \u00e0 renommer.aif"),
         "Morceau tres long a reno.aif"},
        // A folder's name is cut whole, as a new folder's: a dot in it starts no extension.
        {"", "Voice", "Voice", "Voice.memos of the last winter", "Voice.memos of the last "},
        // Only the letter case changes: the entry itself does not count as taken.
        {"Music", "song.wav", "song", "SONG.wav", "SONG.wav"},
        {"Music", "Live", "Live", "Live.2019", "Live.2019"},
    };
    ASSERT_TRUE(Connect());
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mMade);
        mpController->SetCurrentDirectory(lrCase.mFolder);
        const tNames lBefore = OnDisk(lrCase.mFolder);

        EXPECT_EQ(RenameWithKey(lrCase.mOld, lrCase.mTyped), lrCase.mSelected);

        tNames lExpected;
        // Only the renamed entry may differ. The list is sorted again afterwards, because the new
        // name can belong elsewhere: "Lisez-moi ete" goes before "Locked", where README stood
        // after "Music".
        for (const std::string& lName : lBefore)
            lExpected.push_back(lName == lrCase.mOld.toStdString() ? lrCase.mMade : lName);
        std::sort(lExpected.begin(), lExpected.end());
        EXPECT_EQ(OnDisk(lrCase.mFolder), lExpected);
        // Letter case counts here: after "song.wav" has become "SONG.wav" the old spelling must no
        // longer be found.
        EXPECT_EQ(RowOf(lrCase.mOld), -1);
        EXPECT_EQ(SelectedNames(), QStringList{QString::fromStdString(lrCase.mMade)});
    }
}

// The small dialogs open at the size they need and keep it: the window system is told of no
// way to make them bigger, nor to minimise or maximise them.
TEST_F(WindowTest, SmallDialogsKeepTheirSize)
{
    struct sCase
    {
        Qt::Key mKey;
        Qt::KeyboardModifiers mModifiers;
        const char* mpDialog;
        // Each answer cancels, so README is still there for the next case and the disk is
        // unchanged at the end.
        std::function<void(QWidget&)> mAnswer;
    };
    const sCase lCases[] = {
        {Qt::Key_F2, Qt::NoModifier, "CreateFolder", ClickingButton("cancelDlg")},
        {Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, "CreateFolder",
         ClickingButton("cancelDlg")},
        {Qt::Key_Delete, Qt::NoModifier, "MessageBox", ClickingButtonWithText("Cancel")},
    };
    ASSERT_TRUE(Connect());
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mpDialog);
        // Rename and Delete need a selected entry, or their keys would open no dialog.
        SelectRows({"README"});
        QSize lMinimum, lMaximum;
        Qt::WindowFlags lFlags;
        auto lpAnswer = AnswerModal(lrCase.mpDialog,
                                    [&](QWidget& zrDialog)
                                    {
                                        // The sizes are taken while the dialog is up, from its
                                        // QWindow: that is what the window system gets to know,
                                        // whatever the widget itself says. Before a widget is
                                        // first shown it may have no such handle.
                                        ASSERT_NE(zrDialog.windowHandle(), nullptr);
                                        lMinimum = zrDialog.windowHandle()->minimumSize();
                                        lMaximum = zrDialog.windowHandle()->maximumSize();
                                        lFlags = zrDialog.windowHandle()->flags();
                                        lrCase.mAnswer(zrDialog);
                                    });
        PressKey(lrCase.mKey, lrCase.mModifiers);
        ASSERT_TRUE(lpAnswer->WasAnswered());
        // Equal limits are how a window system learns that a window cannot be resized.
        EXPECT_EQ(lMinimum, lMaximum);
        // testAnyFlags is true if either of the two buttons is asked for, so this rules out both.
        EXPECT_FALSE(lFlags.testAnyFlags(Qt::WindowMinMaxButtonsHint));
        // The mask leaves only the type of the window, without the hints, which may differ between
        // the dialogs.
        EXPECT_EQ(lFlags & Qt::WindowType_Mask, Qt::Dialog);
        // Closing a dialog gives the keyboard to no window on the offscreen platform, and the next
        // case begins with a key.
        mpController->activateWindow();
    }
    EXPECT_EQ(OnDisk(), ROOT_ON_DISK);
}

TEST_F(WindowTest, RenameRefusesTakenAndUnsendableNamesWithAText)
{
    struct sCase
    {
        std::string mFolder;
        QString mOld;
        QString mTyped;
        QString mTitle;
        QString mText;
    };
    // The first two are taken although the letter case differs: "music" meets the folder Music,
    // "LIVE" meets Live. The text shows the name as typed, with the folder in front when it is not
    // the root. The last three are refused for what the name itself holds.
    const sCase lCases[] = {
        {"", "README", "music", "File already exists",
         "A file or folder called 'music' already exists.  Please try another name."},
        {"Music", "song.wav", "LIVE", "File already exists",
         "A file or folder called 'Music/LIVE' already exists.  Please try another name."},
        {"", "README", "say \"hi\"", "Rename Failed",
         "say \"hi\" - name holds '\"', which cannot be sent to the device"},
        {"", "README", "..", "Rename Failed", ".. - is not a valid folder name"},
        {"", "README", "a/b", "Rename Failed", "a/b - a folder name cannot hold '/'"},
    };
    ASSERT_TRUE(Connect());
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mTyped.toStdString());
        mpController->SetCurrentDirectory(lrCase.mFolder);
        const tNames lBefore = OnDisk(lrCase.mFolder);
        sBoxSeen lSeen;
        // Prepared before the rename, because the refusal comes up while RenameWithKey is still
        // waiting for its key press to return.
        auto lpBox = AnswerModal("MessageBox", Recording(lSeen));

        RenameWithKey(lrCase.mOld, lrCase.mTyped);

        EXPECT_TRUE(lpBox->WasAnswered());
        EXPECT_EQ(lSeen.mText, lrCase.mTitle);
        EXPECT_EQ(lSeen.mInformative, lrCase.mText);
        // A refused name must change nothing: the folder is as before and the row still has its
        // old name.
        EXPECT_EQ(OnDisk(lrCase.mFolder), lBefore);
        EXPECT_GE(RowOf(lrCase.mOld), 0);
    }
}

TEST_F(WindowTest, ARenameTheDeviceRefusesIsNotTakenForDone)
{
    ASSERT_TRUE(Connect());
    mpController->SetCurrentDirectory("Locked");
    SelectRows({"old.wav"});
    // The key would do nothing here, as the action is disabled by the folder's rights. This is why
    // the test calls OnRenameButton() itself further down.
    ASSERT_FALSE(Action("mpRenameAction").isEnabled());
    // Asked anyway: the device keeps the name, and the listing says so.
    sBoxSeen lSeen;
    // Two windows follow each other within one call, the name dialog and then the box. Both
    // answers wait from the start and are told apart by the window's name, so the order in which
    // they are set up does not matter.
    auto lpBox = AnswerModal("MessageBox", Recording(lSeen));
    auto lpName =
        AnswerModal("CreateFolder",
                    [](QWidget& zrDialog)
                    {
                        static_cast<CreateFolderController&>(zrDialog).label->setText("new.wav");
                        ClickButton(zrDialog, "okDlg");
                    });
    mpController->OnRenameButton();

    EXPECT_TRUE(lpName->WasAnswered());
    EXPECT_TRUE(lpBox->WasAnswered());
    EXPECT_EQ(lSeen.mText, "Rename Failed");
    // The name itself is a good one, so the text speaks of the device and gives both the old and
    // the new name.
    EXPECT_EQ(lSeen.mInformative, "The device did not rename 'old.wav' to 'new.wav'.");
    EXPECT_EQ(OnDisk("Locked"), tNames{"old.wav"});
    // The row must not show the new name either: the listing has to agree with the disk, not with
    // what was asked for.
    EXPECT_EQ(RowNames(), QStringList{"old.wav"});
}

TEST_F(WindowTest, RefreshShowsWhatChangedAndKeepsTheSelectionByName)
{
    ASSERT_TRUE(Connect());
    SelectRows({"Music", "README", "b.aif"});
    // Both changes are made directly on disk, behind the window's back, so the listing can learn
    // of them only by asking the device again.
    WriteTestFile(mRoot + "/new.wav", "new");
    ASSERT_EQ(std::remove((mRoot + "/b.aif").c_str()), 0);

    PressKey(Qt::Key_F5);

    EXPECT_GE(RowOf("new.wav"), 0);
    EXPECT_EQ(RowOf("b.aif"), -1);
    // Of the three selected names b.aif is gone and the other two stay selected, although new.wav
    // has joined the listing.
    EXPECT_EQ(SelectedNames(), (QStringList{"Music", "README"}));
    // Two entries are still selected, which is too many for Rename and enough for Delete: the
    // actions follow the selection that was restored.
    EXPECT_TRUE(Action("mpRenameAction").isEnabled() == false);
    EXPECT_TRUE(Action("mpDeleteAction").isEnabled());
}

TEST_F(WindowTest, TheWindowComesBackAsItWasLeft)
{
    mpController->resize(700, 430);
    QHeaderView* lpHeader = Table().horizontalHeader();
    lpHeader->resizeSection(COLUMN_TYPE, 150);
    lpHeader->setSortIndicator(COLUMN_DATE_MODIFIED, Qt::DescendingOrder);
    // Ends the run without ending the process; what the next window is to find must be stored by
    // the time this returns.
    mpController->applicationShouldTerminate();

    // A second window beside the first, as the next start of the program would make it.
    Controller lNext;
    EXPECT_EQ(lNext.size(), QSize(700, 430));
    const QHeaderView* lpNextHeader = lNext.findChild<QTableView*>("tableView")->horizontalHeader();
    EXPECT_EQ(lpNextHeader->sectionSize(COLUMN_TYPE), 150);
    EXPECT_EQ(lpNextHeader->sortIndicatorSection(), COLUMN_DATE_MODIFIED);
    EXPECT_EQ(lpNextHeader->sortIndicatorOrder(), Qt::DescendingOrder);
    // The settings file holds only its own fields.
    const std::string lSettings = ReadTestFile(cSettings::Get().mFilePath);
    // The size and the columns come back although they are not in this file, so they are kept
    // apart from the settings.
    EXPECT_EQ(lSettings.find("Geometry"), std::string::npos) << lSettings;
    EXPECT_EQ(lSettings.find("Columns"), std::string::npos) << lSettings;
    EXPECT_NE(lSettings.find("<Settings ConnectionAuto="), std::string::npos) << lSettings;
}

TEST_F(WindowTest, HelpOpensInAWindowOfItsOwnWhenNoBrowserTakesIt)
{
    // A handler without the method it names takes nothing: as a desktop without a browser.
    QObject lNoBrowser;
    // While this is set, QDesktopServices hands file addresses to the object instead of to the
    // desktop.
    QDesktopServices::setUrlHandler("file", &lNoBrowser, "NoSuchMethod");
    PressKey(Qt::Key_F1);
    // Asked twice, it is still one window.
    Action("mpHelpAction").trigger();
    // The handler is registered for the whole process, and would otherwise still be there for
    // later tests when lNoBrowser is gone.
    QDesktopServices::unsetUrlHandler("file");
    // The second request has to bring back the window that the first one made.
    EXPECT_EQ(mpController->findChildren<QDialog*>("HelpWindow").size(), 1);

    QWidget* lpHelp = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            for (QWidget* lpWindow : QApplication::topLevelWidgets())
                if (lpWindow->objectName() == "HelpWindow" && lpWindow->isVisible())
                    lpHelp = lpWindow;
            return lpHelp != nullptr;
        },
        5000));
    ASSERT_NE(lpHelp, nullptr);
    const QString lText = lpHelp->findChild<QTextBrowser*>("mpHelpText")->toPlainText();
    // What a user whose connection fails has to find in the page: each of these must occur in its
    // plain text.
    for (const char* lpTopic : {"firewall-cmd", "ufw", "ip -4 addr", "VPN", "10245"})
        EXPECT_TRUE(lText.contains(lpTopic)) << lpTopic;
    lpHelp->close();
}

// The desktop has an opener, but it finds no browser for the page ("no method available"):
// Help still shows the page, in our own window.
TEST_F(WindowTest, HelpOpensInItsOwnWindowWhenTheOpenerFindsNoBrowser)
{
    // Stands in for the desktop's opener from before the key press until the test ends, and
    // records what it was asked to open.
    cFakeOpener lOpener(3);
    PressKey(Qt::Key_F1);
    QDialog* lpHelp = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            // Looked up anew on each turn, since the window may be made only after the opener has
            // reported its failure.
            lpHelp = mpController->findChild<QDialog*>("HelpWindow");
            return lpHelp != nullptr && lpHelp->isVisible();
        },
        5000));
    ASSERT_NE(lpHelp, nullptr);
    // The opener was tried, and only once: our own window is what comes after it, not in place of
    // it.
    ASSERT_EQ(lOpener.GetOpened().size(), 1u);
    // rfind with position 0 looks at the start alone, so this asks for a prefix: the page is a
    // local file.
    EXPECT_TRUE(lOpener.GetOpened().front().rfind("file:///", 0) == 0);
    EXPECT_TRUE(
        lpHelp->findChild<QTextBrowser*>("mpHelpText")->toPlainText().startsWith("Quillbox Help"));
    lpHelp->close();
}

TEST_F(WindowTest, AConnectThatFailsNamesTheAddressAndPort)
{
    // Listening on port 0 makes the system choose a free port. Once the server is closed nothing
    // listens there, so a connect is refused at once instead of running into a time limit.
    QTcpServer lServer;
    ASSERT_TRUE(lServer.listen(QHostAddress::LocalHost, 0));
    // Taken before close(), after which serverPort() gives 0.
    const uint16_t lClosedPort = lServer.serverPort();
    lServer.close();
    mpController->mIPAddressStr = "127.0.0.1";
    mpController->mPortNumber = lClosedPort;

    EXPECT_FALSE(mpController->ConnectDevice());

    const QString lExpectedStart =
        QString("Could not connect to 127.0.0.1, port %1. ").arg(lClosedPort);
    EXPECT_TRUE(StatusText().startsWith(lExpectedStart)) << StatusText().toStdString();
    // The reason follows the address and port; only this word of it is checked, in either letter
    // case.
    EXPECT_TRUE(StatusText().contains("refused", Qt::CaseInsensitive));
}

TEST_F(WindowTest, ADeepFolderIsShortenedInTheFolderLine)
{
    // Two levels of 100 characters make a path of 1 + 100 + 1 + 100 = 202, too long for the folder
    // line.
    const std::string lLong(100, 'x');
    mkdir((mRoot + "/" + lLong).c_str(), 0755);
    mkdir((mRoot + "/" + lLong + "/" + lLong).c_str(), 0755);
    ASSERT_TRUE(Connect());
    mpController->SetCurrentDirectory(lLong + "/" + lLong);

    const QString lFull = QString::fromStdString("/" + lLong + "/" + lLong);
    EXPECT_LT(FolderText().size(), lFull.size());
    // Both ends stay readable, so what is left out lies in the middle.
    EXPECT_TRUE(FolderText().startsWith("/xxx"));
    EXPECT_TRUE(FolderText().endsWith("xxx"));
    // The tooltip still gives the whole path, so nothing is lost by the shortening.
    EXPECT_EQ(mpController->findChild<QLabel*>("mpDirectoryText")->toolTip(), lFull);
}
} // namespace
