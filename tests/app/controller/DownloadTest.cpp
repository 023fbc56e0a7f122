// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "dialogs/ProgressController.h"
#include "local/LocalPaths.h"
#include "settings/Settings.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
using tNames = std::vector<std::string>;
using cDeviceDirList = cClientProtocol::cDeviceDirList;
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;

const std::string A_WAV(1500, 'a');
const int POLL_MS = 5;

// Calls zTick from the event loop every few milliseconds while it lives, so a test can watch
// and answer what the operation shows while it runs.
class cPoller
{
  public:
    explicit cPoller(std::function<void()> zTick)
    {
        mTimer.setInterval(POLL_MS);
        QObject::connect(&mTimer, &QTimer::timeout, std::move(zTick));
        mTimer.start();
    }

  private:
    QTimer mTimer;
};

// Answers every overwrite prompt in turn with the next button (Cancel, with a failure, once
// they run out), recording each prompt's first line and whether it stood centred over zrMain.
class cPromptAnswers
{
  public:
    cPromptAnswers(const QWidget& zrMain, std::vector<const char*> zButtons)
        : mButtons(std::move(zButtons)), mPoller([this, &zrMain] { Poll(zrMain); })
    {
    }

    // Without the files' sizes and dates.
    QStringList mTexts;
    bool mAllCentred = true;

  private:
    void Poll(const QWidget& zrMain)
    {
        QWidget* lpPrompt = QApplication::activeModalWidget();
        if (lpPrompt == nullptr || !lpPrompt->isVisible() || lpPrompt->objectName() != "CopyFolder")
            return;
        mTexts << WithoutFileFacts(lpPrompt->findChild<QLabel*>("mpText1")->text());
        const QPoint lOffset = lpPrompt->frameGeometry().center() - zrMain.frameGeometry().center();
        // Placed before its layout has settled its size, so a few pixels off.
        mAllCentred = mAllCentred && lOffset.manhattanLength() <= 4;
        const size_t lTurn = static_cast<size_t>(mTexts.size()) - 1;
        if (lTurn >= mButtons.size())
            ADD_FAILURE() << "unexpected prompt: " << mTexts.back().toStdString();
        ClickButton(*lpPrompt, lTurn < mButtons.size() ? mButtons[lTurn] : "onCancel");
    }

    std::vector<const char*> mButtons;
    cPoller mPoller;
};

// The question about zName in a scratch folder below the test's home.
QString Question(const std::string& zFolder, const std::string& zName)
{
    return QString::fromStdString("Replace '" + zName + "' in ~/" + GetLastPathComponent(zFolder) +
                                  " with the device's copy?");
}

// Any modal dialog but the progress dialog and the allowed ones is recorded and closed.
class cModalRecorder
{
  public:
    explicit cModalRecorder(const QStringList& zAllowed = {})
        : mPoller(
              [this, zAllowed]
              {
                  QWidget* lpModal = QApplication::activeModalWidget();
                  if (lpModal == nullptr || lpModal->objectName() == "ProgressView" ||
                      zAllowed.contains(lpModal->objectName()))
                      return;
                  mSeen << lpModal->objectName();
                  if (auto* lpDialog = qobject_cast<QDialog*>(lpModal))
                      lpDialog->reject();
              })
    {
    }

    QStringList mSeen;

  private:
    cPoller mPoller;
};

class DownloadTest : public ControllerTest
{
  protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        // Settings are process-wide and saved at the end of every test.
        cSettings::Get().mRecentDownloadPath.clear();
        mDest = MakeScratchFolder("dest");
    }

    // Downloads the selected rows into zDest, as both roads into the operation do.
    std::string DownloadSelected(const QStringList& zNames, const std::string& zDest)
    {
        SelectRows(zNames);
        return mpController->DownloadFiles(zDest, mpController->GetSelectedDownloadList());
    }

    std::string mDest;
};

tNames EntryNames(const cDeviceDirList& zrList)
{
    tNames lNames;
    for (const cDeviceFileInfo& lEntry : zrList.mFile)
        lNames.push_back(lEntry.mName);
    return lNames;
}

TEST_F(DownloadTest, SelectionListKeepsRowOrderAndLeavesOutEmptyEntries)
{
    WriteTestFile(mRoot + "/empty.txt", "");
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());

    // Folders first, then by type: Fixed, Locked (no bytes), Music, Voice, README, b.aif,
    // a.wav, empty.txt.
    SelectRows({"empty.txt", "a.wav", "Locked", "Music", "README"});
    cDeviceDirList lList = mpController->GetSelectedDownloadList();
    EXPECT_EQ(lList.mDir, "");
    EXPECT_EQ(EntryNames(lList), (tNames{"Music", "README", "a.wav"}));
    EXPECT_TRUE(lList.mFile[0].mIsDir);
    EXPECT_EQ(lList.mFile[2].mSize, 1500);

    DoubleClickRow("Music");
    SelectRows({"Live", "song.wav"});
    lList = mpController->GetSelectedDownloadList();
    EXPECT_EQ(lList.mDir, "Music");
    EXPECT_EQ(EntryNames(lList), tNames{"song.wav"});
}

TEST_F(DownloadTest, ButtonAsksForASelectionAndIgnoresEmptyFiles)
{
    WriteTestFile(mRoot + "/empty.txt", "");
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());

    QString lText, lInformative;
    auto lpAnswer = AnswerModal("MessageBox",
                                [&](QWidget& zrBox)
                                {
                                    lText = static_cast<QMessageBox&>(zrBox).text();
                                    lInformative =
                                        static_cast<QMessageBox&>(zrBox).informativeText();
                                    ClickButtonWithText(zrBox, "OK");
                                });
    mpController->OnDownloadButton();
    EXPECT_TRUE(lpAnswer->WasAnswered());
    EXPECT_EQ(lText, "No files selected");
    EXPECT_EQ(lInformative, "Please select the files you wish to download");

    // Nothing worth a transfer: no panel, no message.
    cModalRecorder lRecorder;
    SelectRows({"empty.txt", "Locked"});
    QTest::mouseClick(&Button("mpDownloadButton"), Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_TRUE(lRecorder.mSeen.isEmpty()) << lRecorder.mSeen.join(", ").toStdString();
    EXPECT_TRUE(ListFolder(mDest).empty());
}

TEST_F(DownloadTest, ButtonDownloadsFilesAndTreesIntoTheChosenFolder)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lChosen = mDest + "/Chosen";
    ASSERT_EQ(mkdir(lChosen.c_str(), 0700), 0);

    QString lTitle, lStartFolder;
    auto lpPanel = AnswerModal(
        "OpenPanel",
        [&](QWidget& zrPanel)
        {
            lTitle = zrPanel.windowTitle();
            lStartFolder = static_cast<QFileDialog&>(zrPanel).directory().absolutePath();
            static_cast<QFileDialog&>(zrPanel).setDirectory(QString::fromStdString(mDest));
            TypeInto(zrPanel, "fileNameEdit", "Chosen");
            if (QWidget* lpPopup = QApplication::activePopupWidget())
                lpPopup->close();
            ::PressKey(zrPanel, Qt::Key_Return);
        });
    cModalRecorder lNoMessage({"OpenPanel"});
    SelectRows({"README", "Music", "a.wav"});
    QTest::mouseClick(&Button("mpDownloadButton"), Qt::LeftButton);

    ASSERT_TRUE(lpPanel->WasAnswered());
    EXPECT_EQ(lTitle, "Choose file download destination folder");
    EXPECT_EQ(lStartFolder.toStdString(), TestHomeFolder());
    EXPECT_TRUE(lNoMessage.mSeen.isEmpty()) << lNoMessage.mSeen.join(", ").toStdString();
    EXPECT_EQ(ListFolder(lChosen), (tNames{"Music", "README", "a.wav"}));
    EXPECT_EQ(ReadTestFile(lChosen + "/README"), "read me");
    EXPECT_EQ(ReadTestFile(lChosen + "/a.wav"), A_WAV);
    EXPECT_EQ(ListFolder(lChosen + "/Music"), (tNames{"Live", "song.wav"}));
    EXPECT_EQ(ReadTestFile(lChosen + "/Music/song.wav"), "song");
    EXPECT_TRUE(ListFolder(lChosen + "/Music/Live").empty());
    EXPECT_EQ(cSettings::Get().mRecentDownloadPath, lChosen);
    // The shown folder is listed again and the controls follow it.
    EXPECT_EQ(FolderText(), "/");
    EXPECT_EQ(RowNames().size(), 7);
    EXPECT_TRUE(Button("mpUploadButton").isEnabled());

    // The next panel starts where the last download went.
    auto lpAgain =
        AnswerModal("OpenPanel",
                    [&](QWidget& zrPanel)
                    {
                        lStartFolder =
                            static_cast<QFileDialog&>(zrPanel).directory().absolutePath();
                        static_cast<QDialog&>(zrPanel).reject();
                    });
    SelectRows({"b.aif"});
    QTest::mouseClick(&Button("mpDownloadButton"), Qt::LeftButton);
    ASSERT_TRUE(lpAgain->WasAnswered());
    EXPECT_EQ(lStartFolder.toStdString(), lChosen);
    EXPECT_FALSE(PathExists(lChosen + "/b.aif"));
}

// Before the first download the panel opens in the desktop's download folder, wherever the
// user's folder names put it.
TEST_F(DownloadTest, TheFirstPanelOpensInTheDesktopsDownloadFolder)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lDownloads = TestHomeFolder() + "/T\xC3\xA9l\xC3\xA9"
                                                      "chargements";
    ASSERT_EQ(mkdir(lDownloads.c_str(), 0700), 0);
    const std::string lUserDirs = TestHomeFolder() + "/config/user-dirs.dirs";
    WriteTestFile(lUserDirs, "XDG_DOWNLOAD_DIR=\"$HOME/T\xC3\xA9l\xC3\xA9"
                             "chargements\"\n");
    cSettings::Get().mRecentDownloadPath.clear();

    QString lStartFolder;
    auto lpPanel =
        AnswerModal("OpenPanel",
                    [&](QWidget& zrPanel)
                    {
                        lStartFolder =
                            static_cast<QFileDialog&>(zrPanel).directory().absolutePath();
                        static_cast<QDialog&>(zrPanel).reject();
                    });
    SelectRows({"README"});
    QTest::mouseClick(&Button("mpDownloadButton"), Qt::LeftButton);
    std::remove(lUserDirs.c_str());

    ASSERT_TRUE(lpPanel->WasAnswered());
    EXPECT_EQ(lStartFolder.toStdString(), lDownloads);
    EXPECT_FALSE(PathExists(lDownloads + "/README"));
}

// A device sends an empty file as it says "no such file", with length 0: listed with no
// bytes, it is made empty, with the device's date, and counted only then.
TEST_F(DownloadTest, AnEmptyFileInAFolderIsMadeEmpty)
{
    ASSERT_EQ(mkdir((mRoot + "/Marks").c_str(), 0755), 0);
    WriteTestFile(mRoot + "/Marks/empty.txt", "");
    WriteTestFile(mRoot + "/Marks/full.txt", "full");
    const timespec lTimes[2] = {{1700000000, 0}, {1700000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (mRoot + "/Marks/empty.txt").c_str(), lTimes, 0), 0);
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());

    EXPECT_EQ(DownloadSelected({"Marks"}, mDest), "");
    EXPECT_EQ(ListFolder(mDest + "/Marks"), (tNames{"empty.txt", "full.txt"}));
    struct stat lInfo;
    ASSERT_EQ(stat((mDest + "/Marks/empty.txt").c_str(), &lInfo), 0);
    EXPECT_EQ(lInfo.st_size, 0);
    EXPECT_EQ(lInfo.st_mtim.tv_sec, 1700000000);
    EXPECT_TRUE(StatusText().startsWith("Downloaded 2 files, 4 bytes, to "))
        << StatusText().toStdString();
}

TEST_F(DownloadTest, OverwritePromptAnswers)
{
    struct sCase
    {
        const char* mButton;
        std::string mFirst;  // b.aif afterwards, "" when it is missing
        std::string mSecond; // a.wav afterwards
    };
    const sCase CASES[] = {
        {"onNo", "old", A_WAV},
        {"onCancel", "old", ""},
        {"onYes", "bb", A_WAV},
    };
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    for (const sCase& lrCase : CASES)
    {
        SCOPED_TRACE(lrCase.mButton);
        const std::string lDest = MakeScratchFolder("prompt");
        WriteTestFile(lDest + "/b.aif", "old");

        cPromptAnswers lPrompts(*mpController, {lrCase.mButton});
        // b.aif comes first in row order.
        EXPECT_EQ(DownloadSelected({"a.wav", "b.aif"}, lDest), "");

        EXPECT_EQ(lPrompts.mTexts, QStringList{Question(lDest, "b.aif")});
        EXPECT_TRUE(lPrompts.mAllCentred);
        EXPECT_EQ(ReadTestFile(lDest + "/b.aif"), lrCase.mFirst);
        EXPECT_EQ(PathExists(lDest + "/a.wav"), !lrCase.mSecond.empty());
        EXPECT_EQ(ReadTestFile(lDest + "/a.wav"), lrCase.mSecond);
    }
}

TEST_F(DownloadTest, YesToAllReplacesInEverySubfolderUntilTheNextDownload)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    WriteTestFile(mDest + "/README", "old");
    ASSERT_EQ(mkdir((mDest + "/Music").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((mDest + "/Voice").c_str(), 0700), 0);
    WriteTestFile(mDest + "/Music/song.wav", "old");
    WriteTestFile(mDest + "/Music/mine.txt", "mine");
    WriteTestFile(mDest + "/Voice/memo.wav", "old");
    {
        cPromptAnswers lPrompts(*mpController, {"onYesToAll"});
        EXPECT_EQ(DownloadSelected({"README", "Music", "Voice"}, mDest), "");
        EXPECT_EQ(lPrompts.mTexts.size(), 1);
    }
    EXPECT_EQ(ReadTestFile(mDest + "/README"), "read me");
    EXPECT_EQ(ReadTestFile(mDest + "/Music/song.wav"), "song");
    EXPECT_EQ(ReadTestFile(mDest + "/Voice/memo.wav"), "memo");
    // Folders merge into what is there.
    EXPECT_EQ(ReadTestFile(mDest + "/Music/mine.txt"), "mine");

    cPromptAnswers lAgain(*mpController, {"onNo"});
    EXPECT_EQ(DownloadSelected({"README"}, mDest), "");
    EXPECT_EQ(lAgain.mTexts.size(), 1);
}

TEST_F(DownloadTest, NoToAllKeepsEveryExistingFileAndFetchesTheNewOnes)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    WriteTestFile(mDest + "/README", "old");
    ASSERT_EQ(mkdir((mDest + "/Music").c_str(), 0700), 0);
    WriteTestFile(mDest + "/Music/song.wav", "old song");
    WriteTestFile(mDest + "/a.wav", "old a");

    cPromptAnswers lPrompts(*mpController, {"onNoToAll"});
    EXPECT_EQ(DownloadSelected({"README", "Music", "Voice", "a.wav"}, mDest), "");

    EXPECT_EQ(lPrompts.mTexts.size(), 1);
    EXPECT_EQ(ReadTestFile(mDest + "/README"), "old");
    EXPECT_EQ(ReadTestFile(mDest + "/Music/song.wav"), "old song");
    EXPECT_EQ(ReadTestFile(mDest + "/a.wav"), "old a");
    EXPECT_EQ(ReadTestFile(mDest + "/Voice/memo.wav"), "memo");
    EXPECT_TRUE(PathExists(mDest + "/Music/Live"));
}

TEST_F(DownloadTest, SkipIdenticalFetchesOnlyWhatIsMissingOrChanged)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const QStringList lSelection = {"README", "Music", "Voice", "a.wav"};
    ASSERT_EQ(DownloadSelected(lSelection, mDest), "");
    const QString lStatusBefore = StatusText();
    // Copies of the same size and date with other bytes show whether a file was fetched again.
    for (const auto& [lpName, lpContent] :
         {std::pair{"/README", "READ ME"}, std::pair{"/Voice/memo.wav", "MEMO"}})
    {
        struct stat lOnDevice;
        ASSERT_EQ(stat((mRoot + lpName).c_str(), &lOnDevice), 0);
        WriteTestFile(mDest + lpName, lpContent);
        const struct timespec lTimes[2] = {{0, UTIME_OMIT}, lOnDevice.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, (mDest + lpName).c_str(), lTimes, 0), 0);
    }
    WriteTestFile(mDest + "/Music/song.wav", "a song of another size");
    ASSERT_EQ(std::remove((mDest + "/a.wav").c_str()), 0);

    {
        // Music/song.wav is the first file met; the answer holds for the rest of the batch.
        cPromptAnswers lPrompts(*mpController, {"onSkipIdentical"});
        EXPECT_EQ(DownloadSelected(lSelection, mDest), "");
        EXPECT_EQ(lPrompts.mTexts, QStringList{QString::fromStdString(
                                       "Replace 'song.wav' in ~/" + GetLastPathComponent(mDest) +
                                       "/Music with the device's copy?")});
    }
    EXPECT_EQ(ReadTestFile(mDest + "/README"), "READ ME");
    EXPECT_EQ(ReadTestFile(mDest + "/Voice/memo.wav"), "MEMO");
    EXPECT_EQ(ReadTestFile(mDest + "/Music/song.wav"), "song");
    EXPECT_EQ(ReadTestFile(mDest + "/a.wav"), A_WAV);
    EXPECT_TRUE(StatusText().endsWith("; 2 skipped")) << StatusText().toStdString();
    EXPECT_NE(lStatusBefore, StatusText());

    // The next download asks again.
    cPromptAnswers lAgain(*mpController, {"onNo"});
    EXPECT_EQ(DownloadSelected({"README"}, mDest), "");
    EXPECT_EQ(lAgain.mTexts.size(), 1);
}

TEST_F(DownloadTest, AnythingAtTheLocalPathIsAskedAbout)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    // A link to nothing cannot be opened, yet it is the user's and is not replaced unasked.
    ASSERT_EQ(symlink("nowhere", (mDest + "/README").c_str()), 0);

    cPromptAnswers lPrompts(*mpController, {"onNo"});
    EXPECT_EQ(DownloadSelected({"README"}, mDest), "");
    EXPECT_EQ(lPrompts.mTexts.size(), 1);
    char lTarget[16] = {};
    EXPECT_EQ(readlink((mDest + "/README").c_str(), lTarget, sizeof(lTarget) - 1), 7);
    EXPECT_STREQ(lTarget, "nowhere");
}

TEST_F(DownloadTest, ProgressBarCoversTheWholeJobOnEveryDevice)
{
    const std::string lPayload(30000, 'x');
    // The job in row order: Tree holding y.bin, then z.bin; half of the bytes each.
    WriteTestFile(mRoot + "/z.bin", lPayload);
    ASSERT_EQ(mkdir((mRoot + "/Tree").c_str(), 0755), 0);
    WriteTestFile(mRoot + "/Tree/y.bin", lPayload);

    // Sized by listing its folders first, also where the device gives no folder summaries.
    for (const char* lpVersion : {"1.10", "1.09"})
    {
        SCOPED_TRACE(lpVersion);
        mDevice.Stop();
        ASSERT_TRUE(StartDevice({"--server-version", lpVersion, "--slow", "40000"}));
        ASSERT_TRUE(Connect());
        const std::string lDest = MakeScratchFolder("progress %s");

        // Lowest and highest bar position seen while each file was named.
        std::map<QString, std::pair<int, int>> lSeen;
        QStringList lTitles;
        bool lRateShown = false;
        ProgressController& lrDialog = *mpController->progressDlg;
        auto* lpRate = lrDialog.findChild<QLabel*>("rateLabel");
        cPoller lWatch(
            [&]
            {
                if (!lrDialog.isVisible())
                    return;
                if (!lTitles.contains(lrDialog.windowTitle()))
                    lTitles << lrDialog.windowTitle();
                const QString lName = lrDialog.label->text();
                if (lName.isEmpty())
                    return;
                const int lValue = lrDialog.progress->value();
                auto lFound = lSeen.try_emplace(lName, lValue, lValue).first;
                lFound->second.first = std::min(lFound->second.first, lValue);
                lFound->second.second = std::max(lFound->second.second, lValue);
                lRateShown = lRateShown || lpRate->text().contains("/s");
            });
        EXPECT_EQ(DownloadSelected({"Tree", "z.bin"}, lDest), "");

        EXPECT_EQ(ReadTestFile(lDest + "/Tree/y.bin"), lPayload);
        const QString lTitle = QString::fromStdString("Downloading to '" + lDest + "'");
        EXPECT_TRUE(lTitles.contains(lTitle)) << lTitles.join(" | ").toStdString();
        ASSERT_EQ(lSeen.count("z.bin"), 1u);
        ASSERT_EQ(lSeen.count("y.bin"), 1u);
        // y.bin is the first half of the job's 60000 bytes; z.bin goes on from there.
        EXPECT_LE(lSeen["y.bin"].second, 500);
        EXPECT_GE(lSeen["z.bin"].first, 499);
        EXPECT_TRUE(lRateShown);
    }
}

TEST_F(DownloadTest, DeviceClosingMidFileKeepsTheOldFile)
{
    ASSERT_TRUE(StartDevice({"--close-after-bytes", "500"}));
    ASSERT_TRUE(Connect());
    WriteTestFile(mDest + "/a.wav", "old");

    cPromptAnswers lPrompts(*mpController, {"onYes"});
    const std::string lError = DownloadSelected({"a.wav"}, mDest);

    // The cut is reported, not taken for success.
    EXPECT_EQ(lPrompts.mTexts.size(), 1);
    EXPECT_EQ(lError.rfind("a.wav - ", 0), 0u) << lError;
    EXPECT_NE(lError.find("; the copy already here was kept"), std::string::npos) << lError;
    EXPECT_TRUE(StatusText().startsWith("Downloaded 0 of 1 file, 0 bytes, to "));
    EXPECT_TRUE(StatusText().endsWith("; 1 failed"));
    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_EQ(ListFolder(mDest), tNames{"a.wav"});
    EXPECT_EQ(ReadTestFile(mDest + "/a.wav"), "old");
}

// The cancel reconnects; the status line then says what arrived before it, not the connect.
TEST_F(DownloadTest, CancelReconnectsToTheShownFolderAndTellsWhatArrived)
{
    WriteTestFile(mRoot + "/Music/big.bin", std::string(400000, 'b'));
    ASSERT_TRUE(StartDevice({"--slow", "50000"}));
    ASSERT_TRUE(Connect());
    DoubleClickRow("Music");
    ASSERT_EQ(FolderText(), "/Music");
    // song.wav first, so that one file is in before the cancel.
    SelectRows({"song.wav", "big.bin"});
    cDeviceDirList lList = mpController->GetSelectedDownloadList();
    ASSERT_EQ(lList.mFile.size(), 2u);
    if (lList.mFile[0].mName != "song.wav")
        std::swap(lList.mFile[0], lList.mFile[1]);

    ProgressController& lrDialog = *mpController->progressDlg;
    bool lCancelled = false;
    cPoller lCancel(
        [&]
        {
            if (!lCancelled && lrDialog.isVisible() && lrDialog.label->text() == "big.bin" &&
                lrDialog.progress->value() > 0)
            {
                lCancelled = true;
                ClickButton(lrDialog, "cancel");
            }
        });
    mpController->SetStatusText("an earlier batch");
    EXPECT_EQ(mpController->DownloadFiles(mDest, lList), "");

    EXPECT_TRUE(lCancelled);
    EXPECT_TRUE(mpController->IsConnected());
    EXPECT_EQ(StatusText(), "Download cancelled; fetched 1 of 2 files");
    EXPECT_EQ(FolderText(), "/Music");
    EXPECT_EQ(RowNames().size(), 3);
    EXPECT_EQ(ListFolder(mDest), tNames{"song.wav"});

    // Cancelled before any file was in.
    lCancelled = false;
    EXPECT_EQ(DownloadSelected({"big.bin"}, mDest), "");
    EXPECT_TRUE(lCancelled);
    EXPECT_EQ(StatusText(), "Download cancelled; no file was fetched");
    EXPECT_EQ(ListFolder(mDest), tNames{"song.wav"});
}

// A local file stands where a folder of the download must go: the folder is refused with its
// local path and the reason, and each of its files counts, so the status line adds up.
TEST_F(DownloadTest, AFileWhereAFolderGoesCountsEveryFileItKeepsOut)
{
    ASSERT_EQ(mkdir((mRoot + "/Notes").c_str(), 0755), 0);
    WriteTestFile(mRoot + "/Notes/Id\xc3\xa9"
                          "es \xc3\xa0 faire.txt",
                  "todo");
    WriteTestFile(mRoot + "/Notes/b.txt", "b");
    WriteTestFile(mDest + "/Notes", "mine");
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());

    const std::string lError = DownloadSelected({"Notes", "a.wav"}, mDest);

    EXPECT_EQ(lError, mDest + "/Notes: Not a directory; nothing in it was downloaded (2 files)");
    EXPECT_TRUE(StatusText().startsWith("Downloaded 1 of 3 files, ")) << StatusText().toStdString();
    EXPECT_TRUE(StatusText().endsWith("; 2 refused")) << StatusText().toStdString();
    EXPECT_EQ(ListFolder(mDest), (tNames{"Notes", "a.wav"}));
    EXPECT_EQ(ReadTestFile(mDest + "/Notes"), "mine");
}

TEST_F(DownloadTest, NameThatWouldLeadElsewhereIsPassedOverAndReported)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    // The device serves this path, but as a local name it would not stay where it is put.
    ASSERT_EQ(mkdir((mDest + "/Music").c_str(), 0700), 0);
    cDeviceDirList lList;
    lList.mFile.resize(2);
    lList.mFile[0].mName = "Music/song.wav";
    lList.mFile[0].mSize = 4;
    lList.mFile[1].mName = "a.wav";
    lList.mFile[1].mSize = 1500;

    const std::string lError = mpController->DownloadFiles(mDest, lList);

    EXPECT_EQ(lError, "Music/song.wav - " + GetLocalNameRefusal("Music/song.wav"));
    EXPECT_EQ(ListFolder(mDest), (tNames{"Music", "a.wav"}));
    EXPECT_TRUE(ListFolder(mDest + "/Music").empty());
    EXPECT_EQ(ReadTestFile(mDest + "/a.wav"), A_WAV);
}

TEST_F(DownloadTest, WithoutAConnectionNothingIsDone)
{
    ASSERT_TRUE(StartDevice());
    cDeviceDirList lList;
    lList.mFile.resize(1);
    lList.mFile[0].mName = "a.wav";
    lList.mFile[0].mSize = 1500;
    EXPECT_EQ(mpController->DownloadFiles(mDest, lList), "Connection has been closed");
    EXPECT_TRUE(ListFolder(mDest).empty());
}
TEST_F(DownloadTest, DoubleClickOnAFileDownloadsItToTheLastFolder)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    cSettings::Get().mRecentDownloadPath = mDest;
    {
        cModalRecorder lNoDialog;
        DoubleClickRow("a.wav");
        EXPECT_TRUE(lNoDialog.mSeen.isEmpty()) << lNoDialog.mSeen.join(", ").toStdString();
    }
    EXPECT_EQ(ListFolder(mDest), tNames{"a.wav"});
    EXPECT_EQ(ReadTestFile(mDest + "/a.wav"), A_WAV);
    EXPECT_EQ(FolderText(), "/");

    // The prompts of any download come as usual.
    WriteTestFile(mDest + "/a.wav", "mine");
    {
        cPromptAnswers lPrompts(*mpController, {"onNo"});
        DoubleClickRow("a.wav");
        EXPECT_EQ(lPrompts.mTexts.size(), 1);
    }
    EXPECT_EQ(ReadTestFile(mDest + "/a.wav"), "mine");

    // A folder still opens.
    DoubleClickRow("Music");
    EXPECT_EQ(FolderText(), "/Music");
    EXPECT_EQ(ListFolder(mDest), tNames{"a.wav"});
}

TEST_F(DownloadTest, DoubleClickWithoutALastFolderAsksForOne)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    const std::string lChosen = mDest + "/Chosen";
    ASSERT_EQ(mkdir(lChosen.c_str(), 0700), 0);
    const struct
    {
        const char* mCase;
        std::string mRecent;
        bool mChoose; // else the chooser is cancelled
    } lCases[] = {
        {"none yet", "", true},
        {"gone", mDest + "/gone", false},
        {"gone", mDest + "/gone", true},
    };
    for (const auto& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mCase);
        unlink((lChosen + "/b.aif").c_str());
        cSettings::Get().mRecentDownloadPath = lrCase.mRecent;
        auto lpPanel = AnswerModal("OpenPanel",
                                   [&](QWidget& zrPanel)
                                   {
                                       auto& lrDialog = static_cast<QFileDialog&>(zrPanel);
                                       if (!lrCase.mChoose)
                                       {
                                           lrDialog.reject();
                                           return;
                                       }
                                       lrDialog.setDirectory(QString::fromStdString(mDest));
                                       TypeInto(zrPanel, "fileNameEdit", "Chosen");
                                       if (QWidget* lpPopup = QApplication::activePopupWidget())
                                           lpPopup->close();
                                       ::PressKey(zrPanel, Qt::Key_Return);
                                   });
        DoubleClickRow("b.aif");
        ASSERT_TRUE(lpPanel->WasAnswered());
        EXPECT_EQ(PathExists(lChosen + "/b.aif"), lrCase.mChoose);
        EXPECT_EQ(cSettings::Get().mRecentDownloadPath, lrCase.mChoose ? lChosen : lrCase.mRecent);
    }
}
} // namespace
