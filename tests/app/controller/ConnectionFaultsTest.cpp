// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControllerFixture.h"

#include "ModalHelper.h"
#include "dialogs/ProgressController.h"
#include "support/TestHome.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <fstream>

namespace
{
const QString DEFAULT_STATUS = "Press the 'Connect' button to begin";

// Presses Cancel on the progress dialog once zReady holds; the test fails when it never does.
std::unique_ptr<cModalAnswer> CancelProgressWhen(std::function<bool()> zReady)
{
    return AnswerModal("ProgressView",
                       [zReady](QWidget& zrDialog)
                       {
                           EXPECT_TRUE(QTest::qWaitFor(zReady, 5000));
                           ClickButton(zrDialog, "cancel");
                       });
}

uint16_t FindClosedPort()
{
    QTcpServer lServer;
    lServer.listen(QHostAddress::LocalHost, 0);
    return lServer.serverPort(); // closed again when lServer goes
}

// The reason is said once, in words of the device.
TEST_F(ControllerTest, RefusedConnectionShowsTheSocketError)
{
    mpController->mIPAddressStr = "127.0.0.1";
    mpController->mPortNumber = FindClosedPort();
    EXPECT_FALSE(mpController->ConnectDevice());
    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_EQ(StatusText(), QString("Could not connect to 127.0.0.1, port %1. The device refused "
                                    "the connection: is its file server running?")
                                .arg(mpController->mPortNumber));
    EXPECT_EQ(Button("mpConnectButton").text(), "&Connect");
}

// Nothing waited on the device when it went: the status line names it and says why; a
// Disconnect the user pressed says nothing of the kind.
TEST_F(ControllerTest, ADeviceLostWhileIdleIsNamedInTheStatusLine)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    mDevice.Stop();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !mpController->IsConnected(); }, 5000));
    EXPECT_EQ(StatusText(), "Disconnected from 'Test Device': The device closed the connection");
    EXPECT_EQ(Button("mpConnectButton").text(), "&Connect");
    EXPECT_TRUE(RowNames().isEmpty());

    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    mpController->OnConnectButton();
    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_EQ(StatusText(), DEFAULT_STATUS);
}

TEST_F(ControllerTest, SilentDeviceWaitsForCancelThenConnectsAgain)
{
    ASSERT_TRUE(StartDevice({"--no-welcome"}));
    {
        // Cancelled while still searching, well before the connect's own bound.
        auto lpCancel = CancelProgressWhen(
            [this]
            {
                QTest::qWait(500);
                return mpController->IsConnected() &&
                       mpController->mpSocket->mState == cClientProtocol::FTS_WAIT_WELCOME;
            });
        EXPECT_FALSE(Connect());
        EXPECT_TRUE(lpCancel->WasAnswered());
    }
    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_EQ(StatusText(), DEFAULT_STATUS);

    mDevice.Stop();
    ASSERT_TRUE(StartDevice());
    EXPECT_TRUE(Connect());
    EXPECT_EQ(StatusText(), "Connected to 'Test Device'");
}

// The device is named as one that answered, but not as a device: the user knows the address
// was reached, and that something else listens there.
TEST_F(ControllerTest, MalformedWelcomeWaitsForCancelAndNamesTheDevice)
{
    ASSERT_TRUE(StartDevice({"--bad-welcome"}));
    const QString lRefusal = QString("The device at %1 answered, but not as a Quillbox device")
                                 .arg(QString::fromStdString(mDevice.GetAddress()));
    // Watched from the connect loop's own turns, which are what update the dialog. Cancel
    // comes once the text is shown, or after a bound so that a missing text cannot hang.
    QString lShownWhileWaiting;
    QElapsedTimer lWaited;
    lWaited.start();
    QTimer lWatch;
    QObject::connect(&lWatch, &QTimer::timeout,
                     [&]
                     {
                         auto* lpLabel = mpController->progressDlg->findChild<QLabel*>("label");
                         if (lpLabel->text() != lRefusal && lWaited.elapsed() < 5000)
                             return;
                         lShownWhileWaiting = lpLabel->text();
                         lWatch.stop();
                         ClickButton(*mpController->progressDlg, "cancel");
                     });
    lWatch.start(20);
    EXPECT_FALSE(Connect());
    EXPECT_EQ(lShownWhileWaiting, lRefusal);
    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_EQ(mpController->mpSocket->mState, cClientProtocol::FTS_IDLE);
    EXPECT_EQ(StatusText(), lRefusal);

    // The next device at the address is taken for what it says.
    mDevice.Stop();
    ASSERT_TRUE(StartDevice());
    EXPECT_TRUE(Connect());
    EXPECT_EQ(StatusText(), "Connected to 'Test Device'");
}

// A device that sends its bad welcome and hangs up is named the same way, without a Cancel.
TEST_F(ControllerTest, MalformedWelcomeThenHangUpNamesTheDevice)
{
    QTcpServer lServer;
    ASSERT_TRUE(lServer.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&lServer, &QTcpServer::newConnection,
                     [&]
                     {
                         QTcpSocket* lpSocket = lServer.nextPendingConnection();
                         lpSocket->write("Name = \"Odd\"</welcome>");
                         lpSocket->flush();
                         lpSocket->disconnectFromHost();
                     });
    mpController->mIPAddressStr = "127.0.0.1";
    mpController->mPortNumber = lServer.serverPort();
    EXPECT_FALSE(mpController->ConnectDevice());
    EXPECT_EQ(StatusText(), "The device at 127.0.0.1 answered, but not as a Quillbox device");
}

TEST_F(ControllerTest, DeviceDroppingWhileIdleShowsTheErrorAndAllowsReconnect)
{
    ASSERT_TRUE(StartDevice());
    ASSERT_TRUE(Connect());
    mDevice.Stop();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !mpController->IsConnected(); }, 10000));
    EXPECT_NE(StatusText(), DEFAULT_STATUS);
    EXPECT_FALSE(StatusText().isEmpty());
    EXPECT_TRUE(RowNames().isEmpty());
    EXPECT_FALSE(Button("mpUploadButton").isEnabled());

    ASSERT_TRUE(StartDevice());
    EXPECT_TRUE(Connect());
    EXPECT_EQ(RowNames().size(), 7);
}

TEST_F(ControllerTest, DeviceDroppingInTheMiddleOfAListing)
{
    const std::string lBig = mRoot + "/Big";
    mkdir(lBig.c_str(), 0755);
    for (int lIndex = 0; lIndex < 1500; ++lIndex)
        std::ofstream(lBig + "/recording number " + std::to_string(lIndex) + ".wav") << "x";
    ASSERT_TRUE(StartDevice({"--slow", "20000"}));
    ASSERT_TRUE(Connect());

    auto lpStop = AnswerModal(
        "ProgressView",
        [this](QWidget&)
        {
            EXPECT_TRUE(QTest::qWaitFor(
                [this] { return !mpController->mpSocket->mReplyBuffer.empty(); }, 5000));
            mDevice.Stop();
        });
    mpController->SetCurrentDirectory("Big");
    EXPECT_TRUE(lpStop->WasAnswered());
    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_TRUE(RowNames().isEmpty());
    EXPECT_NE(StatusText(), DEFAULT_STATUS);

    ASSERT_TRUE(StartDevice());
    EXPECT_TRUE(Connect());
}

// A peer that welcomes, then answers every listing with more than the client may hold, and
// never ends it.
class cFloodingPeer
{
  public:
    cFloodingPeer()
    {
        mServer.listen(QHostAddress::LocalHost, 0);
        QObject::connect(
            &mServer, &QTcpServer::newConnection,
            [this]
            {
                QTcpSocket* lpSocket = mServer.nextPendingConnection();
                lpSocket->write(
                    "<welcome>Name = \"Flood\" Version = \"1.10\" ID = \"F\"</welcome>");
                QObject::connect(
                    lpSocket, &QTcpSocket::readyRead,
                    [lpSocket]
                    {
                        if (lpSocket->readAll().contains("<cmd dir>"))
                            lpSocket->write(
                                "<dir>Rights = \"cd-\"" +
                                QByteArray(cClientProtocol::PROTOCOL_DISCARD_LIMIT, 'x'));
                    });
            });
    }
    uint16_t GetPort() const { return mServer.serverPort(); }

  private:
    QTcpServer mServer;
};

// Past the limit the listing is read on to its end; one that has none is given up on, and
// the connection with it.
TEST_F(ControllerTest, ListingOverTheReplyLimitThatNeverEndsClosesWithItsText)
{
    cFloodingPeer lPeer;
    mpController->mIPAddressStr = "127.0.0.1";
    mpController->mPortNumber = lPeer.GetPort();
    EXPECT_TRUE(mpController->ConnectDevice());
    EXPECT_FALSE(mpController->IsConnected());
    EXPECT_EQ(StatusText(),
              "'/' lists more entries than a device listing can hold; nothing of it was fetched");
    EXPECT_TRUE(RowNames().isEmpty());
}

// A peer that welcomes and answers the first listing with an empty folder, then stays
// silent: what it would send next, the test hands over itself.
class cQuietPeer
{
  public:
    cQuietPeer()
    {
        mServer.listen(QHostAddress::LocalHost, 0);
        QObject::connect(
            &mServer, &QTcpServer::newConnection,
            [this]
            {
                QTcpSocket* lpSocket = mServer.nextPendingConnection();
                lpSocket->write(
                    "<welcome>Name = \"Quiet\" Version = \"1.10\" ID = \"Q\"</welcome>");
                QObject::connect(lpSocket, &QTcpSocket::readyRead,
                                 [lpSocket, this]
                                 {
                                     if (lpSocket->readAll().contains("<cmd dir>") && !mAnswered)
                                         lpSocket->write("<dir>Rights = \"cd-\"</dir>");
                                     mAnswered = true;
                                 });
            });
    }
    uint16_t GetPort() const { return mServer.serverPort(); }

  private:
    QTcpServer mServer;
    bool mAnswered = false;
};

// However large the read that brings it, a listing below the reply limit is taken whole.
TEST_F(ControllerTest, ListingArrivingInOneLargeReadIsTakenWhole)
{
    cQuietPeer lPeer;
    mpController->mIPAddressStr = "127.0.0.1";
    mpController->mPortNumber = lPeer.GetPort();
    ASSERT_TRUE(mpController->ConnectDevice());
    ASSERT_TRUE(mpController->IsConnected());
    std::string lReply = "<dir>Rights = \"cd-\"";
    const std::string lClose = "</dir>";
    int lEntries = 0;
    for (;;)
    {
        const std::string lEntry = "<Name = \"take " + std::to_string(lEntries) +
                                   ".wav\" Type = \"File\" Date = \"2026-12-18 10:00:00\" "
                                   "Size = \"1000\" Rights = \"cd-\">";
        if (lReply.size() + lEntry.size() + lClose.size() >= cClientProtocol::PROTOCOL_REPLY_LIMIT)
            break;
        lReply += lEntry;
        ++lEntries;
    }
    lReply += lClose;
    // Just under the limit, in one read: well past where 16 KiB blocks counted twice failed.
    ASSERT_GT(lReply.size(), cClientProtocol::PROTOCOL_REPLY_LIMIT - 200);
    ASSERT_LT(lReply.size(), cClientProtocol::PROTOCOL_REPLY_LIMIT);

    cClientProtocol::cDeviceDirList lList;
    mpController->mpSocket->GetDirectory("", &lList);
    ASSERT_EQ(mpController->mpSocket->mState, cClientProtocol::FTS_WAIT_DIR);
    cDeviceConnection& lrConnection = mpController->mConnection;
    lrConnection.OnDataReceived(lrConnection.GetSocket(),
                                reinterpret_cast<const uint8_t*>(lReply.data()),
                                static_cast<int32_t>(lReply.size()));
    EXPECT_EQ(mpController->mpSocket->mState, cClientProtocol::FTS_IDLE);
    EXPECT_EQ(lList.mFile.size(), static_cast<size_t>(lEntries));
    mpController->mpSocket->mpDirList = nullptr;
}

TEST_F(ControllerTest, SendingWithoutAConnectionIsRefused)
{
    const uint8_t lBytes[] = {'x'};
    EXPECT_EQ(mpController->SendBytes(lBytes, 1), 0);
    mpController->mpSocket->Delete("a.wav");
    EXPECT_EQ(mpController->mpSocket->mState, cClientProtocol::FTS_SEND_DEL);
    EXPECT_EQ(mpController->CheckForReply(nullptr), REPLY_FAILED);
}
} // namespace
