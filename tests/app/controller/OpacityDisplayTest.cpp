// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on an X display of its own, with a window manager that does not composite:
// the opacity slider is there only while a compositing manager holds the screen's selection,
// as one does from its start to its end.
#include "controller/Controller.h"
#include "support/DisplaySession.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
// What a compositing manager does to be known: a window of its own owns _NET_WM_CM_S0.
class cCompositorClaim
{
  public:
    cCompositorClaim() : mpConnection(xcb_connect(nullptr, nullptr)) {}
    ~cCompositorClaim() { xcb_disconnect(mpConnection); }
    cCompositorClaim(const cCompositorClaim&) = delete;
    cCompositorClaim& operator=(const cCompositorClaim&) = delete;

    bool Claim()
    {
        if (xcb_connection_has_error(mpConnection) != 0)
            return false;
        xcb_screen_t* lpScreen = xcb_setup_roots_iterator(xcb_get_setup(mpConnection)).data;
        mWindow = xcb_generate_id(mpConnection);
        xcb_create_window(mpConnection, XCB_COPY_FROM_PARENT, mWindow, lpScreen->root, 0, 0, 1, 1,
                          0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const char lName[] = "_NET_WM_CM_S0";
        xcb_intern_atom_reply_t* lpAtom = xcb_intern_atom_reply(
            mpConnection, xcb_intern_atom(mpConnection, 0, sizeof(lName) - 1, lName), nullptr);
        if (lpAtom == nullptr)
            return false;
        xcb_set_selection_owner(mpConnection, mWindow, lpAtom->atom, XCB_CURRENT_TIME);
        xcb_get_selection_owner_reply_t* lpOwner = xcb_get_selection_owner_reply(
            mpConnection, xcb_get_selection_owner(mpConnection, lpAtom->atom), nullptr);
        const bool lOwned = lpOwner != nullptr && lpOwner->owner == mWindow;
        std::free(lpOwner);
        std::free(lpAtom);
        return lOwned;
    }
    // The compositing manager ends: its window goes, and the selection with it.
    void Release()
    {
        xcb_destroy_window(mpConnection, mWindow);
        xcb_flush(mpConnection);
    }

  private:
    xcb_connection_t* mpConnection;
    xcb_window_t mWindow = XCB_WINDOW_NONE;
};

bool SliderShown(const Controller& zrWindow)
{
    const bool lSlider = !zrWindow.findChild<QSlider*>("transparency")->isHidden();
    const bool lLabel = !zrWindow.findChild<QLabel*>("transparencyLabel")->isHidden();
    EXPECT_EQ(lSlider, lLabel);
    return lSlider;
}

std::unique_ptr<Controller> ShowWindow()
{
    auto lpWindow = std::make_unique<Controller>();
    lpWindow->show();
    lpWindow->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(lpWindow.get()));
    return lpWindow;
}

TEST(OpacityDisplayTest, TheSliderIsThereWhileACompositingManagerRuns)
{
    if (!cDisplaySession::HasTools({"Xvfb", "openbox"}))
        GTEST_SKIP() << "Xvfb and openbox are needed";
    cDisplaySession lDisplay;
    ASSERT_TRUE(lDisplay.Start());
    TestHomeFolder();
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int lArgc = 1;
    char lName[] = "quillbox-opacity-test";
    char* lArgv[] = {lName, nullptr};
    QApplication lApplication(lArgc, lArgv);

    auto lpFirst = ShowWindow();
    EXPECT_FALSE(SliderShown(*lpFirst));

    cCompositorClaim lCompositor;
    ASSERT_TRUE(lCompositor.Claim());
    auto lpSecond = ShowWindow();
    EXPECT_TRUE(SliderShown(*lpSecond));
    // The window made before the compositing manager came shows it once the user is back.
    lpFirst->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lpFirst.get()));
    QTRY_VERIFY_WITH_TIMEOUT(SliderShown(*lpFirst), 5000);

    lCompositor.Release();
    lpSecond->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lpSecond.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!SliderShown(*lpSecond), 5000);
    lpFirst.reset();
    lpSecond.reset();
}
} // namespace
