// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SelectController.h"
#include "ModalHelper.h"
#include "discovery/Discover.h"
#include "settings/Settings.h"
#include "support/CaseNames.h"
#include "support/FakeOpener.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"
#include "toolkit/ModalSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QUdpSocket>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The dialog run the way the connection code runs it: Init, GetWindow, a modal session.
class SelectControllerTest : public testing::Test
{
  protected:
    // The settings are one object shared by the tests of this program, so what an earlier test
    // remembered is cleared here. Tests that need other values set them before Open. If discovery
    // cannot be created, the fatal check keeps the test body from running.
    void SetUp() override
    {
        cSettings& lrSettings = cSettings::Get();
        lrSettings.mConnectionAuto = true;
        lrSettings.mRecentDeviceName.clear();
        lrSettings.mRecentDeviceIP.clear();
        mpDiscover = Discover::initWithType(DISCOVER_TYPE_DESKTOP, 10241);
        ASSERT_TRUE(mpDiscover);
    }

    // The session was begun on the dialog's window, so it goes first. Discovery stays, and with it
    // the devices found so far, which lets a test call this itself and open a second dialog on the
    // same list. Running it again at the end of the test does no harm, as resetting an empty
    // pointer does nothing.
    void TearDown() override
    {
        mpSession.reset();
        mpSelect.reset();
    }

    // Discovery hears a device's announcement.
    void Announce(const std::string& zName, const std::string& zHost, int zPort = 10240)
    {
        const std::string lPayload = zName + ":FileServer:" + std::to_string(zPort) + ";";
        mpDiscover->onUdpSocketDidReceiveData(mSocket, QByteArray::fromStdString(lPayload), 0,
                                              zHost, 10245);
    }

    // Settings and announcements meant to shape the opening state must be in place before this
    // call, since the dialog picks its mode and preselected row from them as it opens.
    SelectController& Open()
    {
        mpSelect = std::make_unique<SelectController>();
        mpSelect->Init(mpDiscover.get());
        QDialog& lrWindow = mpSelect->GetWindow();
        mpSession = std::make_unique<cModalSession>(lrWindow);
        // Focus checks and key presses in the tests depend on the window being active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&lrWindow));
        return *mpSelect;
    }

    // Valid only between Open and TearDown; outside that span there is no dialog to refer to.
    QWidget& Window() { return *mpSelect; }
    // zIndex counts from 1 to 4 like the field names, so Field(3) is lFields[2], ipTextField3.
    QLineEdit& Field(int zIndex)
    {
        QLineEdit* const lFields[] = {mpSelect->ipTextField1, mpSelect->ipTextField2,
                                      mpSelect->ipTextField3, mpSelect->ipTextField4};
        return *lFields[zIndex - 1];
    }
    std::vector<std::string> FieldTexts()
    {
        std::vector<std::string> lTexts;
        for (int i = 1; i <= 4; ++i)
            lTexts.push_back(Field(i).text().toStdString());
        return lTexts;
    }
    // Asks the window, not the application, for its focus widget, so a nested message box that has
    // just closed does not matter. Gives "" when no child has the focus.
    QString FocusName()
    {
        return Window().focusWidget() ? Window().focusWidget()->objectName() : "";
    }
    // Reads the model the view is showing, so rows hidden by the filter are missing and row
    // numbers agree with SelectedRow.
    std::vector<std::string> TableColumn(int zColumn)
    {
        std::vector<std::string> lTexts;
        QAbstractItemModel* lpModel = mpSelect->tableView->model();
        for (int lRow = 0; lRow < lpModel->rowCount(); ++lRow)
            lTexts.push_back(lpModel->index(lRow, zColumn).data().toString().toStdString());
        return lTexts;
    }
    std::vector<std::string> TableNames() { return TableColumn(0); }
    // Gives an empty string both when the label is hidden and when it does not exist.
    QString PlaceholderText()
    {
        const QLabel* lpPlaceholder = Window().findChild<QLabel*>("mpPlaceholder");
        return lpPlaceholder != nullptr && lpPlaceholder->isVisible() ? lpPlaceholder->text()
                                                                      : QString();
    }
    // The old text is cleared first, so zText becomes the whole filter instead of being added to
    // what an earlier call typed.
    void SetFilter(const QString& zText)
    {
        mpSelect->mpFilterField->clear();
        TypeInto(Window(), "mpFilterField", zText);
    }
    std::vector<std::string> TableAddresses() { return TableColumn(1); }
    // Gives -1 when no row is selected and also when several are, so a result of 0 or more means
    // exactly one row.
    int SelectedRow()
    {
        const QModelIndexList lRows = mpSelect->tableView->selectionModel()->selectedRows();
        return lRows.size() == 1 ? lRows.first().row() : -1;
    }
    // More than a getter: each call also checks that the two choices exclude each other, that the
    // address fields are enabled only in address mode, and that the table and Refresh are enabled
    // only in list mode.
    bool IsAddressMode()
    {
        const bool lAddressMode = mpSelect->mpEnterIP->isChecked();
        EXPECT_NE(mpSelect->mpUseFoundDevice->isChecked(), lAddressMode);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(Field(i).isEnabled(), lAddressMode);
        EXPECT_NE(mpSelect->tableView->isEnabled(), lAddressMode);
        EXPECT_NE(mpSelect->mpRefreshButton->isEnabled(), lAddressMode);
        return lAddressMode;
    }
    // A click on the round indicator of the choice, where a user clicks.
    void ClickChoice(QAbstractButton* zpChoice)
    {
        // A fatal check leaves only this helper, not the calling test; the caller's next mode
        // check then fails too.
        ASSERT_TRUE(zpChoice->isEnabled());
        QStyleOptionButton lOption;
        lOption.initFrom(zpChoice);
        // Where the clickable part lies depends on the style, so the style is asked instead of
        // assuming a position.
        const QRect lIndicator =
            zpChoice->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &lOption, zpChoice);
        QTest::mouseClick(zpChoice, Qt::LeftButton, {}, lIndicator.center());
    }
    // The session goes on until the dialog has asked it to stop.
    bool IsStopped() { return mpSession->Run() == MODAL_STOPPED; }

    // Only handed to the receive handler as an argument; this fixture does not bind it.
    cUdpSocket mSocket{nullptr};
    // The declaration order matters. Members are destroyed in reverse, so the session goes first,
    // then the dialog, and discovery last; the dialog was given a plain pointer to discovery in
    // Init.
    std::unique_ptr<Discover> mpDiscover;
    std::unique_ptr<SelectController> mpSelect;
    std::unique_ptr<cModalSession> mpSession;
};

// mConnectionAuto false stands for a last choice made by typing. With no device to offer, the
// dialog follows it. Result 0 means that nothing has been decided yet.
TEST_F(SelectControllerTest, NothingFoundAfterATypedAddressOpensForTyping)
{
    cSettings::Get().mConnectionAuto = false;
    Open();
    EXPECT_TRUE(IsAddressMode());
    EXPECT_EQ(FocusName(), "ipTextField1");
    EXPECT_TRUE(TableNames().empty());
    EXPECT_EQ(mpSelect->GetResult(), 0);
}

// The setting alone does not force address mode: here no address is remembered and a device has
// been found, so the list opens. Each switch must also move the focus to the part that has become
// usable.
TEST_F(SelectControllerTest, FoundDevicesOpenTheListAndTheUserCanSwitch)
{
    cSettings::Get().mConnectionAuto = false;
    Announce("Phone", "192.168.1.5");
    Open();
    EXPECT_FALSE(IsAddressMode());
    EXPECT_EQ(FocusName(), "tableView");
    EXPECT_EQ(TableNames(), std::vector<std::string>{"Phone"});
    EXPECT_EQ(SelectedRow(), 0);

    ClickChoice(mpSelect->mpEnterIP);
    EXPECT_TRUE(IsAddressMode());
    EXPECT_EQ(FocusName(), "ipTextField1");
    ClickChoice(mpSelect->mpUseFoundDevice);
    EXPECT_FALSE(IsAddressMode());
    EXPECT_EQ(FocusName(), "tableView");
}

TEST_F(SelectControllerTest, OkOnAnEmptyListAsksAndYesSwitchesToTyping)
{
    Open();
    EXPECT_FALSE(IsAddressMode());
    // Set up before the click on OK, because that click returns only after the nested box has been
    // answered.
    auto lpAnswer =
        AnswerModal("MessageBox",
                    [](QWidget& zrBox)
                    {
                        auto& lrBox = static_cast<QMessageBox&>(zrBox);
                        EXPECT_EQ(lrBox.text(), "No devices were found");
                        EXPECT_EQ(lrBox.informativeText(),
                                  "Do you wish to try manually entering an IP address?");
                        ClickButtonWithText(zrBox, "Yes");
                    });
    ClickButton(Window(), "okDlg");
    EXPECT_TRUE(lpAnswer->WasAnswered());
    // Yes is no final answer: the result stays 0 and the session goes on, now in address mode.
    EXPECT_EQ(mpSelect->GetResult(), 0);
    EXPECT_FALSE(IsStopped());
    EXPECT_TRUE(IsAddressMode());
    EXPECT_EQ(FocusName(), "ipTextField1");
}

// Declining to type an address ends the dialog just as Cancel does, with result 2 and the settings
// untouched.
TEST_F(SelectControllerTest, OkOnAnEmptyListAndNoCancels)
{
    Open();
    auto lpAnswer =
        AnswerModal("MessageBox", [](QWidget& zrBox) { ClickButtonWithText(zrBox, "No"); });
    ClickButton(Window(), "okDlg");
    EXPECT_TRUE(lpAnswer->WasAnswered());
    EXPECT_EQ(mpSelect->GetResult(), 2);
    EXPECT_TRUE(IsStopped());
    EXPECT_EQ(cSettings::Get().mRecentDeviceIP, "");
    EXPECT_TRUE(cSettings::Get().mConnectionAuto);
}

// A remembered address and the four field texts expected right after opening.
struct sPresetCase
{
    const char* mRecentDeviceIP;
    std::vector<std::string> mFields;
};

// googletest finds this overload by the argument's type and uses it to print the parameter;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const sPresetCase& zrCase, std::ostream* zpOut)
{
    *zpOut << '"' << zrCase.mRecentDeviceIP << '"';
}

// A suite of its own, since TEST_P needs a fixture with a parameter and the cases below should run
// only for this test.
class SelectPresetTest : public SelectControllerTest,
                         public testing::WithParamInterface<sPresetCase>
{
};

TEST_P(SelectPresetTest, OnlyAFourPartAddressFillsTheFields)
{
    cSettings::Get().mRecentDeviceIP = GetParam().mRecentDeviceIP;
    Open();
    EXPECT_EQ(FieldTexts(), GetParam().mFields);
}

// What counts is the number of parts between the dots. "1..2.3" has four, one of them empty, and
// is filled in with a gap; "192.168.1" has three and "1.2.3.4.5" five, so the fields stay empty.
// The parts are not judged: "a" and "300" are shown as they are.
INSTANTIATE_TEST_SUITE_P(Cases, SelectPresetTest,
                         testing::Values(sPresetCase{"192.168.1.20", {"192", "168", "1", "20"}},
                                         sPresetCase{"192.168.1", {"", "", "", ""}},
                                         sPresetCase{"", {"", "", "", ""}},
                                         sPresetCase{"1.2.3.4.5", {"", "", "", ""}},
                                         sPresetCase{"1..2.3", {"1", "", "2", "3"}},
                                         sPresetCase{"a.b.c.300", {"a", "b", "c", "300"}}),
                         cCaseNameFrom<&sPresetCase::mRecentDeviceIP>());

// One input into one field: mShown is the text the field must end with, and mFocusAfter the object
// name of the widget that must then have the focus.
struct sEditCase
{
    int mField;
    const char* mInput;
    bool mPasted;
    const char* mShown;
    const char* mFocusAfter;
};

void PrintTo(const sEditCase& zrCase, std::ostream* zpOut)
{
    *zpOut << "field " << zrCase.mField << (zrCase.mPasted ? " pasted " : " typed ") << '"';
    // A backspace in the input would garble the printed case, so it is spelled out.
    for (const char* lpChar = zrCase.mInput; *lpChar != '\0'; ++lpChar)
        *zpOut << (*lpChar == '\b' ? std::string("<backspace>") : std::string(1, *lpChar));
    *zpOut << '"';
}

class SelectFieldEditTest : public SelectControllerTest,
                            public testing::WithParamInterface<sEditCase>
{
};

// Typed input arrives key by key, so the field may correct itself after each one; pasted input
// arrives in one piece through the clipboard and Ctrl+V. Both ways must end in the same kind of
// text.
TEST_P(SelectFieldEditTest, FieldShowsANumberFrom0To255)
{
    cSettings::Get().mConnectionAuto = false;
    Open();
    QLineEdit& lrField = Field(GetParam().mField);
    lrField.setFocus(Qt::OtherFocusReason);
    if (GetParam().mPasted)
    {
        QApplication::clipboard()->setText(GetParam().mInput);
        QTest::keyClick(&lrField, Qt::Key_V, Qt::ControlModifier);
    }
    else
    {
        QTest::keyClicks(&lrField, GetParam().mInput);
    }
    EXPECT_EQ(lrField.text().toStdString(), GetParam().mShown);
    EXPECT_EQ(FocusName(), GetParam().mFocusAfter);
}

// Too large becomes 255 and negative becomes 0, even for 99999999999, which exceeds a 32-bit
// integer. Deleting the last digit leaves "0", not an empty field. A dot at the end moves the
// focus on, from field 4 to OK. Pasted text with inner dots that is no whole address, such as
// "1.2.3", keeps only its first number, and the focus stays.
INSTANTIATE_TEST_SUITE_P(Cases, SelectFieldEditTest,
                         testing::Values(sEditCase{1, "300", false, "255", "ipTextField1"},
                                         sEditCase{1, "-4", true, "0", "ipTextField1"},
                                         sEditCase{2, "12a", false, "12", "ipTextField2"},
                                         sEditCase{2, "5\b", false, "0", "ipTextField2"},
                                         sEditCase{1, "10.", false, "10", "ipTextField2"},
                                         sEditCase{3, " 7.", true, "7", "ipTextField4"},
                                         sEditCase{4, "1.", false, "1", "okDlg"},
                                         sEditCase{1, "1.2.3", true, "1", "ipTextField1"},
                                         sEditCase{1, "1.2.3.4.5", true, "1", "ipTextField1"},
                                         sEditCase{1, "99999999999", true, "255", "ipTextField1"}),
                         cCaseNameFrom<&sEditCase::mInput>());

// The paste goes into mField; mFields is what all four must show afterwards, including those the
// paste did not touch.
struct sPasteCase
{
    int mField;
    const char* mKept; // the field's text, kept when the paste goes in behind it
    const char* mPasted;
    std::vector<std::string> mFields;
};

void PrintTo(const sPasteCase& zrCase, std::ostream* zpOut)
{
    *zpOut << "field " << zrCase.mField << " \"" << zrCase.mKept << "\" + \"" << zrCase.mPasted
           << '"';
}

class SelectPasteTest : public SelectControllerTest, public testing::WithParamInterface<sPasteCase>
{
};

// Wherever the user pastes a whole address, it lands in the four fields, each part held to
// 0...255 as if typed; the remembered address is replaced.
TEST_P(SelectPasteTest, WholeAddressFillsAllFourFields)
{
    cSettings::Get().mConnectionAuto = false;
    cSettings::Get().mRecentDeviceIP = "10.0.0.7";
    Open();
    QLineEdit& lrField = Field(GetParam().mField);
    lrField.setFocus(Qt::TabFocusReason);
    // With text to keep, the selection is dropped and the cursor put at the end, so the paste is
    // inserted behind that text. Otherwise the remembered part is left as focusing the field made
    // it.
    if (*GetParam().mKept != '\0')
    {
        TypeInto(Window(), lrField.objectName(), GetParam().mKept);
        lrField.deselect();
        lrField.end(false);
    }
    QApplication::clipboard()->setText(GetParam().mPasted);
    QTest::keyClick(&lrField, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FieldTexts(), GetParam().mFields);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectPasteTest,
    testing::Values(sPasteCase{1, "", "192.168.1.20", {"192", "168", "1", "20"}},
                    sPasteCase{3, "", "192.168.1.20", {"192", "168", "1", "20"}},
                    sPasteCase{4, "", " 192.168.1.20 ", {"192", "168", "1", "20"}},
                    sPasteCase{2, "19", "192.168.1.20", {"192", "168", "1", "20"}},
                    sPasteCase{1, "", "300.1.002.3", {"255", "1", "2", "3"}},
                    sPasteCase{1, "", "1.2.3", {"1", "0", "0", "7"}},
                    sPasteCase{1, "", "a.b.c.d", {"0", "0", "0", "7"}}),
    cCaseNameFrom<&sPasteCase::mPasted>());

// A remembered address is selected wherever the focus comes from, so what the user types
// replaces it ("1" must not become "1921", shown as 255).
TEST_F(SelectControllerTest, TypingReplacesTheRememberedAddress)
{
    cSettings::Get().mConnectionAuto = false;
    cSettings::Get().mRecentDeviceIP = "192.168.1.20";
    Open();
    ASSERT_EQ(FocusName(), "ipTextField1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_EQ(Field(1).text(), "1");
    // Only the first key replaces the old text; the second must be added to it, so the selection
    // may not come back after each change.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
    EXPECT_EQ(Field(1).text(), "10");

    // Focus by mouse is the harder case, as a click normally places the cursor and drops a
    // selection.
    QTest::mouseClick(&Field(3), Qt::LeftButton, {}, Field(3).rect().center());
    ASSERT_EQ(FocusName(), "ipTextField3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    EXPECT_EQ(Field(3).text(), "7");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);
    // Field 2 was not visited and keeps its 168; the 20 in field 4 was replaced after Tab.
    EXPECT_EQ(FieldTexts(), (std::vector<std::string>{"10", "168", "7", "9"}));
}

// A remembered address with at least one empty part, and the name of the first field that has the
// gap.
struct sPartialCase
{
    const char* mRecentDeviceIP;
    const char* mEmptyField;
};

void PrintTo(const sPartialCase& zrCase, std::ostream* zpOut)
{
    *zpOut << '"' << zrCase.mRecentDeviceIP << '"';
}

class SelectPartialTest : public SelectControllerTest,
                          public testing::WithParamInterface<sPartialCase>
{
};

// An address with a part missing is not taken: the dialog stays, the focus goes to the gap,
// and nothing is remembered.
TEST_P(SelectPartialTest, OkPointsAtTheEmptyField)
{
    cSettings::Get().mConnectionAuto = false;
    cSettings::Get().mRecentDeviceIP = GetParam().mRecentDeviceIP;
    Open();
    ClickButton(Window(), "okDlg");
    EXPECT_EQ(mpSelect->GetResult(), SELECT_RESULT_OPEN);
    EXPECT_FALSE(IsStopped());
    EXPECT_EQ(FocusName(), GetParam().mEmptyField);
    EXPECT_EQ(cSettings::Get().mRecentDeviceIP, GetParam().mRecentDeviceIP);

    // Filled in, the same OK is taken.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    // The key above filled only the gap that was pointed out. Starting from "" three fields are
    // still empty and get a 5 here; starting from "10..0.7" none is.
    for (int i = 1; i <= 4; ++i)
        if (Field(i).text().isEmpty())
            TypeInto(Window(), Field(i).objectName(), "5");
    ClickButton(Window(), "okDlg");
    EXPECT_EQ(mpSelect->GetResult(), SELECT_RESULT_CHOSEN);
}

// "10.0.0." ends in a dot and so has an empty fourth part, which lets it fill the fields; without
// that dot it would have three parts and leave them all empty.
INSTANTIATE_TEST_SUITE_P(Cases, SelectPartialTest,
                         testing::Values(sPartialCase{"", "ipTextField1"},
                                         sPartialCase{"10..0.7", "ipTextField2"},
                                         sPartialCase{"10.0.0.", "ipTextField4"}),
                         cCaseNameFrom<&sPartialCase::mRecentDeviceIP>());

// A device has been found and must not leak into the result: the name is empty, although one was
// announced and another remembered. With no announcement behind the address, the port is 10240.
TEST_F(SelectControllerTest, TypedAddressIsTheResultAndIsRemembered)
{
    cSettings::Get().mRecentDeviceName = "Earlier Phone";
    Announce("Phone", "192.168.1.5");
    Open();
    ClickChoice(mpSelect->mpEnterIP);
    // Keystrokes go wherever the focus is: each "." moves it on to the next field.
    for (const char lKey : std::string("10.0.0.7"))
        QTest::keyClick(QApplication::focusWidget(), lKey);
    EXPECT_EQ(FieldTexts(), (std::vector<std::string>{"10", "0", "0", "7"}));

    ClickButton(Window(), "okDlg");
    EXPECT_EQ(mpSelect->GetResult(), 1);
    EXPECT_TRUE(IsStopped());
    EXPECT_EQ(mpSelect->GetIPAddressStr(), "10.0.0.7");
    EXPECT_EQ(mpSelect->GetDeviceName(), "");
    EXPECT_EQ(mpSelect->GetPortNumber(), 10240);
    EXPECT_FALSE(cSettings::Get().mConnectionAuto);
    EXPECT_EQ(cSettings::Get().mRecentDeviceIP, "10.0.0.7");
    // Remembered as chosen: no name of another device beside the typed address.
    EXPECT_EQ(cSettings::Get().mRecentDeviceName, "");
}

// Holding a part to 0...255 belongs to editing. A remembered 300 is corrected neither when the
// dialog opens nor when OK is pressed.
TEST_F(SelectControllerTest, UneditedFieldsGoIntoTheAddressAsTheyStand)
{
    cSettings::Get().mConnectionAuto = false;
    cSettings::Get().mRecentDeviceIP = "a.b.c.300";
    Open();
    ClickButton(Window(), "okDlg");
    EXPECT_EQ(mpSelect->GetIPAddressStr(), "a.b.c.300");
}

// The tablet announces port 4000, yet the result has 10240: the announced port is not what the
// dialog hands on. Choosing from the list also turns mConnectionAuto back to true.
TEST_F(SelectControllerTest, ChosenDeviceIsTheResultWithTheServerPort)
{
    Announce("Phone", "192.168.1.5");
    Announce("Tablet", "10.0.0.9", 4000);
    cSettings::Get().mRecentDeviceName = "Tablet";
    cSettings::Get().mConnectionAuto = false;
    Open();
    EXPECT_EQ(SelectedRow(), 1);
    ClickButton(Window(), "okDlg");
    EXPECT_EQ(mpSelect->GetResult(), 1);
    EXPECT_TRUE(IsStopped());
    EXPECT_EQ(mpSelect->GetIPAddressStr(), "10.0.0.9");
    EXPECT_EQ(mpSelect->GetDeviceName(), "Tablet");
    EXPECT_EQ(mpSelect->GetPortNumber(), 10240);
    EXPECT_EQ(cSettings::Get().mRecentDeviceName, "Tablet");
    EXPECT_EQ(cSettings::Get().mRecentDeviceIP, "10.0.0.9");
    EXPECT_TRUE(cSettings::Get().mConnectionAuto);
}

// No address is remembered here, so the name alone decides, and of two devices called "Phone" the
// later one wins. When an address is remembered as well, it settles which of them is meant.
TEST_F(SelectControllerTest, LastDeviceOfTheRecentNameIsPreselected)
{
    Announce("Phone", "10.0.0.1");
    Announce("Phone", "10.0.0.2");
    Announce("Other", "10.0.0.3");
    cSettings::Get().mRecentDeviceName = "Phone";
    Open();
    EXPECT_EQ(TableNames(), (std::vector<std::string>{"Phone", "Phone", "Other"}));
    EXPECT_EQ(SelectedRow(), 1);

    // Names are compared exactly: no row of this name, so the first is preselected.
    cSettings::Get().mRecentDeviceName = "phone";
    // Refresh makes the preselection anew from the settings as they are now, so the changed name
    // takes effect without reopening the dialog.
    ClickButton(Window(), "mpRefreshButton");
    EXPECT_EQ(SelectedRow(), 0);
}

TEST_F(SelectControllerTest, OkWithoutASelectedRowTakesTheFirst)
{
    Announce("First", "10.0.0.1");
    Announce("Second", "10.0.0.2");
    cSettings::Get().mRecentDeviceName = "Second";
    Open();
    EXPECT_EQ(SelectedRow(), 1);
    // Ctrl-click takes the selected row out of the selection.
    QTableView& lrTable = *mpSelect->tableView;
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
    // table itself.
    const QRect lRow = lrTable.visualRect(lrTable.model()->index(1, 0));
    QTest::mouseClick(lrTable.viewport(), Qt::LeftButton, Qt::ControlModifier, lRow.center());
    EXPECT_EQ(SelectedRow(), -1);
    ClickButton(Window(), "okDlg");
    // With nothing selected, OK falls back to the top row, not to the recent device "Second".
    EXPECT_EQ(mpSelect->GetIPAddressStr(), "10.0.0.1");
    EXPECT_EQ(mpSelect->GetDeviceName(), "First");
}

// Each row shows the device's address beside its name; the list follows what discovery hears
// while the dialog is open. Until the user picks a row the recent device is preselected, even
// when it comes late; the row the user picked stays picked.
TEST_F(SelectControllerTest, ListFollowsDiscoveryAndKeepsTheUsersRow)
{
    cSettings::Get().mRecentDeviceName = "Tablet";
    Announce("Phone", "10.0.0.1");
    Open();
    EXPECT_EQ(SelectedRow(), 0);
    // The user has not touched the list yet, so the recent device takes the selection from row 0
    // although it came later.
    Announce("Tablet", "10.0.0.2");
    EXPECT_EQ(TableNames(), (std::vector<std::string>{"Phone", "Tablet"}));
    EXPECT_EQ(TableAddresses(), (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));
    EXPECT_EQ(mpSelect->tableView->model()->headerData(1, Qt::Horizontal).toString(), "Address");
    EXPECT_EQ(SelectedRow(), 1);

    QTableView& lrTable = *mpSelect->tableView;
    QTest::mouseClick(lrTable.viewport(), Qt::LeftButton, {},
                      lrTable.visualRect(lrTable.model()->index(0, 0)).center());
    ASSERT_EQ(SelectedRow(), 0);
    // Another device with the recent name arrives, but after the user's click it may no longer
    // pull the selection away.
    Announce("Tablet", "10.0.0.3");
    // An address already listed gives its row the new name and adds none, so there are three rows,
    // not four. The selected row must follow the rename through to the result.
    Announce("Phone 2", "10.0.0.1");
    EXPECT_EQ(TableNames(), (std::vector<std::string>{"Phone 2", "Tablet", "Tablet"}));
    EXPECT_EQ(SelectedRow(), 0);
    ClickButton(Window(), "okDlg");
    EXPECT_EQ(mpSelect->GetIPAddressStr(), "10.0.0.1");
    EXPECT_EQ(mpSelect->GetDeviceName(), "Phone 2");
}

// The empty list says that it is searching, points at Help once nothing has come for a while,
// and goes away when a device comes.
TEST_F(SelectControllerTest, EmptyListSearchesThenPointsAtHelp)
{
    Open();
    QLabel* lpPlaceholder = Window().findChild<QLabel*>("mpPlaceholder");
    ASSERT_NE(lpPlaceholder, nullptr);
    EXPECT_TRUE(lpPlaceholder->isVisible());
    EXPECT_EQ(lpPlaceholder->text(), "Searching for devices...");
    // The hint comes after SELECT_HELP_HINT_MS; the extra five seconds are only slack for a slow
    // machine, as waiting ends once the text appears.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lpPlaceholder->text().contains("Press Help"); },
                                SELECT_HELP_HINT_MS + 5000));
    // The hint is added below the first line, which must still say that the search goes on.
    EXPECT_TRUE(lpPlaceholder->text().startsWith("Searching for devices...\n"));
    Announce("Phone", "10.0.0.1");
    EXPECT_FALSE(lpPlaceholder->isVisible());
    EXPECT_EQ(SelectedRow(), 0);
}

// Another program holds the discovery port without sharing it: the list says so in words.
TEST_F(SelectControllerTest, HeldDiscoveryPortIsToldInTheList)
{
    QUdpSocket lHolder;
    // Port 0 lets the system choose a free port, so the test does not depend on a fixed one.
    // DontShareAddress is what makes the second bind fail.
    ASSERT_TRUE(lHolder.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress));
    const uint16_t lPort = lHolder.localPort();
    EXPECT_FALSE(mpDiscover->connectSocket(lPort));
    const std::string lText = "Another program on this computer holds UDP port " +
                              std::to_string(lPort) +
                              ", so no device can be found. Close that program, or enter the "
                              "device's address.";
    EXPECT_EQ(mpDiscover->GetFailure(), lText);
    Open();
    QLabel* lpPlaceholder = Window().findChild<QLabel*>("mpPlaceholder");
    ASSERT_NE(lpPlaceholder, nullptr);
    EXPECT_TRUE(lpPlaceholder->isVisible());
    EXPECT_EQ(lpPlaceholder->text().toStdString(), lText);
    ClickButton(Window(), "cancelDlg");
    // Once the holder has ended, binding again finds devices and the list says so.
    lHolder.close();
    EXPECT_TRUE(mpDiscover->connectSocket(lPort)) << mpDiscover->GetFailure();
    EXPECT_EQ(mpDiscover->GetFailure(), "");
    Open();
    // Looked up again because Open has built a new dialog; the earlier label belonged to the old
    // one.
    lpPlaceholder = Window().findChild<QLabel*>("mpPlaceholder");
    ASSERT_NE(lpPlaceholder, nullptr);
    EXPECT_EQ(lpPlaceholder->text(), "Searching for devices...");
}

TEST_F(SelectControllerTest, CancelAndEscapeLeaveTheSettingsAlone)
{
    for (const bool lEscape : {false, true})
    {
        cSettings::Get().mConnectionAuto = false;
        cSettings::Get().mRecentDeviceIP = "10.0.0.7";
        Open();
        TypeInto(Window(), "ipTextField4", "9");
        if (lEscape)
            PressKey(Window(), Qt::Key_Escape);
        else
            ClickButton(Window(), "cancelDlg");
        EXPECT_EQ(mpSelect->GetResult(), 2);
        EXPECT_TRUE(IsStopped());
        EXPECT_TRUE(Window().isVisible()) << "the caller closes the window, not the dialog";
        EXPECT_FALSE(cSettings::Get().mConnectionAuto);
        EXPECT_EQ(cSettings::Get().mRecentDeviceIP, "10.0.0.7");
        // Each round needs a dialog that is not yet stopped, so this one is taken down before the
        // next opens.
        TearDown();
    }
}

// Help opens the page where it answers the dialog's state: the empty list's hint leads to what
// keeps a device from being found. An opener that finds no browser leaves it to our window.
TEST_F(SelectControllerTest, HelpOpensThePageWhereItExplainsTheList)
{
    // mOpenerExit is the exit code the fake opener ends with, where anything but 0 means that it
    // could not show the page. mSection is the part of the help page expected for the state of the
    // list.
    struct sCase
    {
        const char* mLabel;
        int mOpenerExit;
        bool mDeviceFound;
        QString mSection;
    };
    const sCase lCases[] = {
        {"empty list", 0, false, "not-found"},
        {"no browser on the desktop", 3, false, "not-found"},
        // Last: the device stays in the list.
        {"a device found", 0, true, "connect"},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mLabel);
        cFakeOpener lOpener(lrCase.mOpenerExit);
        if (lrCase.mDeviceFound)
            Announce("Phone", "10.0.0.1");
        Open();
        ClickButton(Window(), "OnHelpButton");
        // The opener's call may be recorded some time after the click, so it is waited for before
        // being counted.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !lOpener.GetOpened().empty(); }, 5000));
        ASSERT_EQ(lOpener.GetOpened().size(), 1u);
        const QUrl lUrl(QString::fromStdString(lOpener.GetOpened().front()));
        EXPECT_EQ(lUrl.fragment(), lrCase.mSection);
        QFile lPage(lUrl.toLocalFile());
        EXPECT_TRUE(lUrl.toLocalFile().endsWith("/help.html"));
        ASSERT_TRUE(lPage.open(QIODevice::ReadOnly));
        // A fragment without a matching id would leave the browser at the top of the page, so the
        // file itself is searched for the anchor.
        EXPECT_TRUE(lPage.readAll().contains(("id=\"" + lrCase.mSection + "\"").toUtf8()));

        // Our window shows only when the opener said no; it opens at the same part.
        QDialog* lpHelp = nullptr;
        // When the opener succeeded, the wait is expected to time out: half a second gives a
        // window that should not be there the chance to appear. When it failed, up to five seconds
        // are allowed.
        const bool lShown = QTest::qWaitFor(
            [&]
            {
                lpHelp = Window().findChild<QDialog*>("HelpWindow");
                return lpHelp != nullptr && lpHelp->isVisible();
            },
            lrCase.mOpenerExit != 0 ? 5000 : 500);
        EXPECT_EQ(lShown, lrCase.mOpenerExit != 0);
        if (lShown)
        {
            auto* lpText = lpHelp->findChild<QTextBrowser*>("mpHelpText");
            EXPECT_EQ(lpText->source().fragment(), lrCase.mSection);
            EXPECT_TRUE(lpText->toPlainText().contains("The list of found devices stays empty"));
            // The part asked for is in view, not the top of the page.
            EXPECT_GT(lpText->verticalScrollBar()->value(), 0);
        }
        EXPECT_EQ(mpSelect->GetResult(), 0);
        TearDown();
    }
}
std::string FloodHost(size_t zIndex)
{
    return "10.1." + std::to_string(zIndex / 256) + "." + std::to_string(zIndex % 256);
}

// A thousand senders announce over and over, some under the chosen device's very name: the
// device chosen last is still listed, first and selected, and the filter finds it by name or
// by address. A filter that hides the selected row moves the selection to a shown one.
TEST_F(SelectControllerTest, LastChosenDeviceOutlastsAFloodAndIsFilteredTo)
{
    cSettings::Get().mRecentDeviceName = "Studio Recorder";
    cSettings::Get().mRecentDeviceIP = "192.168.1.5";
    // As the program does at start, from the same settings.
    mpDiscover->SetKeptHost("192.168.1.5");
    // The list is filled to its limit before the chosen device is heard, so that device must find
    // its place in a full list.
    for (size_t i = 0; i < DISCOVER_MAX_HOSTS; ++i)
        Announce("Phone " + std::to_string(i), FloodHost(i));
    Announce("Studio Recorder", "192.168.1.5");
    for (int lRound = 0; lRound < 2; ++lRound)
    {
        // Every tenth sender, 100 in each round, uses the chosen device's name, so a match by name
        // alone could pick the wrong one.
        for (size_t i = 0; i < 1000; ++i)
            Announce(i % 10 == 0 ? "Studio Recorder" : "Phone " + std::to_string(i), FloodHost(i));
        Announce("Studio Recorder", "192.168.1.5");
    }
    // Announced last so that it is still listed when the dialog opens; it serves the width check
    // with one of the longest addresses.
    Announce("Wide", "255.255.255.254");
    Open();
    ASSERT_EQ(TableNames().size(), DISCOVER_MAX_HOSTS);
    EXPECT_EQ(TableAddresses()[0], "192.168.1.5");
    EXPECT_EQ(SelectedRow(), 0);
    // The address column is sized once, never cutting an address.
    const std::vector<std::string> lAddresses = TableAddresses();
    // The row depends on what the flood left in the list, so it is searched for by address.
    const auto lWide = std::find(lAddresses.begin(), lAddresses.end(), "255.255.255.254");
    ASSERT_NE(lWide, lAddresses.end());
    const QTableView& lrTable = *mpSelect->tableView;
    // The width the cell asks for must fit into the column; if it were larger, the address would
    // be cut.
    EXPECT_LE(lrTable
                  .sizeHintForIndex(
                      lrTable.model()->index(static_cast<int>(lWide - lAddresses.begin()), 1))
                  .width(),
              lrTable.columnWidth(1));

    SetFilter("STUDIO rec");
    // Several senders share the name, so the row check that follows really has something to tell
    // apart.
    ASSERT_GT(TableNames().size(), 1u);
    for (const std::string& lName : TableNames())
        EXPECT_EQ(lName, "Studio Recorder");
    EXPECT_EQ(TableAddresses()[0], "192.168.1.5");
    EXPECT_EQ(SelectedRow(), 0);
    // Part of an address is enough, and this one belongs to the chosen device alone.
    SetFilter("168.1.5");
    EXPECT_EQ(TableAddresses(), std::vector<std::string>{"192.168.1.5"});
    EXPECT_EQ(SelectedRow(), 0);

    SetFilter("phone 99");
    for (const std::string& lName : TableNames())
        EXPECT_EQ(lName.rfind("Phone 99", 0), 0u) << lName;
    // The loop above passes on an empty list too, and the first address is read below, so at least
    // one row is required.
    ASSERT_FALSE(TableNames().empty());
    EXPECT_EQ(SelectedRow(), 0);
    // Taken before OK: the result must be the row the filter moved the selection to, not the
    // hidden device that was selected before.
    const std::string lShownFirst = TableAddresses()[0];
    ClickButton(Window(), "okDlg");
    EXPECT_EQ(mpSelect->GetIPAddressStr(), lShownFirst);
}

// The filter is reached by its letter, the arrow keys choose among the rows it leaves, and a
// filter that leaves none says so and keeps the dialog open.
TEST_F(SelectControllerTest, FilterIsWorkedFromTheKeyboard)
{
    Announce("Phone", "10.0.0.1");
    Announce("Tablet A", "10.0.0.2");
    Announce("Recorder", "10.0.0.3");
    Announce("Tablet B", "10.0.0.4");
    Open();
    EXPECT_TRUE(MnemonicLetters(Window()).contains("Alt+T"));
    // PressingMnemonic gives back a function, which is called here on the window at once.
    PressingMnemonic(Qt::Key_T)(Window());
    ASSERT_EQ(FocusName(), "mpFilterField");
    QTest::keyClicks(QApplication::focusWidget(), "tab");
    EXPECT_EQ(TableNames(), (std::vector<std::string>{"Tablet A", "Tablet B"}));
    EXPECT_EQ(SelectedRow(), 0);
    // Down is pressed in the filter field but moves the selection in the table, and the focus
    // stays, so typing can go on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(SelectedRow(), 1);
    EXPECT_EQ(FocusName(), "mpFilterField");
    // The row picked stays picked while the filter still shows it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L);
    EXPECT_EQ(SelectedRow(), 1);

    QTest::keyClicks(QApplication::focusWidget(), "xyz");
    EXPECT_TRUE(TableNames().empty());
    EXPECT_EQ(PlaceholderText(), "No found device has 'tablxyz' in its name or address.");
    // No row is left to take, so Return must neither choose a hidden device nor close the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(mpSelect->GetResult(), SELECT_RESULT_OPEN);
    EXPECT_EQ(FocusName(), "mpFilterField");

    SetFilter("tablet b");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(mpSelect->GetResult(), SELECT_RESULT_CHOSEN);
    EXPECT_EQ(mpSelect->GetDeviceName(), "Tablet B");

    // Typing an address leaves the filter out of the way.
    TearDown();
    // Discovery outlived the TearDown, so the four devices are still known and the dialog opens on
    // the list again.
    Open();
    ClickChoice(mpSelect->mpEnterIP);
    EXPECT_FALSE(mpSelect->mpFilterField->isEnabled());
}

// A name that would show as another is shown with its hidden characters escaped.
TEST_F(SelectControllerTest, RowsShowHiddenCharactersOfNames)
{
    // U+202E makes the text after it run from right to left, and U+200B has no width, so unescaped
    // both names could pass for others.
    Announce("Phone\u202Eenohp", "10.0.0.1");
    Announce("Phone\u200B", "10.0.0.2");
    Open();
    EXPECT_EQ(TableNames(), (std::vector<std::string>{"Phone\u27e8U+202E\u27e9enohp",
                                                      "Phone\u27e8U+200B\u27e9"}));
    // The filter works on the name as it is shown, so a hidden character can be found by typing
    // its escape.
    SetFilter("U+200B");
    EXPECT_EQ(TableAddresses(), std::vector<std::string>{"10.0.0.2"});
}

// The choice is remembered as it was made and the dialog opens on it, from a file of any
// earlier version too: one that held a found device's name beside a typed address opens on
// the typed address, however many devices announce themselves; a found device chosen is
// selected again, first in the list, and not another of the same name.
TEST_F(SelectControllerTest, DialogOpensOnTheLastChoiceAsItWasMade)
{
    cSettings& lrSettings = cSettings::Get();
    // The settings object outlives this test, so its path is kept here and put back after the last
    // Load.
    const std::string lOwnPath = lrSettings.mFilePath;
    lrSettings.mFilePath = MakeScratchFolder("select-settings") + "/Settings.xml";
    // The file pairs the name "Phone" with an address that neither announced phone has. Going by
    // the name would open the list; going by the stored choice opens the typed address.
    WriteTestFile(lrSettings.mFilePath,
                  "<?xml version=\"1.0\" ?>\n<Quillbox>\n    <!-- Settings -->\n"
                  "    <Settings ConnectionAuto=\"false\" RecentDeviceName=\"Phone\" "
                  "RecentDeviceIP=\"10.0.0.7\" RecentUploadPath=\"\" "
                  "RecentDownloadPath=\"\" />\n</Quillbox>\n");
    ASSERT_TRUE(lrSettings.Load());
    Announce("Phone", "192.168.1.5");
    Announce("Phone", "192.168.1.9");
    Open();
    EXPECT_TRUE(IsAddressMode());
    EXPECT_EQ(FieldTexts(), (std::vector<std::string>{"10", "0", "0", "7"}));
    ClickButton(Window(), "okDlg");
    EXPECT_EQ(mpSelect->GetIPAddressStr(), "10.0.0.7");
    EXPECT_EQ(mpSelect->GetDeviceName(), "");

    TearDown();
    // OK stored the typed address without a name, so the dialog must open in address mode again,
    // although two devices are listed.
    Open();
    EXPECT_TRUE(IsAddressMode());
    ClickChoice(mpSelect->mpUseFoundDevice);
    mpSelect->tableView->selectRow(0);
    ClickButton(Window(), "okDlg");
    EXPECT_EQ(mpSelect->GetIPAddressStr(), "192.168.1.5");
    ASSERT_TRUE(lrSettings.Save());
    // The values in memory are changed and emptied between Save and Load, so what the next dialog
    // opens on can only have come from the file.
    lrSettings.mConnectionAuto = false;
    lrSettings.mRecentDeviceName.clear();
    lrSettings.mRecentDeviceIP.clear();
    ASSERT_TRUE(lrSettings.Load());
    lrSettings.mFilePath = lOwnPath;

    TearDown();
    Open();
    EXPECT_FALSE(IsAddressMode());
    EXPECT_EQ(TableAddresses(), (std::vector<std::string>{"192.168.1.5", "192.168.1.9"}));
    EXPECT_EQ(SelectedRow(), 0);
    ClickButton(Window(), "okDlg");
    EXPECT_EQ(mpSelect->GetIPAddressStr(), "192.168.1.5");
    EXPECT_EQ(mpSelect->GetDeviceName(), "Phone");
}
} // namespace
