// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ModalSession.h"
#include "ModalHelper.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{
// A window whose button stops the innermost session, as a dialog's Cancel does.
class cProbeWindow : public QDialog
{
  public:
    // The click handler captures nothing: StopModal is static and finds the session to stop by
    // itself, so the window needs no pointer to one.
    explicit cProbeWindow(const QString& zName)
    {
        setObjectName(zName);
        auto* lpLayout = new QVBoxLayout(this);
        auto* lpStop = new QPushButton(QStringLiteral("Stop"), this);
        lpStop->setObjectName(QStringLiteral("stopButton"));
        lpLayout->addWidget(lpStop);
        connect(lpStop, &QPushButton::clicked, []() { cModalSession::StopModal(); });
    }
};

// Runs the session as an owner's waiting loop does, until it stops or the bound is reached.
int RunUntilStopped(cModalSession& zrSession, int zBoundMs = 10000)
{
    // Each round of the wait calls Run again and keeps its latest answer, so MODAL_CONTINUES
    // coming back means that the bound passed first.
    int lAnswer = MODAL_CONTINUES;
    (void)QTest::qWaitFor([&]() { return (lAnswer = zrSession.Run()) != MODAL_CONTINUES; },
                          zBoundMs);
    return lAnswer;
}
} // namespace

TEST(ModalSessionTest, BeginShowsTheWindowApplicationModalAndEndGivesItBack)
{
    cProbeWindow lWindow(QStringLiteral("Probe"));
    {
        cModalSession lSession(lWindow);
        EXPECT_TRUE(lWindow.isVisible());
        EXPECT_EQ(lWindow.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(QApplication::activeModalWidget(), &lWindow);
        // Asked twice, because a session that nothing has stopped must go on answering
        // MODAL_CONTINUES.
        EXPECT_EQ(lSession.Run(), MODAL_CONTINUES);
        EXPECT_EQ(lSession.Run(), MODAL_CONTINUES);

        lSession.End();
        EXPECT_FALSE(lSession.IsRunning());
        EXPECT_FALSE(lWindow.isVisible());
        EXPECT_EQ(lWindow.windowModality(), Qt::NonModal);
        // Ending a session that has already ended must do nothing more.
        lSession.End();
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ModalSessionTest, ButtonOfTheWindowStopsTheSession)
{
    cProbeWindow lWindow(QStringLiteral("Probe"));
    cModalSession lSession(lWindow);
    // Set up before the loop is entered, since RunUntilStopped returns only once the session has
    // stopped or the bound has passed.
    auto lpAnswer = AnswerModal(QStringLiteral("Probe"), [](QWidget& zrWindow)
                                { ClickButton(zrWindow, QStringLiteral("stopButton")); });

    EXPECT_EQ(RunUntilStopped(lSession), MODAL_STOPPED);
    EXPECT_TRUE(lpAnswer->WasAnswered());
    // The answer stays until the owner ends the session.
    EXPECT_EQ(lSession.Run(), MODAL_STOPPED);
}

TEST(ModalSessionTest, StopModalStopsOnlyTheInnermostSessionWithItsCode)
{
    cProbeWindow lOuterWindow(QStringLiteral("Outer"));
    cProbeWindow lInnerWindow(QStringLiteral("Inner"));
    cModalSession lOuter(lOuterWindow);
    // Begun last, so this is the innermost session, the one StopModal acts on first.
    cModalSession lInner(lInnerWindow);

    cModalSession::StopModal(7);
    EXPECT_EQ(lInner.Run(), 7);
    // The code 7 went to the inner session alone; the outer one has not been stopped.
    EXPECT_EQ(lOuter.Run(), MODAL_CONTINUES);

    lInner.End();
    // With the inner session ended, the outer one is innermost, and a StopModal without a code
    // makes its Run answer MODAL_STOPPED.
    cModalSession::StopModal();
    EXPECT_EQ(lOuter.Run(), MODAL_STOPPED);
    lOuter.End();
    // With no session running nothing is stopped and nothing breaks.
    cModalSession::StopModal();
}

TEST(ModalSessionTest, WindowDestroyedDuringTheSessionAnswersAborted)
{
    auto lpWindow = std::make_unique<cProbeWindow>(QStringLiteral("Probe"));
    cModalSession lSession(*lpWindow);
    // The window goes while the session on it is still open, so Run and End below have to work
    // without it.
    lpWindow.reset();

    EXPECT_EQ(lSession.Run(), MODAL_ABORTED);
    lSession.End();
}
