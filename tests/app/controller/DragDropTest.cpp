// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "local/AppFolders.h"
#include "net/Log.h"
#include "settings/Settings.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
using tNames = std::vector<std::string>;

const char* const URI_LIST = "text/uri-list";
const char* const OCTET_STREAM = "application/octet-stream";
const char* const DIRECT_SAVE = "XdndDirectSave0";
// A download from the event loop is over well within this.
const int DRAG_WAIT_MS = 10000;
// Line ends, a NUL byte and non-ASCII bytes: a text file must arrive byte for byte.
const std::string NOTE_BYTES("plain text\r\nsecond line\n\0 and caf\xC3\xA9\n", 36);

// Answers every message box with OK and records "text | informative"; any other modal dialog
// but the progress dialog is recorded by name and rejected, so a test never hangs on one.
class cDialogWatch
{
  public:
    cDialogWatch()
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] { Poll(); });
        mTimer.start(10);
    }

    QStringList mSeen;

  private:
    void Poll()
    {
        QWidget* lpModal = QApplication::activeModalWidget();
        if (lpModal == nullptr || !lpModal->isVisible() || lpModal->objectName() == "ProgressView")
            return;
        if (auto* lpBox = qobject_cast<QMessageBox*>(lpModal))
        {
            mSeen << lpBox->text() + " | " + lpBox->informativeText();
            ClickButtonWithText(*lpBox, "OK");
            return;
        }
        mSeen << lpModal->objectName();
        if (auto* lpDialog = qobject_cast<QDialog*>(lpModal))
            lpDialog->reject();
    }

    QTimer mTimer;
};

QUrl FileUrl(const std::string& zPath)
{
    return QUrl::fromLocalFile(QString::fromStdString(zPath));
}

std::unique_ptr<QMimeData> UrlData(const QList<QUrl>& zrUrls)
{
    auto lpData = std::make_unique<QMimeData>();
    lpData->setUrls(zrUrls);
    return lpData;
}

class DragDropTest : public ControllerTest
{
  protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        // Some cases look at the diagnostic lines.
        QLoggingCategory::setFilterRules(QString::fromLatin1(LOG_CATEGORY_NAME) + "=true");
        mSource = MakeScratchFolder("drop");
        WriteTestFile(mSource + "/note.txt", NOTE_BYTES);
        std::filesystem::create_directories(mSource + "/Tree/Sub");
        std::filesystem::create_directories(mSource + "/Tree/Empty");
        WriteTestFile(mSource + "/Tree/top.txt", "top");
        WriteTestFile(mSource + "/Tree/Sub/deep.txt", "deep");
    }

    QAbstractItemModel& Model() const { return *Table().model(); }

    bool CanDrop(const QMimeData& zrData) const
    {
        return Model().canDropMimeData(&zrData, Qt::CopyAction, -1, -1, QModelIndex());
    }

    bool Drop(const QMimeData& zrData) const
    {
        return Model().dropMimeData(&zrData, Qt::CopyAction, -1, -1, QModelIndex());
    }

    // Enters, moves over and drops on the middle of the row, as the window system delivers a
    // drag from another program; true when the table took the drop.
    bool DropOnRow(const QMimeData& zrData, int zRow) const
    {
        QWidget* lpViewport = Table().viewport();
        const QPoint lPoint = Table().visualRect(Model().index(zRow, COLUMN_NAME)).center();
        QDragEnterEvent lEnter(lPoint, Qt::CopyAction, &zrData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lpViewport, &lEnter);
        QDragMoveEvent lMove(lPoint, Qt::CopyAction, &zrData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lpViewport, &lMove);
        if (!lEnter.isAccepted() || !lMove.isAccepted())
            return false;
        QDropEvent lDrop(QPointF(lPoint), Qt::CopyAction, &zrData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lpViewport, &lDrop);
        return lDrop.isAccepted();
    }

    // What a drag of the selected rows carries, as the table asks for it when a drag starts.
    std::unique_ptr<QMimeData> StartDrag() const
    {
        return std::unique_ptr<QMimeData>(
            Model().mimeData(Table().selectionModel()->selectedIndexes()));
    }

    // Each data request a target may make while the pointer only hovers over it: file URLs,
    // the bytes themselves, and the direct save reply before any folder was named. None of
    // them may fetch anything.
    static void ExpectNothingWhileHovering(const QMimeData& zrDrag)
    {
        EXPECT_EQ(zrDrag.data(URI_LIST), QByteArray());
        EXPECT_EQ(zrDrag.data(OCTET_STREAM), QByteArray());
        EXPECT_EQ(zrDrag.data(DIRECT_SAVE), QByteArray("F"));
    }

    // What a direct save target writes back at the drop on zFolder: a file URL for the
    // offered name.
    static std::string AnswerFor(const std::string& zFolder, const std::string& zName)
    {
        return FileUrl(zFolder + "/" + zName).toEncoded().toStdString();
    }

    std::string mSource;
};

TEST_F(DragDropTest, FilesDroppedOnAFolderRowLandInTheCurrentFolder)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    mpController->SetCurrentDirectory("Music");
    ASSERT_GE(RowOf("Live"), 0);
    cSettings::Get().mRecentUploadPath = "/somewhere/else";
    const auto lpData = UrlData({FileUrl(mSource + "/note.txt"), FileUrl(mSource + "/Tree")});
    cDialogWatch lWatch;

    testing::internal::CaptureStderr();
    EXPECT_TRUE(DropOnRow(*lpData, RowOf("Live")));
    const std::string lLog = testing::internal::GetCapturedStderr();

    EXPECT_NE(lLog.find("validate Drop\n"), std::string::npos) << lLog;
    EXPECT_EQ(ReadTestFile(mRoot + "/Music/note.txt"), NOTE_BYTES);
    EXPECT_EQ(ReadTestFile(mRoot + "/Music/Tree/top.txt"), "top");
    EXPECT_EQ(ReadTestFile(mRoot + "/Music/Tree/Sub/deep.txt"), "deep");
    EXPECT_FALSE(PathExists(mRoot + "/Music/Tree/Empty"));
    EXPECT_EQ(ListFolder(mRoot + "/Music/Live"), tNames{});
    // Listed again: the table shows what arrived, in the same folder.
    EXPECT_EQ(FolderText(), "/Music");
    EXPECT_TRUE(RowNames().contains("note.txt")) << RowNames().join(", ").toStdString();
    EXPECT_TRUE(RowNames().contains("Tree"));
    EXPECT_EQ(cSettings::Get().mRecentUploadPath, "/somewhere/else");
    EXPECT_TRUE(lWatch.mSeen.isEmpty()) << lWatch.mSeen.join("; ").toStdString();
}

TEST_F(DragDropTest, OnlyLocalFileUrlsAreTakenAndUploaded)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const tNames lBefore = ListFolder(mRoot);
    auto lText = std::make_unique<QMimeData>();
    lText->setText(QString::fromStdString(mSource + "/note.txt"));
    auto lEmptyList = std::make_unique<QMimeData>();
    lEmptyList->setData(URI_LIST, "");

    struct sCase
    {
        const char* mpWhat;
        std::unique_ptr<QMimeData> mpData;
        bool mValid;
        tNames mArrived;
    };
    sCase lCases[] = {
        {"web and remote links only",
         UrlData({QUrl("https://example.com/note.txt"), QUrl("sftp://host/tmp/note.txt")}),
         false,
         {}},
        {"a web link beside a file",
         UrlData({QUrl("https://example.com/a.txt"), FileUrl(mSource + "/note.txt")}),
         true,
         {"note.txt"}},
        // The folder itself arrives, not its contents loose in the current folder.
        {"a folder written with a final slash",
         UrlData({QUrl::fromEncoded(FileUrl(mSource + "/Tree").toEncoded() + "/")}),
         true,
         {"Tree"}},
        {"a path as plain text", std::move(lText), false, {}},
        {"an empty list", std::move(lEmptyList), false, {}},
    };
    cDialogWatch lWatch;
    for (sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mpWhat);
        EXPECT_EQ(CanDrop(*lCase.mpData), lCase.mValid);
        // Performed anyway, nothing but local files may reach the device.
        EXPECT_TRUE(Drop(*lCase.mpData));
        tNames lExpected = lBefore;
        lExpected.insert(lExpected.end(), lCase.mArrived.begin(), lCase.mArrived.end());
        std::sort(lExpected.begin(), lExpected.end());
        EXPECT_EQ(ListFolder(mRoot), lExpected);
        for (const std::string& lName : lCase.mArrived)
            std::filesystem::remove_all(mRoot + "/" + lName);
    }
    EXPECT_TRUE(lWatch.mSeen.isEmpty()) << lWatch.mSeen.join("; ").toStdString();
}

TEST_F(DragDropTest, ReadOnlyFolderAndNoConnectionRefuseTheDrop)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    mpController->SetCurrentDirectory("Locked");
    const auto lpData = UrlData({FileUrl(mSource + "/note.txt")});
    cDialogWatch lWatch;

    // The validation says yes; the refusal comes when the drop is performed.
    EXPECT_TRUE(CanDrop(*lpData));
    EXPECT_FALSE(Drop(*lpData));
    EXPECT_EQ(lWatch.mSeen, QStringList{"File drop failed | This folder is read only."});
    EXPECT_EQ(ListFolder(mRoot + "/Locked"), tNames{});

    mpController->DisconnectDevice();
    ASSERT_FALSE(mpController->IsConnected());
    EXPECT_TRUE(CanDrop(*lpData));
    EXPECT_FALSE(Drop(*lpData));
    EXPECT_EQ(lWatch.mSeen.size(), 1) << lWatch.mSeen.join("; ").toStdString();
    EXPECT_FALSE(PathExists(mRoot + "/note.txt"));
    EXPECT_EQ(ListFolder(mRoot + "/Locked"), tNames{});
}

TEST_F(DragDropTest, NothingIsFetchedBeforeTheDropAndTheTargetIsAnsweredAtOnce)
{
    WriteTestFile(mRoot + "/Caf\xC3\xA9 100%.txt", "accented");
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    cSettings::Get().mRecentDownloadPath = "/somewhere/else";
    const std::string lFolder = MakeScratchFolder("dest") + "/Zielordner \xC3\xBC";
    ASSERT_EQ(mkdir(lFolder.c_str(), 0700), 0);
    SelectRows({"README"});

    testing::internal::CaptureStderr();
    const std::unique_ptr<QMimeData> lpDrag = StartDrag();
    const std::string lLog = testing::internal::GetCapturedStderr();
    EXPECT_NE(lLog.find("writeRowsWithIndexes\n"), std::string::npos) << lLog;
    ASSERT_NE(lpDrag, nullptr);
    // No X display and no session bus here: no offer a target could take, and no data to take
    // while hovering.
    EXPECT_EQ(lpDrag->formats(), QStringList{});
    cDialogWatch lWatch;
    ExpectNothingWhileHovering(*lpDrag);
    QCoreApplication::processEvents();
    EXPECT_EQ(GetDragStagingFolders(), tNames{});
    EXPECT_EQ(ListFolder(lFolder), tNames{});

    // The rows selected at the drop count. The target has its reply before anything is fetched.
    SelectRows({"README", "Voice", "Caf\xC3\xA9 100%.txt"});
    EXPECT_EQ(mpController->AcceptDirectSave(AnswerFor(lFolder, "README"), "README"), 'S');
    EXPECT_EQ(ListFolder(lFolder), tNames{});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ListFolder(lFolder).size() == 3; }, DRAG_WAIT_MS));

    EXPECT_EQ(ListFolder(lFolder), (tNames{"Caf\xC3\xA9 100%.txt", "README", "Voice"}));
    EXPECT_EQ(ReadTestFile(lFolder + "/README"), ReadTestFile(mRoot + "/README"));
    EXPECT_EQ(ReadTestFile(lFolder + "/Caf\xC3\xA9 100%.txt"), "accented");
    EXPECT_EQ(ReadTestFile(lFolder + "/Voice/memo.wav"), ReadTestFile(mRoot + "/Voice/memo.wav"));
    EXPECT_EQ(GetDragStagingFolders(), tNames{});
    EXPECT_EQ(cSettings::Get().mRecentDownloadPath, "/somewhere/else");
    EXPECT_TRUE(lWatch.mSeen.isEmpty()) << lWatch.mSeen.join("; ").toStdString();
}

// The files themselves go only with rows that all have a copy here already, as it still is.
TEST_F(DragDropTest, FileUrlsAreOfferedOnlyForRowsDownloadedAlready)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lFolder = MakeScratchFolder("copies");
    SelectRows({"README", "b.aif", "a.wav"});
    ASSERT_EQ(mpController->DownloadFiles(lFolder, mpController->GetSelectedDownloadList()), "");
    const QList<QUrl> lBoth = {FileUrl(lFolder + "/README"), FileUrl(lFolder + "/b.aif")};
    // Renamed since: no longer its copy.
    ASSERT_EQ(std::rename((lFolder + "/a.wav").c_str(), (lFolder + "/moved.wav").c_str()), 0);

    struct sCase
    {
        const char* mpWhat;
        QStringList mRows;
        QList<QUrl> mUrls;
    };
    const sCase lCases[] = {
        {"downloaded files", {"README", "b.aif"}, lBoth},
        {"with a folder", {"README", "Voice"}, {}},
        {"with a file not downloaded", {"README", "Caf\xC3\xA9.txt"}, {}},
        {"with a copy moved away", {"README", "a.wav"}, {}},
    };
    WriteTestFile(mRoot + "/Caf\xC3\xA9.txt", "not fetched");
    mpController->OnRefreshButton();
    for (const sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mpWhat);
        SelectRows(lCase.mRows);
        const std::unique_ptr<QMimeData> lpDrag = StartDrag();
        ASSERT_NE(lpDrag, nullptr);
        EXPECT_EQ(lpDrag->formats(), lCase.mUrls.isEmpty() ? QStringList{} : QStringList{URI_LIST});
        EXPECT_EQ(lpDrag->urls(), lCase.mUrls);
    }

    // A copy changed since it was fetched.
    WriteTestFile(lFolder + "/b.aif", "changed here");
    SelectRows({"README", "b.aif"});
    EXPECT_EQ(StartDrag()->urls(), QList<QUrl>{});
    SelectRows({"README"});
    EXPECT_EQ(StartDrag()->data(URI_LIST), FileUrl(lFolder + "/README").toEncoded() + "\r\n");
    EXPECT_EQ(ListFolder(lFolder), (tNames{"README", "b.aif", "moved.wav"}));
}

TEST_F(DragDropTest, ADragNoTargetTookSaysWhatToUseInstead)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lFolder = MakeScratchFolder("dest");
    cDialogWatch lWatch;
    const QString lNotTaken = "The drag ended without a drop target taking the rows, so nothing "
                              "was downloaded; use Download (Alt+W) instead";

    // Dropped where nothing took it, or given up.
    SelectRows({"README"});
    std::unique_ptr<QMimeData> lpDrag = StartDrag();
    ASSERT_NE(lpDrag, nullptr);
    const QString lBefore = StatusText();
    lpDrag.reset();
    EXPECT_EQ(StatusText(), lBefore);
    QTRY_COMPARE_WITH_TIMEOUT(StatusText(), lNotTaken, DRAG_WAIT_MS);

    // Taken: the download's own report stays.
    mpController->SetStatusText("");
    lpDrag = StartDrag();
    ASSERT_NE(lpDrag, nullptr);
    EXPECT_EQ(mpController->AcceptDirectSave(AnswerFor(lFolder, "README"), "README"), 'S');
    lpDrag.reset();
    QTRY_VERIFY_WITH_TIMEOUT(StatusText().startsWith("Downloaded 1 file"), DRAG_WAIT_MS);
    // Longer than a target may take to call back.
    QTest::qWait(3000);
    EXPECT_TRUE(StatusText().startsWith("Downloaded 1 file")) << StatusText().toStdString();
    EXPECT_TRUE(lWatch.mSeen.isEmpty()) << lWatch.mSeen.join("; ").toStdString();
}

TEST_F(DragDropTest, ACancelledDragLeavesNothingBehind)
{
    WriteTestFile(mRoot + "/big.bin", std::string(2 * 1024 * 1024, 'b'));
    ASSERT_TRUE(StartDevice({"--slow", "1000000"}));
    ASSERT_TRUE(Connect());
    const tNames lTempBefore = ListFolder(GetAppTempFolder());
    SelectRows({"big.bin"});
    cDialogWatch lWatch;

    std::unique_ptr<QMimeData> lpDrag = StartDrag();
    ASSERT_NE(lpDrag, nullptr);
    ExpectNothingWhileHovering(*lpDrag);
    // Escape: the drag goes, and no answer ever comes.
    lpDrag.reset();
    QCoreApplication::processEvents();

    EXPECT_EQ(GetDragStagingFolders(), tNames{});
    EXPECT_EQ(ListFolder(GetAppTempFolder()), lTempBefore);
    EXPECT_TRUE(lWatch.mSeen.isEmpty()) << lWatch.mSeen.join("; ").toStdString();
    // The connection is free: nothing of a transfer is still on its way.
    mpController->SetCurrentDirectory("Music");
    EXPECT_EQ(FolderText(), "/Music");
}

TEST_F(DragDropTest, ADropOnAPlaceThatIsNoLocalFolderIsRefusedWithAText)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lFolder = MakeScratchFolder("dest");
    SelectRows({"README"});
    const std::unique_ptr<QMimeData> lpDrag = StartDrag();
    ASSERT_NE(lpDrag, nullptr);
    cDialogWatch lWatch;

    EXPECT_EQ(mpController->AcceptDirectSave("sftp://host/srv/README", "README"), 'E');
    // Shown once the target has its reply, never while it waits.
    EXPECT_TRUE(lWatch.mSeen.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lWatch.mSeen.isEmpty(); }, DRAG_WAIT_MS));
    EXPECT_EQ(lWatch.mSeen, QStringList{"Download failed | The rows were dropped on "
                                        "sftp://host/srv/README, which is not a folder on this "
                                        "computer, so nothing was downloaded"});

    // A folder gone by the drop, and a name the target made up, are refused the same way.
    EXPECT_EQ(mpController->AcceptDirectSave(AnswerFor(lFolder + "/gone", "README"), "README"),
              'E');
    ASSERT_TRUE(QTest::qWaitFor([&] { return lWatch.mSeen.size() == 2; }, DRAG_WAIT_MS));
    EXPECT_EQ(mpController->AcceptDirectSave(AnswerFor(lFolder, "other"), "README"), 'E');
    ASSERT_TRUE(QTest::qWaitFor([&] { return lWatch.mSeen.size() == 3; }, DRAG_WAIT_MS));
    EXPECT_TRUE(lWatch.mSeen[1].startsWith("Download failed | The folder the rows were dropped on"))
        << lWatch.mSeen[1].toStdString();
    EXPECT_TRUE(lWatch.mSeen[2].startsWith("Download failed | The drop target asked for another"))
        << lWatch.mSeen[2].toStdString();
    EXPECT_EQ(ListFolder(lFolder), tNames{});
    EXPECT_EQ(GetDragStagingFolders(), tNames{});
}

TEST_F(DragDropTest, PromiseDownloadsIntoANonAsciiDestination)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lDestination = MakeScratchFolder("dest") + "/Zielordner \xC3\xBC";
    ASSERT_EQ(mkdir(lDestination.c_str(), 0700), 0);
    SelectRows({"b.aif", "Music"});

    tNames lArrived = mpController->namesOfPromisedFilesDroppedAtDestination(lDestination);

    std::sort(lArrived.begin(), lArrived.end());
    EXPECT_EQ(lArrived, (tNames{lDestination + "/Music", lDestination + "/b.aif"}));
    EXPECT_EQ(ReadTestFile(lDestination + "/b.aif"), "bb");
    EXPECT_EQ(ReadTestFile(lDestination + "/Music/song.wav"), "song");
    EXPECT_TRUE(std::filesystem::is_directory(lDestination + "/Music/Live"));
}

TEST_F(DragDropTest, DragWithNothingWorthDownloadingCarriesNothing)
{
    WriteTestFile(mRoot + "/empty.txt", "");
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lFolder = MakeScratchFolder("dest");
    cDialogWatch lWatch;

    // Only an empty file and a folder without bytes: no drag at all.
    SelectRows({"empty.txt", "Locked"});
    EXPECT_EQ(StartDrag(), nullptr);

    // Rows worth it when the drag starts, but only the empty file selected at the drop.
    SelectRows({"README"});
    std::unique_ptr<QMimeData> lpDrag = StartDrag();
    ASSERT_NE(lpDrag, nullptr);
    SelectRows({"empty.txt"});
    EXPECT_EQ(mpController->AcceptDirectSave(AnswerFor(lFolder, "README"), "README"), 'F');

    // The connection gone by the drop, and when a drag starts.
    SelectRows({"README"});
    lpDrag = StartDrag();
    ASSERT_NE(lpDrag, nullptr);
    mpController->DisconnectDevice();
    EXPECT_EQ(mpController->AcceptDirectSave(AnswerFor(lFolder, "README"), "README"), 'F');
    EXPECT_EQ(StartDrag(), nullptr);

    QCoreApplication::processEvents();
    EXPECT_EQ(ListFolder(lFolder), tNames{});
    EXPECT_EQ(GetDragStagingFolders(), tNames{});
    EXPECT_TRUE(lWatch.mSeen.isEmpty()) << lWatch.mSeen.join("; ").toStdString();
}

TEST_F(DragDropTest, TransferFailuresAreShownInTheirBoxes)
{
    ASSERT_TRUE(StartDevice({"--close-after-bytes", "100"}));
    ASSERT_TRUE(Connect());
    const std::string lFolder = MakeScratchFolder("dest");
    cDialogWatch lWatch;

    SelectRows({"a.wav"});
    const std::unique_ptr<QMimeData> lpDrag = StartDrag();
    ASSERT_NE(lpDrag, nullptr);
    EXPECT_EQ(mpController->AcceptDirectSave(AnswerFor(lFolder, "a.wav"), "a.wav"), 'S');
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lWatch.mSeen.isEmpty(); }, DRAG_WAIT_MS));
    ASSERT_EQ(lWatch.mSeen.size(), 1) << lWatch.mSeen.join("; ").toStdString();
    EXPECT_TRUE(lWatch.mSeen[0].startsWith("Download failed | "));
    EXPECT_GT(lWatch.mSeen[0].size(), QString("Download failed | ").size());
    // Nothing half-received is left behind.
    EXPECT_EQ(ListFolder(lFolder), tNames{});

    ASSERT_TRUE(Connect());
    WriteTestFile(mSource + "/big.bin", std::string(1000, 'x'));
    EXPECT_TRUE(Drop(*UrlData({FileUrl(mSource + "/big.bin")})));
    ASSERT_EQ(lWatch.mSeen.size(), 2) << lWatch.mSeen.join("; ").toStdString();
    EXPECT_TRUE(lWatch.mSeen[1].startsWith("Upload failed | "));
    EXPECT_GT(lWatch.mSeen[1].size(), QString("Upload failed | ").size());
    EXPECT_FALSE(PathExists(mRoot + "/big.bin"));
}
} // namespace
