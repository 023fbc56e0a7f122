// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "dialogs/ProgressController.h"
#include "support/FileHelpers.h"
#include "support/LoopbackConnect.h"
#include "support/ScriptedDevice.h"
#include "support/TestHome.h"
#include "toolkit/ModalSession.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <arpa/inet.h>
#include <functional>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Short bounds, so that each wait ends in seconds; whole seconds, as the texts show them.
constexpr double TEST_CONNECT_SECONDS = 2.0;
constexpr double TEST_STALL_SECONDS = 3.0;
constexpr double TEST_SILENCE_SHOWN_SECONDS = 1.0;
// A dialog up this long with one title waits with no bound of its own.
constexpr int TEST_ENDLESS_MS = 10000;

const std::string STALL_TEXT = "The device has not answered for 3 s; the connection was closed";
const QString CONNECT_CHECKS = "Check that the device is switched on, that its file server is "
                               "running and that it is on the same network as this computer";

QString NoWelcomeText(const std::string& zAddress)
{
    return QString("The device at %1 accepted the connection but did not greet within 2 s. "
                   "Check that its file server is running and not busy with something else, or "
                   "restart the device")
        .arg(QString::fromStdString(zAddress));
}

// Watches the progress dialog from the event loop, where the waiting loops leave it: every
// text its last line shows, and a step the test takes on each turn. A dialog that stays up
// with one title for TEST_ENDLESS_MS is cancelled, and counted, so an endless wait fails
// the test instead of hanging it.
class cProgressWatch
{
  public:
    explicit cProgressWatch(ProgressController& zrDialog, std::function<void()> zStep = nullptr)
        : mrDialog(zrDialog), mStep(std::move(zStep))
    {
        mTimer.setInterval(20);
        QObject::connect(&mTimer, &QTimer::timeout, [this] { Poll(); });
        mTimer.start();
    }

    // Presses Cancel, as the user would.
    void Cancel()
    {
        ++mCancels;
        ClickButton(mrDialog, "cancel");
    }
    bool CanCancel() const { return mrDialog.isVisible() && mrDialog.cancel->isEnabled(); }
    QString LastLine() const { return mrDialog.findChild<QLabel*>("rateLabel")->text(); }

    QStringList mLastLines;
    int mCancels = 0;
    int mEndlessWaits = 0;

  private:
    void Poll()
    {
        if (!mrDialog.isVisible())
        {
            mShownTitle.clear();
            return;
        }
        if (!LastLine().isEmpty() && !mLastLines.contains(LastLine()))
            mLastLines << LastLine();
        if (mShownTitle != mrDialog.windowTitle())
        {
            mShownTitle = mrDialog.windowTitle();
            mShownFor.start();
        }
        if (mStep)
            mStep();
        if (mShownFor.elapsed() > TEST_ENDLESS_MS && mrDialog.cancel->isEnabled())
        {
            ++mEndlessWaits;
            ClickButton(mrDialog, "cancel");
        }
    }

    ProgressController& mrDialog;
    std::function<void()> mStep;
    QString mShownTitle;
    QElapsedTimer mShownFor;
    QTimer mTimer;
};

class WaitBoundsTest : public ControllerTest
{
  protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        mpController->mWaitBounds = {TEST_CONNECT_SECONDS, TEST_STALL_SECONDS,
                                     TEST_SILENCE_SHOWN_SECONDS};
        mDest = MakeScratchFolder("dest");
    }

    bool ConnectTo(const std::string& zAddress, uint16_t zPort)
    {
        mpController->mIPAddressStr = zAddress;
        mpController->mPortNumber = zPort;
        return mpController->ConnectDevice();
    }

    // The device serves big.bin slowly; connected and showing the root.
    void ConnectToSlowDevice()
    {
        WriteTestFile(mRoot + "/big.bin", std::string(2000000, 'b'));
        ASSERT_TRUE(StartDevice({"--slow", "200000"}));
        ASSERT_TRUE(Connect());
        SelectRows({"big.bin"});
    }

    // The device freezes once the download has begun.
    std::function<void()> PauseOnceDownloading()
    {
        return [this]
        {
            if (!mPaused && mpController->mpSocket->mState == cClientProtocol::FTS_DOWNLOADING &&
                mpController->mpSocket->mBytesReceived > 0)
            {
                mDevice.Pause();
                mPaused = true;
            }
        };
    }

    std::string mDest;
    bool mPaused = false;
};

// A listener whose one-place queue of connections is full: the system drops every further
// connect unanswered, as a host behind a filter does.
class cDroppingHost
{
  public:
    cDroppingHost()
    {
        mListener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in lAddress{};
        lAddress.sin_family = AF_INET;
        lAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t lLength = sizeof(lAddress);
        if (bind(mListener, reinterpret_cast<sockaddr*>(&lAddress), sizeof(lAddress)) == 0 &&
            listen(mListener, 0) == 0 &&
            getsockname(mListener, reinterpret_cast<sockaddr*>(&lAddress), &lLength) == 0)
            mPort = ntohs(lAddress.sin_port);
        std::string lError;
        mFiller = ConnectTcp("127.0.0.1", mPort, lError);
    }
    ~cDroppingHost()
    {
        if (mFiller >= 0)
            close(mFiller);
        close(mListener);
    }
    cDroppingHost(const cDroppingHost&) = delete;
    cDroppingHost& operator=(const cDroppingHost&) = delete;

    uint16_t GetPort() const { return mFiller >= 0 ? mPort : 0; }

  private:
    int mListener = -1;
    int mFiller = -1;
    uint16_t mPort = 0;
};

// A connect ends by itself within its bound, and the text says what to check.
TEST_F(WaitBoundsTest, ConnectThatGetsNoWelcomeEndsWithWhatToCheck)
{
    cDroppingHost lDropping;
    ASSERT_NE(lDropping.GetPort(), 0);
    const QString lDroppedText = QString("Could not connect to 127.0.0.1, port %1. No answer "
                                         "within 2 s. ")
                                     .arg(lDropping.GetPort()) +
                                 CONNECT_CHECKS;
    struct sCase
    {
        const char* mLabel;
        std::vector<std::string> mDeviceArgs;
        QString mText;
    };
    const sCase lCases[] = {
        {"connect dropped", {}, lDroppedText},
        {"accepted, never greets", {"--no-welcome"}, NoWelcomeText("127.0.0.1")},
        {"greets wrongly",
         {"--bad-welcome"},
         "The device at 127.0.0.1 answered, but not as a Quillbox device"},
    };
    for (const sCase& lCase : lCases)
    {
        SCOPED_TRACE(lCase.mLabel);
        uint16_t lPort = lDropping.GetPort();
        if (!lCase.mDeviceArgs.empty())
        {
            ASSERT_TRUE(StartDevice(lCase.mDeviceArgs));
            lPort = mDevice.GetPort();
        }
        cProgressWatch lWatch(*mpController->progressDlg);
        QElapsedTimer lTook;
        lTook.start();
        EXPECT_FALSE(ConnectTo("127.0.0.1", lPort));
        EXPECT_GE(lTook.elapsed(), static_cast<qint64>(TEST_CONNECT_SECONDS * 1000));
        EXPECT_EQ(lWatch.mEndlessWaits, 0);
        EXPECT_FALSE(mpController->IsConnected());
        EXPECT_EQ(StatusText(), lCase.mText);
        EXPECT_EQ(Button("mpConnectButton").text(), "&Connect");
        mDevice.Stop();
    }
}

// While a host stays silent the dialog shows that the program is trying: a bar without a
// position, the seconds passed of the bound. Cancel ends the attempt at once.
TEST_F(WaitBoundsTest, ConnectWaitCountsTheSecondsAndCancelEndsItAtOnce)
{
    cDroppingHost lDropping;
    ASSERT_NE(lDropping.GetPort(), 0);
    mpController->mWaitBounds.mConnectSeconds = 10.0;
    ProgressController& lrDialog = *mpController->progressDlg;
    QStringList lCounts;
    bool lBusy = true;
    QString lLabel;
    QElapsedTimer lSinceCancel;
    cProgressWatch* lpWatch = nullptr;
    cProgressWatch lWatch(
        lrDialog,
        [&]
        {
            const QString lCount = lrDialog.findChild<QLabel*>("countLabel")->text();
            if (!lCount.isEmpty() && !lCounts.contains(lCount))
                lCounts << lCount;
            lBusy = lBusy && lrDialog.progress->maximum() == 0;
            lLabel = lrDialog.label->text();
            if (lCounts.contains("2 s passed; giving up after 10 s") && lpWatch->mCancels == 0)
            {
                lpWatch->Cancel();
                lSinceCancel.start();
            }
        });
    lpWatch = &lWatch;

    EXPECT_FALSE(ConnectTo("127.0.0.1", lDropping.GetPort()));

    ASSERT_EQ(lWatch.mCancels, 1);
    EXPECT_LT(lSinceCancel.elapsed(), 1000);
    EXPECT_EQ(lCounts,
              (QStringList{"0 s passed; giving up after 10 s", "1 s passed; giving up after 10 s",
                           "2 s passed; giving up after 10 s"}));
    EXPECT_TRUE(lBusy);
    EXPECT_EQ(lLabel, "Waiting for the device to answer");
    EXPECT_EQ(lrDialog.windowTitle(), "Searching for '127.0.0.1'");
    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_EQ(StatusText(), "Press the 'Connect' button to begin");
    // The next operation's bar has a position again.
    std::unique_ptr<cModalSession> lpNext = mpController->InitProgressDialogue("next");
    EXPECT_GT(lrDialog.progress->maximum(), 0);
    mpController->EndProgressDialogue(lpNext);
}

// A device frozen mid-download: the dialog counts its silence, then the download fails with
// its text, the connection ends and nothing of the file stays.
TEST_F(WaitBoundsTest, DownloadFromAFrozenDeviceFailsAfterTheStall)
{
    ConnectToSlowDevice();
    cProgressWatch lWatch(*mpController->progressDlg, PauseOnceDownloading());
    const std::string lError =
        mpController->DownloadFiles(mDest, mpController->GetSelectedDownloadList());
    EXPECT_TRUE(mPaused);
    EXPECT_EQ(lWatch.mEndlessWaits, 0);
    EXPECT_NE(lError.find("big.bin - " + STALL_TEXT), std::string::npos) << lError;
    EXPECT_TRUE(lWatch.mLastLines.contains("The device has not answered for 1 s"))
        << lWatch.mLastLines.join(" | ").toStdString();
    EXPECT_TRUE(lWatch.mLastLines.contains("The device has not answered for 2 s"));
    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_TRUE(ListFolder(mDest).empty());

    // Once the device runs again, it is connected to as before.
    mDevice.Resume();
    EXPECT_TRUE(Connect());
    EXPECT_EQ(StatusText(), "Connected to 'Test Device'");
}

// Frozen while an upload's bytes are going out: once the system's buffers are full nothing
// moves either way, and the upload fails in the same way.
TEST_F(WaitBoundsTest, UploadToAFrozenDeviceFailsAfterTheStall)
{
    const std::string lLocal = MakeScratchFolder("local") + "/large.bin";
    WriteTestFile(lLocal, std::string(24 * 1024 * 1024, 'u'));
    ASSERT_TRUE(StartDevice({"--slow-read", "2000000"}));
    ASSERT_TRUE(Connect());
    cProgressWatch lWatch(
        *mpController->progressDlg,
        [this]
        {
            if (!mPaused && mpController->mpSocket->mState == cClientProtocol::FTS_UPLOADING &&
                mpController->mpSocket->GetProgress() > 0.02f)
            {
                mDevice.Pause();
                mPaused = true;
            }
        });
    const std::string lError = mpController->UploadFiles({lLocal}, "");
    EXPECT_TRUE(mPaused);
    EXPECT_EQ(lWatch.mEndlessWaits, 0);
    EXPECT_NE(lError.find(STALL_TEXT), std::string::npos) << lError;
    EXPECT_TRUE(lWatch.mLastLines.contains("The device has not answered for 2 s"))
        << lWatch.mLastLines.join(" | ").toStdString();
    EXPECT_FALSE(mpController->IsConnected());
}

// A listing that stops halfway is a stalled reply like any other: the connection ends with
// the text in the status line.
TEST_F(WaitBoundsTest, ListingThatStopsHalfwayEndsWithTheStallText)
{
    cScriptedDevice lDevice(
        [](const std::string& zCommand) -> cScriptedDevice::sReply
        {
            if (cScriptedDevice::GetValue(zCommand, "Path") == "User/Stuck")
                return {"<dir>Rights = \"cd-\"<Type = \"File\"", 0, true};
            return {"<dir>Rights = \"cd-\"<Type = \"Dir\" Date = \"2026-01-01 10:00:00\" Size = "
                    "\"1\" Rights = \"cd-\" Name = \"Stuck\"></dir>"};
        });
    ASSERT_TRUE(ConnectTo(cScriptedDevice::GetAddress(), lDevice.GetPort()));
    ASSERT_EQ(RowNames(), QStringList{"Stuck"});
    cProgressWatch lWatch(*mpController->progressDlg);
    DoubleClickRow("Stuck");
    EXPECT_EQ(lWatch.mEndlessWaits, 0);
    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_EQ(StatusText(), QString::fromStdString(STALL_TEXT));
    EXPECT_TRUE(RowNames().isEmpty());
    EXPECT_EQ(lDevice.GetConnectionCount(), 1);
}

// One Cancel during a stalled download: the reconnect that follows reaches the frozen device,
// which still accepts but never greets, and ends by itself with that text.
TEST_F(WaitBoundsTest, CancelOnAFrozenDeviceNeedsNoSecondCancel)
{
    ConnectToSlowDevice();
    const std::function<void()> lPause = PauseOnceDownloading();
    cProgressWatch* lpWatch = nullptr;
    cProgressWatch lWatch(*mpController->progressDlg,
                          [&]
                          {
                              lPause();
                              if (lpWatch->mCancels == 0 && lpWatch->CanCancel() &&
                                  lpWatch->LastLine().startsWith("The device has not answered"))
                                  lpWatch->Cancel();
                          });
    lpWatch = &lWatch;
    QElapsedTimer lTook;
    lTook.start();
    EXPECT_EQ(mpController->DownloadFiles(mDest, mpController->GetSelectedDownloadList()), "");
    EXPECT_EQ(lWatch.mCancels, 1);
    EXPECT_EQ(lWatch.mEndlessWaits, 0);
    // The reconnect waited out its bound.
    EXPECT_GE(lTook.elapsed(), static_cast<qint64>(TEST_CONNECT_SECONDS * 1000));
    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_EQ(StatusText(), NoWelcomeText(mDevice.GetAddress()));
    EXPECT_TRUE(RowNames().isEmpty());
    EXPECT_EQ(Button("mpConnectButton").text(), "&Connect");
    EXPECT_TRUE(ListFolder(mDest).empty());
}
} // namespace
