#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "settings/Settings.h"

#include <QAbstractButton>
#include <QTest>

namespace
{
// The selection dialog always answers the device port, so this device listens on its own
// loopback address instead of its own port.
const char* const TYPED_DEVICE_ADDRESS = "127.0.0.57";

TEST_F(ControllerTest, ConnectButtonConnectsToATypedAddressAndRemembersIt)
{
    ASSERT_TRUE(StartDevice({"--listen", TYPED_DEVICE_ADDRESS, "--port", "10240"}));
    auto lpAnswer =
        AnswerModal("SelectView",
                    [](QWidget& zrDialog)
                    {
                        ClickButton(zrDialog, "mpEnterIP");
                        for (const char* lpField :
                             {"ipTextField1", "ipTextField2", "ipTextField3", "ipTextField4"})
                            zrDialog.findChild<QWidget*>(lpField)->setProperty("text", QString());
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
    EXPECT_EQ(mpController->mPortNumber, 10240);
    EXPECT_EQ(StatusText(), "Connected to 'Test Device'");
    EXPECT_EQ(RowNames().size(), 7);
    EXPECT_EQ(cSettings::Get().mRecentDeviceIP, TYPED_DEVICE_ADDRESS);
    EXPECT_FALSE(cSettings::Get().mConnectionAuto);
}

TEST_F(ControllerTest, CancelledSelectionStaysDisconnected)
{
    auto lpAnswer =
        AnswerModal("SelectView", [](QWidget& zrDialog) { ClickButton(zrDialog, "cancelDlg"); });
    QTest::mouseClick(&Button("mpConnectButton"), Qt::LeftButton);
    EXPECT_TRUE(lpAnswer->WasAnswered());
    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_EQ(Button("mpConnectButton").text(), "Connect");
    EXPECT_FALSE(Button("mpConnectButton").isChecked());
}
} // namespace
