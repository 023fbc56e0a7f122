// SPDX-License-Identifier: GPL-3.0-or-later
// The drags of DragOutBusTest with the window on a headless Wayland compositor: there no X
// Direct Save can be offered, and the call back over the session bus is what serves. The
// compositor is started before the window's toolkit, which reads where it is only once.
#include "support/DisplaySession.h"
#include "support/TestHome.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
const char* const MISSING_VARIABLE = "QUILLBOX_TEST_PLATFORM_MISSING";

// No drag is started for real here: the headless compositor has no seat, and a Wayland drag
// without a pointer crashes Qt 6.4. What the drag carries is what the table hands it, and the
// bus tests check that.
TEST(DragOutOnWayland, TheWindowIsOnWayland)
{
    if (const char* lpMissing = std::getenv(MISSING_VARIABLE))
        GTEST_SKIP() << lpMissing;
    EXPECT_EQ(QGuiApplication::platformName(), "wayland");
}
} // namespace

int main(int zArgc, char** zpArgv)
{
    testing::InitGoogleTest(&zArgc, zpArgv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    TestHomeFolder();
    const QString lPlugin =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so";
    cDisplaySession lSession;
    if (!cDisplaySession::HasTools({"weston"}) || !QFileInfo::exists(lPlugin))
        setenv(MISSING_VARIABLE, "needs weston and Qt's Wayland platform (./run deps)", 1);
    else if (!lSession.StartWayland(MakeScratchFolder("wayland") + "/weston.log"))
        setenv(MISSING_VARIABLE, "the headless Wayland compositor did not start", 1);
    else
    {
        unsetenv("DISPLAY");
        setenv("QT_QPA_PLATFORM", "wayland", 1);
    }
    return RUN_ALL_TESTS();
}
