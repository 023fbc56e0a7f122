// SPDX-License-Identifier: GPL-3.0-or-later
// The small services: clock, repeating timer, log lines, web pages, window placement.
#include "net/Clock.h"
#include "net/Log.h"
#include "net/RepeatingTimer.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"
#include "toolkit/WebPage.h"
#include "toolkit/WindowPlacement.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QObject>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <thread>
#include <unistd.h>

// Checks each service by its outward effect: time passed, ticks counted, text on standard error,
// an address received, a window's frame. The timer tests wait through QTest, which keeps the event
// loop running meanwhile. The log and web page tests change state of the whole process and put it
// back, so that later tests do not inherit it.
TEST(ClockTest, MeasuresElapsedSeconds)
{
    const double lStart = GetCurrentTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const double lElapsed = GetCurrentTime() - lStart;

    // The sleep lasts at least 50 ms, which is 0.05 in seconds; the upper bound is wide to allow
    // for a busy machine.
    EXPECT_GE(lElapsed, 0.05);
    EXPECT_LT(lElapsed, 5.0);
}

TEST(RepeatingTimerTest, FiresEveryIntervalUntilInvalidated)
{
    int lTicks = 0;
    cRepeatingTimer lTimer(0.01, [&]() { ++lTicks; });
    EXPECT_TRUE(lTimer.IsValid());

    EXPECT_TRUE(QTest::qWaitFor([&]() { return lTicks >= 3; }, 5000));
    lTimer.Invalidate();
    const int lTicksAtStop = lTicks;
    // Long enough for about five more ticks at 0.01 s, had the timer gone on.
    QTest::qWait(50);

    EXPECT_FALSE(lTimer.IsValid());
    EXPECT_EQ(lTicks, lTicksAtStop);
}

TEST(RepeatingTimerTest, HandlerMayDestroyItsTimer)
{
    int lTicks = 0;
    // Declared before the timer is made, so that the handler can capture it by reference and reset
    // it.
    std::unique_ptr<cRepeatingTimer> lpTimer;
    lpTimer = std::make_unique<cRepeatingTimer>(0.01,
                                                [&]()
                                                {
                                                    ++lTicks;
                                                    lpTimer.reset();
                                                });

    EXPECT_TRUE(QTest::qWaitFor([&]() { return lpTimer == nullptr; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(lTicks, 1);
}

// The lines written meanwhile on standard error, with the diagnostics category on or off.
std::string LogLinesWith(bool zCategoryOn)
{
    QLoggingCategory::setFilterRules(QString::fromLatin1(LOG_CATEGORY_NAME) +
                                     (zCategoryOn ? "=true" : "=false"));
    const std::string lPath = MakeScratchFolder("log") + "/stderr.txt";
    // A copy of the real standard error is kept, so that it can be put back once the file has
    // taken over its descriptor.
    const int lSaved = dup(STDERR_FILENO);
    const int lFile = open(lPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(lFile, STDERR_FILENO);

    // The percent signs must come out unchanged: the text is not a format.
    LogLine("New device host: 100%s <%d>");
    // Ends in a newline already, and must not gain a second one.
    LogLine("validate Drop\n");

    dup2(lSaved, STDERR_FILENO);
    close(lSaved);
    close(lFile);
    QLoggingCategory::setFilterRules(QString());
    return ReadTestFile(lPath);
}

TEST(LogLineTest, WritesTheTextAsOneLineOnStandardError)
{
    EXPECT_EQ(LogLinesWith(true), "New device host: 100%s <%d>\nvalidate Drop\n");
}

// A user who did not ask for diagnostics sees none.
TEST(LogLineTest, WritesNothingUnlessTheCategoryIsOn)
{
    EXPECT_EQ(LogLinesWith(false), "");
}

namespace
{
// The handler is called by its slot's name, which needs Q_OBJECT and the moc file included at the
// end.
class cUrlRecorder : public QObject
{
    Q_OBJECT
  public:
    QList<QUrl> mUrls;
  public slots:
    void Open(const QUrl& zUrl) { mUrls.push_back(zUrl); }
};
} // namespace

TEST(OpenWebPageTest, HandsTheAddressToTheBrowser)
{
    cUrlRecorder lRecorder;
    QDesktopServices::setUrlHandler(QStringLiteral("quillbox-test"), &lRecorder, "Open");

    EXPECT_TRUE(OpenWebPage("quillbox-test://help.example/support/help.html?lang=en"));
    // It has the handled scheme, so the recorder would hold a second address if this one were
    // passed on.
    EXPECT_FALSE(OpenWebPage("quillbox-test://bad host/"));
    EXPECT_FALSE(OpenWebPage("no scheme at all"));

    // The registration points at a local object, so it is removed before the ASSERT, which may
    // leave the test early.
    QDesktopServices::unsetUrlHandler(QStringLiteral("quillbox-test"));
    ASSERT_EQ(lRecorder.mUrls.size(), 1);
    EXPECT_EQ(lRecorder.mUrls[0].toString().toStdString(),
              "quillbox-test://help.example/support/help.html?lang=en");
}

TEST(WindowPlacementTest, CentresAWindowOverAnotherKeepingItsSize)
{
    QWidget lMain;
    lMain.setGeometry(100, 80, 800, 600);
    lMain.show();
    QWidget lDialog;
    lDialog.resize(300, 120);
    lDialog.show();
    const QSize lSize = lDialog.frameGeometry().size();

    CentreWindowOver(lDialog, lMain);

    EXPECT_EQ(lDialog.frameGeometry().size(), lSize);
    EXPECT_EQ(lDialog.frameGeometry().center(), lMain.frameGeometry().center());
}

#include "ServicesTest.moc"
