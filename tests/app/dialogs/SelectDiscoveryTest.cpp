// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalHelper.h"
#include "dialogs/SelectController.h"
#include "discovery/Discover.h"
#include "settings/Settings.h"
#include "support/DeviceProcess.h"
#include "support/TestHome.h"
#include "toolkit/ModalSession.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// Real discovery on the discovery port (ctest resource lock) and a real device on loopback.
namespace
{
// An address no other test serves on: devices of other suites announce from their own.
const char* const LATE_DEVICE_ADDRESS = "127.0.0.96";
const int DISCOVERY_WAIT_MS = 10000;

int FindRowOf(const QAbstractItemModel& zrModel, const QString& zAddress)
{
    for (int lRow = 0; lRow < zrModel.rowCount(); ++lRow)
        if (zrModel.index(lRow, 1).data().toString() == zAddress)
            return lRow;
    return -1;
}

// The open dialog gains a device that starts announcing only now, with its address beside its
// name, and OK takes that address.
TEST(SelectDiscoveryTest, DeviceThatStartsAnnouncingJoinsTheOpenList)
{
    cSettings::Get().mConnectionAuto = true;
    cSettings::Get().mRecentDeviceName.clear();
    std::unique_ptr<Discover> lpDiscover = Discover::initWithType(DISCOVER_TYPE_DESKTOP, 10241);
    ASSERT_TRUE(lpDiscover);
    ASSERT_TRUE(lpDiscover->connectSocket()) << lpDiscover->GetFailure();

    SelectController lSelect;
    lSelect.Init(lpDiscover.get());
    cModalSession lSession(lSelect.GetWindow());
    const QAbstractItemModel& lrModel = *lSelect.tableView->model();
    ASSERT_EQ(FindRowOf(lrModel, LATE_DEVICE_ADDRESS), -1);

    cDeviceProcess lDevice;
    ASSERT_TRUE(lDevice.Start(MakeScratchFolder("late-device"),
                              {"--listen", LATE_DEVICE_ADDRESS, "--announce", "loopback",
                               "--announce-interval", "1", "--name", "Late Device"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return FindRowOf(lrModel, LATE_DEVICE_ADDRESS) >= 0; },
                                DISCOVERY_WAIT_MS));
    const int lRow = FindRowOf(lrModel, LATE_DEVICE_ADDRESS);
    EXPECT_EQ(lrModel.index(lRow, 0).data().toString(), "Late Device");

    lSelect.tableView->selectRow(lRow);
    ClickButton(lSelect, "okDlg");
    EXPECT_EQ(lSelect.GetResult(), SELECT_RESULT_CHOSEN);
    EXPECT_EQ(lSelect.GetIPAddressStr(), LATE_DEVICE_ADDRESS);
    EXPECT_EQ(lSelect.GetDeviceName(), "Late Device");
}
} // namespace
