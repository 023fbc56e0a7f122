// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop notification at the end of a batch, against a session bus of the test's own
// with a small notification service of its own on it.
#include "ControllerFixture.h"

#include "support/FileHelpers.h"
#include "support/TestHome.h"
#include "support/TestSessionBus.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVariantMap>

#include <memory>
#include <string>

namespace
{
const char* const SERVICE = "org.freedesktop.Notifications";
const char* const SERVICE_PATH = "/org/freedesktop/Notifications";

// Records every notification it is sent. It lives in a thread of its own, so it answers
// while the window waits for its answer.
class cNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

  public:
    struct sNotification
    {
        QString mApplication;
        QString mSummary;
        QString mBody;
        QString mDesktopEntry;
    };

    std::vector<sNotification> Taken() const
    {
        QMutexLocker lLock(&mMutex);
        return mTaken;
    }

  public slots:
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }

    uint Notify(const QString& zApplication, uint, const QString&, const QString& zSummary,
                const QString& zBody, const QStringList&, const QVariantMap& zrHints, int)
    {
        QMutexLocker lLock(&mMutex);
        mTaken.push_back({zApplication, zSummary, zBody,
                          zrHints.value(QStringLiteral("desktop-entry")).toString()});
        return static_cast<uint>(mTaken.size());
    }

  private:
    mutable QMutex mMutex;
    std::vector<sNotification> mTaken;
};

class NotifyTest : public ControllerTest
{
  protected:
    static void SetUpTestSuite() { cTestSessionBus::Start(); }
    static void TearDownTestSuite() { cTestSessionBus::Stop(); }

    void SetUp() override
    {
        if (Address().isEmpty())
            GTEST_SKIP() << "no dbus-daemon to run a session bus";
        ControllerTest::SetUp();
        WriteTestFile(mRoot + "/take.bin", std::string(16000, 't'));
        mDest = MakeScratchFolder("notify");
    }

    void TearDown() override
    {
        // SetUp skipped before the fixture was made.
        if (Address().isEmpty())
            return;
        ControllerTest::TearDown();
        StopService();
    }

    void StartService(const QByteArray& zAddress)
    {
        mpService = std::make_unique<cNotificationService>();
        mpService->moveToThread(&mServiceThread);
        mServiceThread.start();
        QDBusConnection lBus =
            QDBusConnection::connectToBus(QString::fromLatin1(zAddress), "notify-service");
        ASSERT_TRUE(lBus.isConnected());
        ASSERT_TRUE(
            lBus.registerObject(SERVICE_PATH, mpService.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(lBus.registerService(SERVICE));
    }

    void StopService()
    {
        if (mpService == nullptr)
            return;
        QDBusConnection("notify-service").unregisterService(SERVICE);
        QDBusConnection::disconnectFromBus("notify-service");
        mServiceThread.quit();
        mServiceThread.wait();
        mpService.reset();
    }

    // Downloads take.bin (about 3.2 s at 5000 bytes a second); another window of the desktop
    // takes the keyboard meanwhile when zTurnAway.
    void DownloadSlowly(bool zTurnAway)
    {
        ASSERT_TRUE(StartDevice({"--slow", "5000"}));
        ASSERT_TRUE(Connect());
        QWidget lElsewhere;
        lElsewhere.setObjectName("Elsewhere");
        QTimer lTurn;
        lTurn.setInterval(50);
        QObject::connect(&lTurn, &QTimer::timeout,
                         [&]
                         {
                             if (zTurnAway && QApplication::activeWindow() != &lElsewhere)
                             {
                                 lElsewhere.show();
                                 lElsewhere.activateWindow();
                             }
                         });
        lTurn.start();
        SelectRows({"take.bin"});
        EXPECT_EQ(mpController->DownloadFiles(mDest, mpController->GetSelectedDownloadList()), "");
        EXPECT_EQ(ReadTestFile(mDest + "/take.bin"), std::string(16000, 't'));
        EXPECT_EQ(QApplication::activeWindow() == &lElsewhere, zTurnAway);
    }

    QByteArray Address() const { return cTestSessionBus::GetAddress(); }

    QThread mServiceThread;
    std::unique_ptr<cNotificationService> mpService;
    std::string mDest;
};

TEST_F(NotifyTest, ABatchEndingWhileTheUserIsElsewhereIsNotified)
{
    StartService(Address());
    DownloadSlowly(true);

    QTRY_COMPARE_WITH_TIMEOUT(mpService->Taken().size(), size_t{1}, 5000);
    const cNotificationService::sNotification lTaken = mpService->Taken().front();
    EXPECT_EQ(lTaken.mApplication, QCoreApplication::applicationName());
    // The service finds the program's name and icon in its desktop entry.
    EXPECT_EQ(lTaken.mDesktopEntry, "io.github.quillbox.Quillbox");
    EXPECT_EQ(lTaken.mSummary, "Download finished");
    EXPECT_EQ(lTaken.mBody, StatusText());
    EXPECT_TRUE(lTaken.mBody.startsWith("Downloaded 1 file, 16.0 kB, to ~/notify-"));
}

TEST_F(NotifyTest, NoneWhileTheUserWatchesTheWindow)
{
    StartService(Address());
    DownloadSlowly(false);

    // Anything sent would have come by now: the bus is local.
    QTest::qWait(500);
    EXPECT_TRUE(mpService->Taken().empty());
    EXPECT_TRUE(StatusText().startsWith("Downloaded 1 file"));
}

// A bus without a notification service: the batch ends as ever, with nothing shown.
TEST_F(NotifyTest, NoServiceNoNotification)
{
    DownloadSlowly(true);
    EXPECT_TRUE(StatusText().startsWith("Downloaded 1 file"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
} // namespace

#include "NotifyTest.moc"
