// SPDX-License-Identifier: GPL-3.0-or-later
// Rows dragged out to a target that calls the drag's source back over the session bus, as the
// folder views of Plasma and Dolphin do, on a bus of the test's own. The drop target is played
// by another connection to the bus, in a thread of its own: it waits for its reply while the
// window goes on.
#include "ControllerFixture.h"

#include "support/FileHelpers.h"
#include "support/TestHome.h"
#include "support/TestSessionBus.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using tNames = std::vector<std::string>;

const char* const SERVICE_TYPE = "application/x-kde-ark-dndextract-service";
const char* const PATH_TYPE = "application/x-kde-ark-dndextract-path";
const char* const EXTRACT_INTERFACE = "org.kde.ark.DndExtract";
const char* const EXTRACT_METHOD = "extractSelectedFilesTo";
const int CALL_WAIT_MS = 10000;
const int ARRIVAL_WAIT_MS = 20000;
// Longer than the window waits for a target to call back after the drag's end.
const int AFTER_ANSWER_WAIT_MS = 3000;
// Shorter than the bound after which a call's download starts even while its drag lasts.
const int DRAG_LASTS_MS = 300;
const int FOLDER_FILES = 20;
const size_t FOLDER_FILE_BYTES = 1000;
// The folder takes about a second to arrive: a download run before the reply would be seen.
const char* const DEVICE_BYTES_PER_SECOND = "20000";

std::string FolderFileName(int zFile)
{
    return "take-" + std::to_string(10 + zFile) + ".bin";
}

std::string FolderFileBytes(int zFile)
{
    return std::string(FOLDER_FILE_BYTES, static_cast<char>('a' + zFile));
}

// The object a drag names, as the drop target reads it off the drag.
struct sDragObject
{
    explicit sDragObject(const QMimeData& zrDrag)
        : mService(QString::fromUtf8(zrDrag.data(SERVICE_TYPE))),
          mPath(QString::fromUtf8(zrDrag.data(PATH_TYPE)))
    {
    }

    QString mService;
    QString mPath;
};

// What the drop target got back.
struct sCallReply
{
    QDBusMessage::MessageType mType = QDBusMessage::InvalidMessage;
    QString mErrorName;
    // Files of the watched folder at the moment the reply came.
    size_t mFilesAtReply = 0;
};

// Runs zCall on a bus connection of another program's, in a thread of its own, while the window
// goes on; false when it did not end in time.
bool RunAsDropTarget(const std::function<void(QDBusConnection&)>& zCall)
{
    std::atomic<bool> lDone{false};
    std::thread lThread(
        [&]
        {
            {
                QDBusConnection lBus = QDBusConnection::connectToBus(
                    QString::fromLatin1(cTestSessionBus::GetAddress()), "drop-target");
                if (lBus.isConnected())
                    zCall(lBus);
            }
            QDBusConnection::disconnectFromBus("drop-target");
            lDone = true;
        });
    const bool lEnded = QTest::qWaitFor([&] { return lDone.load(); }, CALL_WAIT_MS);
    lThread.join();
    return lEnded;
}

// Answers every message box with OK and records "text | informative".
class cBoxWatch
{
  public:
    cBoxWatch()
    {
        QObject::connect(&mTimer, &QTimer::timeout,
                         [this]
                         {
                             auto* lpBox =
                                 qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                             if (lpBox == nullptr || !lpBox->isVisible())
                                 return;
                             mSeen << lpBox->text() + " | " + lpBox->informativeText();
                             lpBox->accept();
                         });
        mTimer.start(10);
    }

    QStringList mSeen;

  private:
    QTimer mTimer;
};

class DragOutBusTest : public ControllerTest
{
  protected:
    static void SetUpTestSuite() { cTestSessionBus::Start(); }
    static void TearDownTestSuite() { cTestSessionBus::Stop(); }

    void SetUp() override
    {
        // The Wayland binary says here what it lacks.
        if (const char* lpMissing = std::getenv("QUILLBOX_TEST_PLATFORM_MISSING"))
            GTEST_SKIP() << lpMissing;
        if (cTestSessionBus::GetAddress().isEmpty())
            GTEST_SKIP() << "no dbus-daemon to run a session bus";
        ControllerTest::SetUp();
        std::filesystem::create_directories(mRoot + "/Twenty");
        for (int lFile = 0; lFile < FOLDER_FILES; ++lFile)
            WriteTestFile(mRoot + "/Twenty/" + FolderFileName(lFile), FolderFileBytes(lFile));
        mDest = MakeScratchFolder("bus-drop");
    }

    std::unique_ptr<QMimeData> StartDrag() const
    {
        return std::unique_ptr<QMimeData>(
            Table().model()->mimeData(Table().selectionModel()->selectedIndexes()));
    }

    // The drop target calls the object the drag names with zFolder, waiting for the reply as
    // those file managers do.
    static sCallReply CallBack(const sDragObject& zrObject, const std::string& zFolder,
                               const std::string& zWatched)
    {
        sCallReply lReply;
        const bool lEnded = RunAsDropTarget(
            [&](QDBusConnection& zrBus)
            {
                QDBusInterface lSource(zrObject.mService, zrObject.mPath, EXTRACT_INTERFACE, zrBus);
                const QDBusMessage lAnswer =
                    lSource.call(EXTRACT_METHOD, QString::fromStdString(zFolder));
                lReply.mFilesAtReply = ListFolder(zWatched).size();
                lReply.mType = lAnswer.type();
                lReply.mErrorName = lAnswer.errorName();
            });
        EXPECT_TRUE(lEnded);
        return lReply;
    }

    std::string mDest;
};

// The drag names an object of this program's; its interface is the one the targets call.
TEST_F(DragOutBusTest, TheDragNamesAnObjectOfItsOwnOnTheSessionBus)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    SelectRows({"README", "Twenty"});
    const std::unique_ptr<QMimeData> lpDrag = StartDrag();
    ASSERT_NE(lpDrag, nullptr);

    // No X display here, and no row has a local copy: the call is all there is to take.
    EXPECT_EQ(lpDrag->formats(), (QStringList{SERVICE_TYPE, PATH_TYPE}));
    EXPECT_EQ(QString::fromUtf8(lpDrag->data(SERVICE_TYPE)),
              QDBusConnection::sessionBus().baseService());
    const sDragObject lObject(*lpDrag);
    EXPECT_TRUE(lObject.mPath.startsWith("/")) << lObject.mPath.toStdString();

    QString lDescription;
    ASSERT_TRUE(RunAsDropTarget(
        [&](QDBusConnection& zrBus)
        {
            const QDBusMessage lAnswer = zrBus.call(QDBusMessage::createMethodCall(
                lObject.mService, lObject.mPath, "org.freedesktop.DBus.Introspectable",
                "Introspect"));
            if (!lAnswer.arguments().isEmpty())
                lDescription = lAnswer.arguments().constFirst().toString();
        }));
    EXPECT_TRUE(lDescription.contains("<interface name=\"org.kde.ark.DndExtract\">"))
        << lDescription.toStdString();
    EXPECT_TRUE(lDescription.contains(QRegularExpression(
        "<method name=\"extractSelectedFilesTo\">\\s*<arg [^>]*type=\"s\" direction=\"in\"/>")))
        << lDescription.toStdString();

    // Each drag has an object of its own.
    EXPECT_NE(sDragObject(*StartDrag()).mPath, lObject.mPath);
}

TEST_F(DragOutBusTest, ATargetCallingBackDuringTheDragGetsTheFolderWithTheNormalReport)
{
    ASSERT_TRUE(StartDevice({"--slow", DEVICE_BYTES_PER_SECOND}));
    ASSERT_TRUE(Connect());
    SelectRows({"Twenty"});
    std::unique_ptr<QMimeData> lpDrag = StartDrag();
    ASSERT_NE(lpDrag, nullptr);
    cBoxWatch lWatch;

    const sCallReply lReply = CallBack(sDragObject(*lpDrag), mDest, mDest + "/Twenty");
    // Answered at once: the folder was still to come.
    EXPECT_EQ(lReply.mType, QDBusMessage::ReplyMessage) << lReply.mErrorName.toStdString();
    EXPECT_LT(lReply.mFilesAtReply, size_t{FOLDER_FILES});
    // Nothing starts while the drag lasts: its own event loop would hold the keyboard and the
    // pointer, and the progress dialog's Cancel with them.
    QTest::qWait(DRAG_LASTS_MS);
    EXPECT_EQ(ListFolder(mDest), tNames{});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    lpDrag.reset();

    QTRY_VERIFY_WITH_TIMEOUT(StatusText().startsWith("Downloaded "), ARRIVAL_WAIT_MS);
    EXPECT_TRUE(StatusText().startsWith("Downloaded 20 files, 20.0 kB, to ~/bus-drop-"))
        << StatusText().toStdString();
    tNames lExpected;
    for (int lFile = 0; lFile < FOLDER_FILES; ++lFile)
    {
        lExpected.push_back(FolderFileName(lFile));
        EXPECT_EQ(ReadTestFile(mDest + "/Twenty/" + FolderFileName(lFile)), FolderFileBytes(lFile));
    }
    EXPECT_EQ(ListFolder(mDest + "/Twenty"), lExpected);
    EXPECT_EQ(ListFolder(mDest), tNames{"Twenty"});
    // Taken: nothing tells otherwise afterwards.
    QTest::qWait(AFTER_ANSWER_WAIT_MS);
    EXPECT_TRUE(StatusText().startsWith("Downloaded 20 files")) << StatusText().toStdString();
    EXPECT_TRUE(lWatch.mSeen.isEmpty()) << lWatch.mSeen.join("; ").toStdString();
}

TEST_F(DragOutBusTest, OnlyALocalFolderOfTheDragStillUnderWayIsServed)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    SelectRows({"README"});
    std::unique_ptr<QMimeData> lpFirst = StartDrag();
    ASSERT_NE(lpFirst, nullptr);
    const sDragObject lFirst(*lpFirst);
    cBoxWatch lWatch;

    // A place elsewhere: refused with a text, once the target has its reply.
    const sCallReply lRemote = CallBack(lFirst, "smb://studio/share/Recordings", mDest);
    EXPECT_EQ(lRemote.mType, QDBusMessage::ReplyMessage) << lRemote.mErrorName.toStdString();
    QTRY_COMPARE_WITH_TIMEOUT(lWatch.mSeen.size(), 1, CALL_WAIT_MS);
    EXPECT_EQ(lWatch.mSeen[0], "Download failed | The rows were dropped on "
                               "smb://studio/share/Recordings, which is not a folder on this "
                               "computer, so nothing was downloaded");

    // The same drop told again, and a call meant for a drag that another one followed.
    EXPECT_EQ(CallBack(lFirst, mDest, mDest).mType, QDBusMessage::ReplyMessage);
    SelectRows({"README"});
    const std::unique_ptr<QMimeData> lpSecond = StartDrag();
    ASSERT_NE(lpSecond, nullptr);
    const sCallReply lStale = CallBack(lFirst, mDest, mDest);
    EXPECT_EQ(lStale.mType, QDBusMessage::ErrorMessage);
    EXPECT_EQ(lStale.mErrorName, "org.freedesktop.DBus.Error.UnknownObject");

    // Whatever either would have fetched had its time to start.
    QTest::qWait(500);
    EXPECT_EQ(ListFolder(mDest), tNames{});
    EXPECT_EQ(lWatch.mSeen.size(), 1) << lWatch.mSeen.join("; ").toStdString();
}
} // namespace
