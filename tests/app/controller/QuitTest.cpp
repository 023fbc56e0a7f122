// SPDX-License-Identifier: GPL-3.0-or-later
// A real SIGTERM or SIGINT while the window waits for the device: the wait ends as failed,
// nothing new starts, the settings are saved and the application's loop ends with 0.
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "local/AppFolders.h"
#include "settings/Settings.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QTableView>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using tNames = std::vector<std::string>;

const size_t QUIT_BIG_FILE_BYTES = 4 * 1024 * 1024;
const int QUIT_POLL_MS = 10;
const int QUIT_BOUND_MS = 60000;
const int QUIT_STUCK_CODE = 99;

// Raises the signal once the progress dialog shows a title beginning with zTitle (or when
// told to), then records and rejects every other modal dialog: nothing may be asked of a
// quitting user.
class cQuitWatch
{
  public:
    cQuitWatch(const QString& zTitle, int zSignal) : mTitle(zTitle), mSignal(zSignal)
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] { Poll(); });
        mTimer.start(QUIT_POLL_MS);
    }

    void Raise()
    {
        mRaised = true;
        raise(mSignal);
    }

    bool mRaised = false;
    QStringList mOthers;

  private:
    void Poll()
    {
        QWidget* lpModal = QApplication::activeModalWidget();
        if (lpModal == nullptr || !lpModal->isVisible())
            return;
        if (lpModal->objectName() == "ProgressView")
        {
            if (!mRaised && !mTitle.isEmpty() && lpModal->windowTitle().startsWith(mTitle))
                Raise();
            return;
        }
        if (!mRaised)
            return;
        mOthers << lpModal->objectName();
        if (auto* lpDialog = qobject_cast<QDialog*>(lpModal))
            lpDialog->reject();
    }

    QString mTitle;
    int mSignal;
    QTimer mTimer;
};

class QuitTest : public ControllerTest
{
  public:
    // What the user started when the signal came; each runs inside the event loop.
    void ConnectToDevice() { Connect(); }
    void DownloadFolder() { Download("Music"); }
    void DownloadBigFile() { Download("big.bin"); }
    void UploadBigFile()
    {
        const std::string lFile = MakeScratchFolder("quit-source") + "/upload.bin";
        WriteTestFile(lFile, std::string(QUIT_BIG_FILE_BYTES, 'u'));
        mpController->UploadFiles({lFile}, "");
    }
    // Dropped on the destination: the download runs from the event loop once the target has
    // its reply; a failure would be shown in a box.
    void DragOutBigFile()
    {
        SelectRows({"big.bin"});
        const std::unique_ptr<QMimeData> lpDrag(
            Table().model()->mimeData(Table().selectionModel()->selectedIndexes()));
        ASSERT_NE(lpDrag, nullptr);
        const QUrl lAnswer = QUrl::fromLocalFile(QString::fromStdString(mDestination + "/big.bin"));
        ASSERT_EQ(mpController->AcceptDirectSave(lAnswer.toEncoded().toStdString(), "big.bin"),
                  'S');
    }

  protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        ASSERT_TRUE(mpController->QuitOnStopSignals());
        mSettingsPath = cSettings::Get().mFilePath;
        std::remove(mSettingsPath.c_str());
        mDestination = MakeScratchFolder("quit-destination");
        WriteTestFile(mRoot + "/big.bin", std::string(QUIT_BIG_FILE_BYTES, 'q'));
    }

    // Starts zAction in the application's event loop and answers the loop's exit code; the
    // watch in place raises the signal meanwhile. A quit that never comes fails the test.
    static int RunApplication(const std::function<void()>& zAction)
    {
        QTimer lStuck;
        lStuck.setSingleShot(true);
        QObject::connect(&lStuck, &QTimer::timeout,
                         []
                         {
                             ADD_FAILURE() << "the application did not quit";
                             QCoreApplication::exit(QUIT_STUCK_CODE);
                         });
        lStuck.start(QUIT_BOUND_MS);
        QTimer::singleShot(0, zAction);
        return QApplication::exec();
    }

    void ExpectQuitCompleted(int zExitCode, const cQuitWatch& zrWatch)
    {
        EXPECT_EQ(zExitCode, 0);
        EXPECT_FALSE(mpController->IsConnected());
        EXPECT_TRUE(PathExists(mSettingsPath)) << mSettingsPath;
        EXPECT_EQ(zrWatch.mOthers, QStringList());
    }

    std::string mSettingsPath;
    std::string mDestination;

  private:
    void Download(const QString& zName)
    {
        SelectRows({zName});
        mpController->DownloadFiles(mDestination, mpController->GetSelectedDownloadList());
    }
};

struct sWaitCase
{
    const char* mName;
    std::vector<std::string> mDeviceArgs;
    bool mConnectFirst;
    const char* mWaitTitle;
    int mSignal;
    void (QuitTest::*mStart)();
};

void PrintTo(const sWaitCase& zrCase, std::ostream* zpStream)
{
    *zpStream << zrCase.mName;
}

// Each device holds its wait open: no welcome, replies sent slowly, an upload read slowly.
const sWaitCase WAIT_CASES[] = {
    {"Connect", {"--no-welcome"}, false, "Searching for", SIGTERM, &QuitTest::ConnectToDevice},
    {"Listing",
     {"--slow", "300"},
     false,
     "Reading Folder Contents",
     SIGINT,
     &QuitTest::ConnectToDevice},
    {"Sizing", {"--slow", "300"}, true, "Downloading to", SIGTERM, &QuitTest::DownloadFolder},
    {"Download", {"--slow", "20000"}, true, "Downloading to", SIGINT, &QuitTest::DownloadBigFile},
    {"Upload",
     {"--slow-read", "50000"},
     true,
     "Uploading files",
     SIGTERM,
     &QuitTest::UploadBigFile},
    {"DragOutDownload",
     {"--slow", "20000"},
     true,
     "Downloading to",
     SIGTERM,
     &QuitTest::DragOutBigFile},
};

class QuitDuringWaitTest : public QuitTest, public ::testing::WithParamInterface<sWaitCase>
{
};

TEST_P(QuitDuringWaitTest, EndsTheWaitAsFailedAndQuitsCleanly)
{
    const sWaitCase& lrCase = GetParam();
    ASSERT_TRUE(StartDevice(lrCase.mDeviceArgs));
    if (lrCase.mConnectFirst)
    {
        ASSERT_TRUE(Connect());
    }
    cQuitWatch lWatch(lrCase.mWaitTitle, lrCase.mSignal);
    const int lExitCode = RunApplication([&] { (this->*lrCase.mStart)(); });
    EXPECT_TRUE(lWatch.mRaised);
    ExpectQuitCompleted(lExitCode, lWatch);
    // A partial download goes with its temporary file; nothing starts after the quit.
    EXPECT_EQ(ListFolder(mDestination), tNames{});
    EXPECT_EQ(GetDragStagingFolders(), tNames{});
}

INSTANTIATE_TEST_SUITE_P(Waits, QuitDuringWaitTest, ::testing::ValuesIn(WAIT_CASES),
                         [](const ::testing::TestParamInfo<sWaitCase>& zrInfo)
                         { return std::string(zrInfo.param.mName); });

// Delete and create folder are over once their command is written, so the signal comes as
// their dialog is answered and is served in the first turn of their wait.
TEST_F(QuitTest, QuitWhileDeletingDeletesNothingMore)
{
    WriteTestFile(mRoot + "/c1.txt", "1");
    WriteTestFile(mRoot + "/c2.txt", "2");
    WriteTestFile(mRoot + "/c3.txt", "3");
    ASSERT_TRUE(StartDevice({"--slow", "2000"}));
    ASSERT_TRUE(Connect());
    SelectRows({"c1.txt", "c2.txt", "c3.txt"});
    cQuitWatch lWatch("", SIGTERM);
    auto lpAnswer = AnswerModal("MessageBox",
                                [&lWatch](QWidget& zrBox)
                                {
                                    ClickButtonWithText(zrBox, "Delete");
                                    lWatch.Raise();
                                });
    const int lExitCode = RunApplication([&] { mpController->OnDeleteButton(); });
    EXPECT_TRUE(lpAnswer->WasAnswered());
    ExpectQuitCompleted(lExitCode, lWatch);
    // The device handles what reached it before the quit; the quit itself sends nothing more.
    mDevice.Stop();
    const tNames lLeft = ListFolder(mRoot);
    EXPECT_EQ(std::count(lLeft.begin(), lLeft.end(), "c2.txt"), 1);
    EXPECT_EQ(std::count(lLeft.begin(), lLeft.end(), "c3.txt"), 1);
}

TEST_F(QuitTest, QuitWhileCreatingAFolderShowsNothingAndQuits)
{
    ASSERT_TRUE(StartDevice({"--slow", "2000"}));
    ASSERT_TRUE(Connect());
    cQuitWatch lWatch("", SIGINT);
    auto lpAnswer = AnswerModal("CreateFolder",
                                [&lWatch](QWidget& zrDialog)
                                {
                                    TypeInto(zrDialog, "label", "New");
                                    ClickButton(zrDialog, "okDlg");
                                    lWatch.Raise();
                                });
    const int lExitCode = RunApplication([&] { mpController->OnCreateFolderButton(); });
    EXPECT_TRUE(lpAnswer->WasAnswered());
    ExpectQuitCompleted(lExitCode, lWatch);
}
} // namespace
