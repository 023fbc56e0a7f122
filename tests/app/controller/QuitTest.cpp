// SPDX-License-Identifier: GPL-3.0-or-later
// A real SIGTERM or SIGINT while the window waits for the device: the wait ends as failed,
// nothing new starts, the settings are saved and the application's loop ends with 0. A quit
// the user asks for meanwhile asks first; a settings file that cannot be written is told.
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "local/AppFolders.h"
#include "local/LocalPaths.h"
#include "net/Quitting.h"
#include "settings/Settings.h"
#include "support/FileHelpers.h"
#include "support/FileSizeLimit.h"
#include "support/TestHome.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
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

// A file the substitute device sends in about two seconds at QUIT_SLOW_RATE.
const size_t QUIT_MID_FILE_BYTES = 200 * 1024;
const char* const QUIT_SLOW_RATE = "100000";
// Far below the size of a settings file: its write fails as on a full disk.
const rlim_t QUIT_FULL_DISK_BYTES = 64;
const std::string QUIT_OLD_SETTINGS = "<?xml version=\"1.0\" ?>\n<Quillbox>\n    <Settings "
                                      "RecentDeviceIP=\"10.0.0.9\" />\n</Quillbox>\n";

// Runs zAct once, on the progress dialog, when it shows a title beginning with zTitle and
// has the keyboard.
class cWhenProgressShows
{
  public:
    cWhenProgressShows(const QString& zTitle, std::function<void(QWidget&)> zAct)
        : mTitle(zTitle), mAct(std::move(zAct))
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] { Poll(); });
        mTimer.start(QUIT_POLL_MS);
    }

    bool mDone = false;

  private:
    void Poll()
    {
        QWidget* lpModal = QApplication::activeModalWidget();
        if (mDone || lpModal == nullptr || lpModal->objectName() != "ProgressView" ||
            !lpModal->windowTitle().startsWith(mTitle) || QApplication::activeWindow() != lpModal)
            return;
        mDone = true;
        mAct(*lpModal);
    }

    QString mTitle;
    std::function<void(QWidget&)> mAct;
    QTimer mTimer;
};

// Every message box that comes up, in order, each answered with the button of that title.
class cBoxRecorder
{
  public:
    explicit cBoxRecorder(const QString& zButton = "OK") : mButton(zButton)
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] { Poll(); });
        mTimer.start(QUIT_POLL_MS);
    }

    QStringList mTexts;
    QStringList mInformative;
    // Run as each box shows, before it is answered.
    std::function<void()> mOnShown;

  private:
    void Poll()
    {
        auto* lpBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (lpBox == nullptr || lpBox == mpLast || !lpBox->isVisible())
            return;
        mpLast = lpBox;
        mTexts << lpBox->text();
        mInformative << lpBox->informativeText();
        if (mOnShown)
            mOnShown();
        ClickButtonWithText(*lpBox, mButton);
    }

    QString mButton;
    QPointer<QMessageBox> mpLast;
    QTimer mTimer;
};

// What the program writes on standard error meanwhile, through a pipe: no file size limit
// holds it back.
class cStandardErrorPipe
{
  public:
    cStandardErrorPipe()
    {
        if (pipe(mPipe) != 0)
            return;
        fcntl(mPipe[0], F_SETFL, O_NONBLOCK);
        std::fflush(stderr);
        mSaved = dup(STDERR_FILENO);
        dup2(mPipe[1], STDERR_FILENO);
    }

    ~cStandardErrorPipe()
    {
        Restore();
        close(mPipe[0]);
    }

    // Ends the capture; everything written until now.
    std::string Take()
    {
        Restore();
        std::string lText;
        char lBuffer[4096];
        ssize_t lRead = 0;
        while ((lRead = read(mPipe[0], lBuffer, sizeof(lBuffer))) > 0)
            lText.append(lBuffer, static_cast<size_t>(lRead));
        return lText;
    }

  private:
    void Restore()
    {
        if (mSaved < 0)
            return;
        std::fflush(stderr);
        dup2(mSaved, STDERR_FILENO);
        close(mSaved);
        close(mPipe[1]);
        mSaved = -1;
    }

    int mPipe[2] = {-1, -1};
    int mSaved = -1;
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

    // Downloads zName from the device, asking to quit with zQuit once the progress dialog
    // shows; each question is answered with zAnswer and kept in mQuestions. The application
    // loop's exit code, or -1 when the download ended and nothing quit.
    int QuitDuringDownload(const QString& zName, const std::function<void(QWidget&)>& zQuit,
                           const QString& zAnswer)
    {
        cBoxRecorder lBoxes(zAnswer);
        // Quit asked again while the question is up asks nothing more.
        lBoxes.mOnShown = [this] { mpController->close(); };
        cWhenProgressShows lQuit("Downloading to", zQuit);
        const int lExitCode = RunApplication(
            [&]
            {
                Download(zName);
                if (!IsQuitting())
                    QCoreApplication::exit(-1);
            });
        EXPECT_TRUE(lQuit.mDone);
        mQuestions = lBoxes.mTexts;
        return lExitCode;
    }

    std::string mSettingsPath;
    std::string mDestination;
    QStringList mQuestions;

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

const char* const QUIT_DOWNLOAD_QUESTION = "A download is running. Stop it and quit?";

void PressQuitKey(QWidget& zrProgress)
{
    QTest::keyClick(&zrProgress, Qt::Key_Q, Qt::ControlModifier);
}

TEST_F(QuitTest, CtrlQDuringADownloadAsksOnceAndQuitStopsItAsASignalWould)
{
    ASSERT_TRUE(StartDevice({"--slow", "20000"}));
    ASSERT_TRUE(Connect());
    const int lExitCode = QuitDuringDownload(
        "big.bin", [](QWidget& zrProgress) { PressQuitKey(zrProgress); }, "Quit");
    EXPECT_EQ(mQuestions, QStringList{QUIT_DOWNLOAD_QUESTION});
    EXPECT_EQ(lExitCode, 0);
    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_TRUE(PathExists(mSettingsPath)) << mSettingsPath;
    // The partial file went with its temporary name.
    EXPECT_EQ(ListFolder(mDestination), tNames{});
}

// The close box's request reaches the window as close(), blocked dialog or not.
TEST_F(QuitTest, ClosingTheWindowDuringADownloadAsksAndCancelLetsItComplete)
{
    WriteTestFile(mRoot + "/mid.bin", std::string(QUIT_MID_FILE_BYTES, 'm'));
    ASSERT_TRUE(StartDevice({"--slow", QUIT_SLOW_RATE}));
    ASSERT_TRUE(Connect());
    Controller& lrController = *mpController;
    const int lExitCode = QuitDuringDownload(
        "mid.bin", [&lrController](QWidget&) { lrController.close(); }, "Cancel");
    EXPECT_EQ(mQuestions, QStringList{QUIT_DOWNLOAD_QUESTION});
    EXPECT_EQ(lExitCode, -1);
    EXPECT_TRUE(mpController->isVisible());
    EXPECT_TRUE(mpController->IsConnected());
    EXPECT_EQ(ListFolder(mDestination), tNames{"mid.bin"});
    EXPECT_EQ(ReadTestFile(mDestination + "/mid.bin").size(), QUIT_MID_FILE_BYTES);
}

// The transfer goes on behind the question: a file that has come in whole when the user says
// Quit stays, with the device's date as any download has it.
TEST_F(QuitTest, AFileCompletedWhileTheQuitQuestionIsUpKeepsTheDevicesDate)
{
    const std::string lSource = mRoot + "/mid.bin";
    WriteTestFile(lSource, std::string(QUIT_MID_FILE_BYTES, 'm'));
    const timespec lTimes[2] = {{1700000000, 0}, {1700000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, lSource.c_str(), lTimes, 0), 0);
    ASSERT_TRUE(StartDevice({"--slow", QUIT_SLOW_RATE}));
    ASSERT_TRUE(Connect());
    const std::string lTarget = mDestination + "/mid.bin";
    bool lArrived = false;
    cBoxRecorder lBoxes("Quit");
    lBoxes.mOnShown = [&]
    { lArrived = QTest::qWaitFor([&] { return PathExists(lTarget); }, QUIT_BOUND_MS / 2); };
    Controller& lrController = *mpController;
    cWhenProgressShows lQuit("Downloading to", [&lrController](QWidget&) { lrController.close(); });
    const int lExitCode = RunApplication(
        [&]
        {
            SelectRows({"mid.bin"});
            mpController->DownloadFiles(mDestination, mpController->GetSelectedDownloadList());
            if (!IsQuitting())
                QCoreApplication::exit(-1);
        });
    EXPECT_EQ(lBoxes.mTexts, QStringList{QUIT_DOWNLOAD_QUESTION});
    EXPECT_TRUE(lArrived);
    EXPECT_EQ(lExitCode, 0);
    struct stat lInfo;
    ASSERT_EQ(stat(lTarget.c_str(), &lInfo), 0);
    EXPECT_EQ(lInfo.st_size, static_cast<off_t>(QUIT_MID_FILE_BYTES));
    EXPECT_EQ(lInfo.st_mtim.tv_sec, 1700000000);
}

// A full disk at the end: said once, with the reason and the file, and the old file stays.
TEST_F(QuitTest, ASettingsFileThatCannotBeWrittenIsToldOnceAndKeptAsItWas)
{
    WriteTestFile(mSettingsPath, QUIT_OLD_SETTINGS);
    cSettings::Get().mRecentDeviceIP = "10.0.0.7";
    cBoxRecorder lBoxes;
    {
        cFileSizeLimit lFullDisk(QUIT_FULL_DISK_BYTES);
        ASSERT_TRUE(lFullDisk.IsInForce());
        mpController->close();
        // The application's own quit closes the window again: nothing more is said.
        mpController->close();
    }
    EXPECT_EQ(lBoxes.mTexts, QStringList{"Settings not saved"});
    ASSERT_EQ(lBoxes.mInformative.size(), 1);
    EXPECT_TRUE(lBoxes.mInformative.front().startsWith(
        QString::fromStdString(mSettingsPath + " - File too large\n")))
        << lBoxes.mInformative.front().toStdString();
    EXPECT_EQ(ReadTestFile(mSettingsPath), QUIT_OLD_SETTINGS);
    EXPECT_EQ(ListFolder(GetParentFolder(mSettingsPath)), tNames{"Settings.xml"});
}

// A signal may come with nobody at the screen: a line on standard error, and no box.
TEST_F(QuitTest, ASettingsFileThatCannotBeWrittenAtASignalIsLoggedWithoutABox)
{
    WriteTestFile(mSettingsPath, QUIT_OLD_SETTINGS);
    cSettings::Get().mRecentDeviceIP = "10.0.0.7";
    cQuitWatch lWatch("", SIGTERM);
    cStandardErrorPipe lErrors;
    int lExitCode = -1;
    {
        cFileSizeLimit lFullDisk(QUIT_FULL_DISK_BYTES);
        ASSERT_TRUE(lFullDisk.IsInForce());
        lExitCode = RunApplication([&lWatch] { lWatch.Raise(); });
    }
    const std::string lLog = lErrors.Take();
    EXPECT_EQ(lExitCode, 0);
    EXPECT_EQ(lWatch.mOthers, QStringList());
    EXPECT_NE(lLog.find("quillbox: settings not saved: " + mSettingsPath + " - File too large\n"),
              std::string::npos)
        << lLog;
    EXPECT_EQ(ReadTestFile(mSettingsPath), QUIT_OLD_SETTINGS);
}
} // namespace
