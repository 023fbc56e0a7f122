// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "discovery/Discover.h"
#include "local/TextFormat.h"
#include "settings/Settings.h"
#include "support/TestHome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace
{
// The selection dialog always answers the device port, so this device listens on its own
// loopback address instead of its own port.
const char* const TYPED_DEVICE_ADDRESS = "127.0.0.57";
const char* const LONG_NAME_DEVICE_ADDRESS = "127.0.0.58";
const char* const RETYPED_DEVICE_ADDRESS = "127.0.0.71";
// Announced to discovery, but nothing listens there.
const char* const FOUND_ELSEWHERE_ADDRESS = "127.0.0.72";
// Only announced, with no device started on it: the test that uses it cancels the dialog instead
// of connecting.
const char* const KEPT_DEVICE_ADDRESS = "127.0.0.73";

// Clicks Connect, fills in the address by hand inside the selection dialog and presses OK, then
// checks the connection, the status line, the list and the stored settings.
TEST_F(ControllerTest, ConnectButtonConnectsToATypedAddressAndRemembersIt)
{
    ASSERT_TRUE(StartDevice({"--listen", TYPED_DEVICE_ADDRESS, "--port", "10240"}));
    // The answer has to be in place before the click: the checks right after the click expect the
    // dialog to be answered and the connection made by then.
    auto lpAnswer =
        AnswerModal("SelectView",
                    [](QWidget& zrDialog)
                    {
                        ClickButton(zrDialog, "mpEnterIP");
                        // Emptied first, so that only the keys typed below decide the address,
                        // whatever the fields held when the dialog opened.
                        for (const char* lpField :
                             {"ipTextField1", "ipTextField2", "ipTextField3", "ipTextField4"})
                            zrDialog.findChild<QWidget*>(lpField)->setProperty("text", QString());
                        // The first three parts are typed with their dot and the last without.
                        // Together they must give exactly TYPED_DEVICE_ADDRESS, with no dot
                        // doubled or lost.
                        TypeInto(zrDialog, "ipTextField1", "127.");
                        TypeInto(zrDialog, "ipTextField2", "0.");
                        TypeInto(zrDialog, "ipTextField3", "0.");
                        TypeInto(zrDialog, "ipTextField4", "57");
                        ClickButton(zrDialog, "okDlg");
                    });
    QTest::mouseClick(&Button("mpConnectButton"), Qt::LeftButton);

    EXPECT_TRUE(lpAnswer->WasAnswered());
    EXPECT_TRUE(mpController->IsConnected());
    EXPECT_EQ(mpController->mIPAddressStr, TYPED_DEVICE_ADDRESS);
    // No port was typed, so the value has to come from somewhere other than the four fields.
    EXPECT_EQ(mpController->mPortNumber, 10240);
    EXPECT_EQ(StatusText(), "Connected to 'Test Device'");
    EXPECT_EQ(RowNames().size(), 7);
    // What a later Connect starts from: the typed address is stored, and the automatic choice is
    // off.
    EXPECT_EQ(cSettings::Get().mRecentDeviceIP, TYPED_DEVICE_ADDRESS);
    EXPECT_FALSE(cSettings::Get().mConnectionAuto);
}

// After a typed address the next Connect opens on it, though a device of the name chosen
// before announces itself: OK goes to the same device again, not elsewhere.
TEST_F(ControllerTest, NextConnectOpensOnTheTypedAddress)
{
    ASSERT_TRUE(StartDevice({"--listen", RETYPED_DEVICE_ADDRESS, "--port", "10240"}));
    // The state left by a device picked from the list: automatic choice on, with a name and an
    // address that differ from those of the device started here. The name matches the announcement
    // below, so going by it would lead to the wrong address.
    cSettings::Get().mConnectionAuto = true;
    cSettings::Get().mRecentDeviceName = "Found Before";
    cSettings::Get().mRecentDeviceIP = FOUND_ELSEWHERE_ADDRESS;
    cUdpSocket lSocket{nullptr};
    ASSERT_NE(mpController->discover, nullptr);
    // Handed straight to discovery instead of sent over the network, so the entry exists before
    // the dialog opens. The name is the text before the first colon; the address comes from the
    // sender argument, not from the text.
    mpController->discover->onUdpSocketDidReceiveData(
        lSocket, QByteArray("Found Before:FileServer:10240;"), 0, FOUND_ELSEWHERE_ADDRESS, 10245);
    auto lpTyped = AnswerModal("SelectView",
                               [](QWidget& zrDialog)
                               {
                                   ClickButton(zrDialog, "mpEnterIP");
                                   // Pasted into the first field itself: the dialog need not
                                   // be the active window yet for the keys to reach it.
                                   auto* lpField = zrDialog.findChild<QLineEdit*>("ipTextField1");
                                   lpField->setFocus();
                                   // The whole address goes into the first field in one paste and
                                   // has to spread over all four; the second dialog shows whether
                                   // it did.
                                   QApplication::clipboard()->setText(RETYPED_DEVICE_ADDRESS);
                                   QTest::keyClick(lpField, Qt::Key_V, Qt::ControlModifier);
                                   ClickButton(zrDialog, "okDlg");
                               });
    QTest::mouseClick(&Button("mpConnectButton"), Qt::LeftButton);
    ASSERT_TRUE(lpTyped->WasAnswered());
    ASSERT_TRUE(mpController->IsConnected());
    // While connected, the same button disconnects. Without this step the click further down would
    // not open the dialog again.
    QTest::mouseClick(&Button("mpConnectButton"), Qt::LeftButton);
    ASSERT_FALSE(mpController->IsConnected());

    QStringList lFields;
    bool lAddressMode = false;
    auto lpAgain =
        AnswerModal("SelectView",
                    [&](QWidget& zrDialog)
                    {
                        // Mode and fields are copied out while the dialog is open and before OK,
                        // so they show how it opened.
                        lAddressMode =
                            zrDialog.findChild<QAbstractButton*>("mpEnterIP")->isChecked();
                        for (const char* lpField :
                             {"ipTextField1", "ipTextField2", "ipTextField3", "ipTextField4"})
                            lFields << zrDialog.findChild<QLineEdit*>(lpField)->text();
                        // Nothing is typed this time: the connection made by OK rests entirely on
                        // what the dialog was filled with.
                        ClickButton(zrDialog, "okDlg");
                    });
    QTest::mouseClick(&Button("mpConnectButton"), Qt::LeftButton);
    ASSERT_TRUE(lpAgain->WasAnswered());
    EXPECT_TRUE(lAddressMode);
    EXPECT_EQ(lFields, (QStringList{"127", "0", "0", "71"}));
    EXPECT_TRUE(mpController->IsConnected());
    EXPECT_EQ(mpController->mIPAddressStr, RETYPED_DEVICE_ADDRESS);
    // The old name has to be gone, otherwise the announced "Found Before" would still match it.
    EXPECT_EQ(cSettings::Get().mRecentDeviceName, "");
}

// The device chosen in an earlier run stays findable from the start: a thousand announcers
// that fill discovery before the first Connect do not hide it, and the filter finds it.
TEST_F(ControllerTest, DeviceChosenInAnEarlierRunOutlastsAFlood)
{
    // The settings are held outside the controller, so the values set here are still there when it
    // is replaced below.
    cSettings& lrSettings = cSettings::Get();
    lrSettings.mFilePath = MakeScratchFolder("flood-settings") + "/Settings.xml";
    lrSettings.mConnectionAuto = true;
    lrSettings.mRecentDeviceName = "Studio Recorder";
    lrSettings.mRecentDeviceIP = KEPT_DEVICE_ADDRESS;
    // The program starts again with these settings.
    mpController.reset();
    // The old controller is destroyed before this line, because make_unique alone would build the
    // new one while the old one still existed.
    mpController = std::make_unique<Controller>();
    mpController->show();
    mpController->applicationDidFinishLaunching();
    ASSERT_NE(mpController->discover, nullptr);
    cUdpSocket lSocket{nullptr};
    const auto lAnnounce = [&](const std::string& zName, const std::string& zHost)
    {
        mpController->discover->onUdpSocketDidReceiveData(
            lSocket, QByteArray::fromStdString(zName + ":FileServer:10240;"), 0, zHost, 10245);
    };
    for (int i = 0; i < 300; ++i)
        lAnnounce("Phone " + std::to_string(i), "10.1.0." + std::to_string(i));
    // Comes after 300 others and before 1000 more, so it is neither the first nor the latest entry
    // when the dialog opens.
    lAnnounce("Studio Recorder", KEPT_DEVICE_ADDRESS);
    // The index is split over the last two parts to keep each sender distinct: 999 gives 3 and
    // 231, as 3 * 256 + 231 = 999.
    for (int i = 0; i < 1000; ++i)
        lAnnounce("Phone " + std::to_string(i),
                  "10.2." + std::to_string(i / 256) + "." + std::to_string(i % 256));

    QStringList lFirst;
    QStringList lFiltered;
    auto lpLook = AnswerModal("SelectView",
                              [&](QWidget& zrDialog)
                              {
                                  const QAbstractItemModel& lrRows =
                                      *zrDialog.findChild<QTableView*>("tableView")->model();
                                  // Read before the filter is typed: the remembered device must
                                  // lead the unfiltered list.
                                  lFirst << lrRows.index(0, 0).data().toString()
                                         << lrRows.index(0, 1).data().toString();
                                  // Typed in lower case against "Studio Recorder", so the filter
                                  // must ignore case. The rows are counted afterwards, from the
                                  // model the table shows.
                                  TypeInto(zrDialog, "mpFilterField", "studio");
                                  for (int lRow = 0; lRow < lrRows.rowCount(); ++lRow)
                                      lFiltered << lrRows.index(lRow, 1).data().toString();
                                  ClickButton(zrDialog, "cancelDlg");
                              });
    QTest::mouseClick(&Button("mpConnectButton"), Qt::LeftButton);
    ASSERT_TRUE(lpLook->WasAnswered());
    EXPECT_EQ(lFirst, (QStringList{"Studio Recorder", KEPT_DEVICE_ADDRESS}));
    // Exactly one row: the device is found and no "Phone" entry gets through.
    EXPECT_EQ(lFiltered, QStringList{KEPT_DEVICE_ADDRESS});
}

// Anything on the network may announce itself with a name of any length, and the device's
// welcome may carry one too: the windows that show it keep their width.
TEST_F(ControllerTest, LongDeviceNamesLeaveTheWindowsTheirWidth)
{
    // 22 characters of text and 978 letters make a name of 1000 characters.
    const std::string lName = "Very long device name " + std::string(978, 'W');
    ASSERT_TRUE(
        StartDevice({"--listen", LONG_NAME_DEVICE_ADDRESS, "--port", "10240", "--name", lName}));
    QApplication::processEvents();
    // Taken before the long name reaches any window, as the width to compare with after
    // connecting.
    const int lWindowWidth = mpController->width();
    cUdpSocket lSocket{nullptr};
    ASSERT_NE(mpController->discover, nullptr);
    mpController->discover->onUdpSocketDidReceiveData(
        lSocket, QByteArray::fromStdString(lName + ":FileServer:10240;"), 0,
        LONG_NAME_DEVICE_ADDRESS, 10245);

    int lDialogWidth = 0;
    QString lShownInList;
    // Devices of other tests may announce themselves on loopback too: this one is chosen by name.
    auto lChoose = [&](QWidget& zrDialog)
    {
        // Lets pending layout work run before the width is read.
        QApplication::processEvents();
        lDialogWidth = zrDialog.width();
        auto* lpTable = zrDialog.findChild<QTableView*>("tableView");
        for (int lRow = 0; lRow < lpTable->model()->rowCount(); ++lRow)
        {
            // The cell holds a shortened name, so the row is recognised by its beginning and not
            // by the full text.
            const QString lShown = lpTable->model()->index(lRow, 0).data().toString();
            if (lShown.startsWith("Very long device name"))
            {
                lShownInList = lShown;
                lpTable->selectRow(lRow);
            }
        }
        ClickButton(zrDialog, "okDlg");
    };
    auto lpAnswer = AnswerModal("SelectView", lChoose);
    QTest::mouseClick(&Button("mpConnectButton"), Qt::LeftButton);
    ASSERT_TRUE(lpAnswer->WasAnswered());
    ASSERT_TRUE(mpController->IsConnected());
    QTest::qWait(50); // the layouts settle
    EXPECT_EQ(mpController->width(), lWindowWidth);
    EXPECT_LT(lDialogWidth, lWindowWidth);
    EXPECT_TRUE(lShownInList.startsWith("Very long device name WWW")) << lShownInList.toStdString();
    // The list cuts to a number of characters shown; the controller and the settings, checked
    // below, keep a separate number of bytes. The name is plain ASCII, so one character is one
    // byte and substr cuts at the right place.
    EXPECT_EQ(lShownInList.size(), TEXT_NAME_SHOWN_CHARACTERS);
    EXPECT_TRUE(StatusText().startsWith("Connected to 'Very long device name WWW"));
    EXPECT_LT(StatusText().size(), 80);
    EXPECT_LT(mpController->windowTitle().size(), 100);
    EXPECT_EQ(mpController->mDeviceName, lName.substr(0, TEXT_NAME_KEPT_BYTES));
    EXPECT_EQ(cSettings::Get().mRecentDeviceName, lName.substr(0, TEXT_NAME_KEPT_BYTES));
}

// Cancelling the dialog must leave the controller as it was before the click: not connected, with
// the button offering Connect again.
TEST_F(ControllerTest, CancelledSelectionStaysDisconnected)
{
    auto lpAnswer =
        AnswerModal("SelectView", [](QWidget& zrDialog) { ClickButton(zrDialog, "cancelDlg"); });
    QTest::mouseClick(&Button("mpConnectButton"), Qt::LeftButton);
    EXPECT_TRUE(lpAnswer->WasAnswered());
    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_EQ(Button("mpConnectButton").text(), "&Connect");
    // A checkable button changes its own state when clicked, so a cancelled attempt has to leave
    // it unchecked.
    EXPECT_FALSE(Button("mpConnectButton").isChecked());
}
} // namespace
