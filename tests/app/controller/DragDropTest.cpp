// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "local/AppFolders.h"
#include "settings/Settings.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTableView>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
using tNames = std::vector<std::string>;

const char* const URI_LIST = "text/uri-list";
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

std::string GetFolderOf(const std::string& zPath)
{
    return zPath.substr(0, zPath.rfind('/'));
}

std::string GetNameOf(const std::string& zPath)
{
    return zPath.substr(zPath.rfind('/') + 1);
}

class DragDropTest : public ControllerTest
{
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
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
        QDropEvent lDrop(QPointF(lPoint), Qt::CopyAction, &zrData, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(lpViewport, &lDrop);
        return lDrop.isAccepted();
    }

    // What a drag of the selected rows carries, as the table asks for it when a drag starts.
    std::unique_ptr<QMimeData> StartDrag() const
    {
        return std::unique_ptr<QMimeData>(
            Model().mimeData(Table().selectionModel()->selectedIndexes()));
    }

    // Asks the drag for its file URLs as a drop target does; the local paths they name.
    static tNames Fetch(const QMimeData& zrDrag)
    {
        tNames lPaths;
        for (const QByteArray& lLine : zrDrag.data(URI_LIST).split('\n'))
        {
            const QUrl lUrl = QUrl::fromEncoded(lLine.trimmed());
            if (!lLine.trimmed().isEmpty())
                lPaths.push_back(lUrl.isLocalFile() ? lUrl.toLocalFile().toStdString()
                                                    : lUrl.toString().toStdString());
        }
        return lPaths;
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
         UrlData({QUrl("https://example.com/note.txt"), QUrl("sftp://host/tmp/note.txt")}), false,
         {}},
        {"a web link beside a file",
         UrlData({QUrl("https://example.com/a.txt"), FileUrl(mSource + "/note.txt")}), true,
         {"note.txt"}},
        // The folder itself arrives, not its contents loose in the current folder.
        {"a folder written with a final slash",
         UrlData({QUrl::fromEncoded(FileUrl(mSource + "/Tree").toEncoded() + "/")}), true,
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

TEST_F(DragDropTest, DraggedRowsAreDownloadedOnceWhenTheTargetAsks)
{
    WriteTestFile(mRoot + "/Caf\xC3\xA9 100%.txt", "accented");
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    cSettings::Get().mRecentDownloadPath = "/somewhere/else";
    SelectRows({"README", "Voice", "Caf\xC3\xA9 100%.txt"});

    testing::internal::CaptureStderr();
    const std::unique_ptr<QMimeData> lpDrag = StartDrag();
    const std::string lLog = testing::internal::GetCapturedStderr();
    EXPECT_NE(lLog.find("writeRowsWithIndexes\n"), std::string::npos) << lLog;
    ASSERT_NE(lpDrag, nullptr);
    EXPECT_TRUE(lpDrag->hasFormat(URI_LIST));
    // A promise: nothing is downloaded before the target asks.
    EXPECT_EQ(GetDragStagingFolders(), tNames{});

    cDialogWatch lWatch;
    const tNames lPaths = Fetch(*lpDrag);
    ASSERT_EQ(lPaths.size(), 3u);
    const std::string lFolder = GetFolderOf(lPaths[0]);
    EXPECT_EQ(GetFolderOf(lFolder), GetAppTempFolder());
    tNames lNames;
    for (const std::string& lPath : lPaths)
    {
        EXPECT_EQ(GetFolderOf(lPath), lFolder);
        lNames.push_back(GetNameOf(lPath));
    }
    std::sort(lNames.begin(), lNames.end());
    EXPECT_EQ(lNames, (tNames{"Caf\xC3\xA9 100%.txt", "README", "Voice"}));
    EXPECT_EQ(ReadTestFile(lFolder + "/README"), ReadTestFile(mRoot + "/README"));
    EXPECT_EQ(ReadTestFile(lFolder + "/Caf\xC3\xA9 100%.txt"), "accented");
    EXPECT_EQ(ListFolder(lFolder + "/Voice"), tNames{"memo.wav"});
    EXPECT_EQ(ReadTestFile(lFolder + "/Voice/memo.wav"), ReadTestFile(mRoot + "/Voice/memo.wav"));

    // Asked again, after the device's file changed and with the rows selected once more: the
    // same files, not fetched anew.
    WriteTestFile(mRoot + "/README", "changed on the device");
    SelectRows({"README", "Voice", "Caf\xC3\xA9 100%.txt"});
    EXPECT_TRUE(lpDrag->hasFormat(URI_LIST));
    EXPECT_EQ(Fetch(*lpDrag), lPaths);
    EXPECT_EQ(lpDrag->urls().size(), 3);
    EXPECT_EQ(ReadTestFile(lFolder + "/README"), "read me");
    EXPECT_EQ(GetDragStagingFolders().size(), 1u);
    EXPECT_EQ(cSettings::Get().mRecentDownloadPath, "/somewhere/else");
    EXPECT_TRUE(lWatch.mSeen.isEmpty()) << lWatch.mSeen.join("; ").toStdString();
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

TEST_F(DragDropTest, StagingFolderIsPrivateAndGoesAtTheNextDragAndAtTheEnd)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    SelectRows({"README"});
    const std::unique_ptr<QMimeData> lpFirst = StartDrag();
    ASSERT_NE(lpFirst, nullptr);
    const tNames lFirst = Fetch(*lpFirst);
    ASSERT_EQ(lFirst.size(), 1u);
    const std::string lFirstFolder = GetFolderOf(lFirst[0]);

    struct stat lInfo;
    ASSERT_EQ(lstat(lFirstFolder.c_str(), &lInfo), 0);
    EXPECT_TRUE(S_ISDIR(lInfo.st_mode));
    EXPECT_EQ(lInfo.st_uid, geteuid());
    EXPECT_EQ(lInfo.st_mode & 0777, 0700u);

    SelectRows({"b.aif"});
    const std::unique_ptr<QMimeData> lpSecond = StartDrag();
    ASSERT_NE(lpSecond, nullptr);
    EXPECT_FALSE(PathExists(lFirstFolder));
    const tNames lSecond = Fetch(*lpSecond);
    ASSERT_EQ(lSecond.size(), 1u);
    EXPECT_EQ(ReadTestFile(lSecond[0]), "bb");
    EXPECT_NE(GetFolderOf(lSecond[0]), lFirstFolder);

    mpController->applicationShouldTerminate();
    mpController.reset();
    EXPECT_FALSE(PathExists(GetFolderOf(lSecond[0])));
    EXPECT_EQ(GetDragStagingFolders(), tNames{});

    mpController = std::make_unique<Controller>();
    mpController->applicationDidFinishLaunching();
}

TEST_F(DragDropTest, DragWithNothingWorthDownloadingCarriesNothing)
{
    WriteTestFile(mRoot + "/empty.txt", "");
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    cDialogWatch lWatch;

    // Only an empty file and a folder without bytes: no drag at all.
    SelectRows({"empty.txt", "Locked"});
    EXPECT_EQ(StartDrag(), nullptr);

    // Rows worth it when the drag starts, but only the empty file selected when the target asks.
    SelectRows({"README"});
    std::unique_ptr<QMimeData> lpDrag = StartDrag();
    ASSERT_NE(lpDrag, nullptr);
    SelectRows({"empty.txt"});
    EXPECT_EQ(Fetch(*lpDrag), tNames{});
    EXPECT_FALSE(lpDrag->hasFormat(URI_LIST));

    // The connection gone by the time the target asks, and when a drag starts.
    SelectRows({"README"});
    lpDrag = StartDrag();
    ASSERT_NE(lpDrag, nullptr);
    mpController->DisconnectDevice();
    EXPECT_EQ(Fetch(*lpDrag), tNames{});
    EXPECT_EQ(StartDrag(), nullptr);

    EXPECT_EQ(GetDragStagingFolders(), tNames{});
    EXPECT_TRUE(lWatch.mSeen.isEmpty()) << lWatch.mSeen.join("; ").toStdString();
}

TEST_F(DragDropTest, TransferFailuresAreShownInTheirBoxes)
{
    ASSERT_TRUE(StartDevice({"--close-after-bytes", "100"}));
    ASSERT_TRUE(Connect());
    cDialogWatch lWatch;

    SelectRows({"a.wav"});
    const std::unique_ptr<QMimeData> lpDrag = StartDrag();
    ASSERT_NE(lpDrag, nullptr);
    EXPECT_EQ(Fetch(*lpDrag), tNames{});
    ASSERT_EQ(lWatch.mSeen.size(), 1) << lWatch.mSeen.join("; ").toStdString();
    EXPECT_TRUE(lWatch.mSeen[0].startsWith("Download failed | "));
    EXPECT_GT(lWatch.mSeen[0].size(), QString("Download failed | ").size());
    // Nothing half-received is offered or left behind.
    const tNames lFolders = GetDragStagingFolders();
    ASSERT_EQ(lFolders.size(), 1u);
    EXPECT_EQ(ListFolder(GetAppTempFolder() + "/" + lFolders[0]), tNames{});

    ASSERT_TRUE(Connect());
    WriteTestFile(mSource + "/big.bin", std::string(1000, 'x'));
    EXPECT_TRUE(Drop(*UrlData({FileUrl(mSource + "/big.bin")})));
    ASSERT_EQ(lWatch.mSeen.size(), 2) << lWatch.mSeen.join("; ").toStdString();
    EXPECT_TRUE(lWatch.mSeen[1].startsWith("Upload failed | "));
    EXPECT_GT(lWatch.mSeen[1].size(), QString("Upload failed | ").size());
    EXPECT_FALSE(PathExists(mRoot + "/big.bin"));
}
} // namespace
