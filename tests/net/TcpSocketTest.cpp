// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/TcpSocket.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The longest a wait may last. qWaitFor returns as soon as its condition holds, so the full time
// is spent only when a test is failing.
constexpr int TCP_WAIT_MS = 15000;
constexpr int64_t MIB = 1024 * 1024;

// Records every report in order, and whether one came inside a call made on the socket.
class cRecordingDelegate : public cTcpSocketDelegate
{
  public:
    void OnConnectionOpened(cTcpSocket* zpSocket, const std::string& zHost, uint16_t zPort) override
    {
        Record(zpSocket, "opened");
        mHost = zHost;
        mPort = zPort;
    }
    void OnDataReceived(cTcpSocket* zpSocket, const uint8_t* zpData, int32_t zLength) override
    {
        Record(zpSocket, "data");
        // The bytes are stored before the callback runs, so it sees them. The callback comes last
        // because it may destroy the socket, after which zpSocket must not be touched.
        mReceived.append(reinterpret_cast<const char*>(zpData), static_cast<size_t>(zLength));
        if (mOnData)
            mOnData();
    }
    void OnDataSent(cTcpSocket* zpSocket) override
    {
        Record(zpSocket, "sent");
        // Read during the report itself, since the queue goes on draining afterwards and a later
        // look would show less.
        mBytesToWriteAtSent.push_back(zpSocket->GetBytesToWrite());
    }
    void OnConnectionError(cTcpSocket* zpSocket, const std::string& zError) override
    {
        Record(zpSocket, "error");
        mError = zError;
    }
    void OnConnectionClosed(cTcpSocket* zpSocket) override
    {
        // Recorded before the callback for the same reason as in OnDataReceived: the callback may
        // destroy the socket that is reporting.
        Record(zpSocket, "closed");
        if (mOnClosed)
            mOnClosed();
    }

    // Runs a call on the socket; a report that arrives during it is a fault.
    void Call(const std::function<void()>& zCall)
    {
        // Reports and calls share one thread, so one that arrives while the flag is set was made
        // from within zCall and not from the event loop. Calls must not be nested: the inner one
        // would clear the flag for the rest of the outer one.
        mInCall = true;
        zCall();
        mInCall = false;
    }

    int Count(const std::string& zKind) const
    {
        return static_cast<int>(std::count(mEvents.begin(), mEvents.end(), zKind));
    }
    // The reports without the data reports, whose number depends on the system's pieces.
    std::vector<std::string> EventsWithoutData() const
    {
        std::vector<std::string> lEvents;
        for (const std::string& lEvent : mEvents)
        {
            // One echoed command may arrive as one piece or as several, so a list with the data
            // reports in it could not be compared exactly.
            if (lEvent != "data")
                lEvents.push_back(lEvent);
        }
        return lEvents;
    }

    std::vector<std::string> mEvents;
    // One entry for each "sent" report, so index 0 belongs to the first write, index 1 to the
    // second, and so on.
    std::vector<int64_t> mBytesToWriteAtSent;
    std::string mReceived;
    std::string mError;
    std::string mHost;
    uint16_t mPort = 0;
    // Both flags stay set once raised, until a test assigns a new delegate, so they can be checked
    // at the end for all that came before.
    bool mReportInsideCall = false;
    bool mReportAfterClosed = false;
    std::function<void()> mOnData;
    std::function<void()> mOnClosed;

  private:
    void Record(cTcpSocket* zpSocket, const char* zpKind)
    {
        EXPECT_NE(zpSocket, nullptr);
        if (mInCall)
            mReportInsideCall = true;
        // Looks at the last event before adding the new one, so anything that follows "closed"
        // raises the flag, a second "closed" included.
        if (!mEvents.empty() && mEvents.back() == "closed")
            mReportAfterClosed = true;
        mEvents.push_back(zpKind);
    }

    bool mInCall = false;
};

// The other end: a loopback server that accepts one connection and keeps what it reads.
class TcpSocketTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Port 0 lets the system choose a free port, so tests that run side by side do not
        // collide; Port() tells which it was.
        ASSERT_TRUE(mServer.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&mServer, &QTcpServer::newConnection,
                         [this]()
                         {
                             // The server owns the socket it returns, so mpPeer is not deleted
                             // here. It stays null until the event loop has delivered the
                             // connection. The settings below it are read at that moment, so a
                             // test sets mPeerReadBufferSize before it connects.
                             mpPeer = mServer.nextPendingConnection();
                             if (mPeerReadBufferSize > 0)
                                 mpPeer->setReadBufferSize(mPeerReadBufferSize);
                             QObject::connect(mpPeer, &QTcpSocket::readyRead,
                                              [this]() { PeerRead(); });
                             QObject::connect(mpPeer, &QTcpSocket::disconnected,
                                              [this]() { mPeerSawClose = true; });
                         });
    }

    uint16_t Port() const { return mServer.serverPort(); }

    // A port on which nothing listens.
    static uint16_t ClosedPort()
    {
        // Listens once to be given a free port, then closes, so that a connect to that number is
        // refused.
        QTcpServer lServer;
        EXPECT_TRUE(lServer.listen(QHostAddress::LocalHost, 0));
        const uint16_t lPort = lServer.serverPort();
        lServer.close();
        return lPort;
    }

    void PeerRead()
    {
        // Unread bytes stay in the peer's buffer. Once a limited buffer is full, Qt stops taking
        // data from the system, the system's own buffers fill, and the sender is held back.
        if (!mPeerReads)
            return;
        const QByteArray lData = mpPeer->readAll();
        mPeerReceived.append(lData.constData(), static_cast<size_t>(lData.size()));
        if (mPeerEchoes)
            mpPeer->write(lData);
    }

    void ConnectAndWaitOpened()
    {
        // The two ends learn of the connection by separate events, and "opened" may come before
        // the server has handed out its socket. Both are waited for, as the tests use mpPeer
        // directly afterwards.
        mpSocket->Connect("127.0.0.1", Port());
        ASSERT_TRUE(QTest::qWaitFor([&]() { return mDelegate.Count("opened") == 1; }, TCP_WAIT_MS));
        ASSERT_TRUE(QTest::qWaitFor([&]() { return mpPeer != nullptr; }, TCP_WAIT_MS));
    }

    // Waits for the disconnected report, then a little more to see that no second one comes.
    void ExpectOneClosedReport()
    {
        // Waits for at least one and then demands exactly one: waiting for equality alone could
        // not tell a second report that came later.
        EXPECT_TRUE(QTest::qWaitFor([&]() { return mDelegate.Count("closed") >= 1; }, TCP_WAIT_MS));
        QTest::qWait(200);
        EXPECT_EQ(mDelegate.Count("closed"), 1);
        EXPECT_FALSE(mDelegate.mReportAfterClosed);
        EXPECT_FALSE(mDelegate.mReportInsideCall);
    }

    // Fills the bytes with (i * 7 + seed) % 251: seed 1 gives 1, 8, 15 and so on. The pattern
    // repeats after 251 bytes, which does not divide the power-of-two sizes used for buffers, so a
    // lost or moved piece shows up. Different seeds keep the bodies of different writes apart.
    static std::string Pattern(int64_t zSize, int zSeed)
    {
        std::string lBytes(static_cast<size_t>(zSize), '\0');
        for (size_t i = 0; i < lBytes.size(); ++i)
            lBytes[i] = static_cast<char>((i * 7 + static_cast<size_t>(zSeed)) % 251);
        return lBytes;
    }

    // Goes through Call, so a report made from inside the socket's Write is noticed. The result
    // tells whether the bytes were accepted, not whether they have left. The length is passed as
    // int32_t, which the largest body here, 64 MiB or 67108864 bytes, fits.
    bool Write(const std::string& zBytes)
    {
        bool lQueued = false;
        mDelegate.Call(
            [&]()
            {
                lQueued = mpSocket->Write(reinterpret_cast<const uint8_t*>(zBytes.data()),
                                          static_cast<int32_t>(zBytes.size()));
            });
        return lQueued;
    }

    QTcpServer mServer;
    QTcpSocket* mpPeer = nullptr;
    int64_t mPeerReadBufferSize = 0;
    bool mPeerReads = true;
    bool mPeerEchoes = false;
    bool mPeerSawClose = false;
    std::string mPeerReceived;
    // Declared before the socket, which is built with it: the delegate is there first and is
    // destroyed last, so it outlives the socket that reports to it.
    cRecordingDelegate mDelegate;
    std::unique_ptr<cTcpSocket> mpSocket = std::make_unique<cTcpSocket>(mDelegate);
};
} // namespace

TEST_F(TcpSocketTest, ConnectsAndEchoesData)
{
    mPeerEchoes = true;
    mDelegate.Call([&]() { mpSocket->Connect("127.0.0.1", Port()); });
    ASSERT_TRUE(QTest::qWaitFor([&]() { return mDelegate.Count("opened") == 1; }, TCP_WAIT_MS));
    EXPECT_EQ(mDelegate.mHost, "127.0.0.1");
    EXPECT_EQ(mDelegate.mPort, Port());
    EXPECT_TRUE(mpSocket->IsConnected());

    const std::string lCommand = "<cmd id=\"dir\"><Name>User/Music</Name></cmd>";
    ASSERT_TRUE(Write(lCommand));
    // Waits for the full length, because the echo may come back in several pieces.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return mDelegate.mReceived.size() >= lCommand.size(); },
                                TCP_WAIT_MS));

    EXPECT_EQ(mDelegate.mReceived, lCommand);
    // One write gives one "sent", however many pieces the echo came in.
    EXPECT_EQ(mDelegate.EventsWithoutData(), (std::vector<std::string>{"opened", "sent"}));
    EXPECT_EQ(mDelegate.mEvents.front(), "opened");
    EXPECT_FALSE(mDelegate.mReportInsideCall);
}

TEST_F(TcpSocketTest, ReportsEachWriteOnceAfterAllItsBytesHaveLeft)
{
    // The peer reads nothing at first, so the big write cannot leave before it does.
    mPeerReadBufferSize = 64 * 1024;
    mPeerReads = false;
    ConnectAndWaitOpened();
    // The writes are 64 MiB, 1 byte, 0 bytes and 8 MiB, 75497473 bytes in all. The sizes differ so
    // much that a report made too early shows in the number of bytes still queued.
    const std::string lFirst = Pattern(64 * MIB, 1);
    const std::string lSecond = Pattern(1, 2);
    const std::string lThird;
    const std::string lFourth = Pattern(8 * MIB, 3);
    ASSERT_TRUE(Write(lFirst));
    ASSERT_TRUE(Write(lSecond));
    // An empty write is accepted too and gets its own report, in its turn: four reports are
    // expected below for three writes that carry bytes.
    ASSERT_TRUE(Write(lThird));
    ASSERT_TRUE(Write(lFourth));

    QTest::qWait(300);
    // Even the 1-byte and the empty write are not reported yet: they wait behind the first, which
    // is stuck.
    EXPECT_EQ(mDelegate.Count("sent"), 0);

    mPeerReads = true;
    // A size of 0 means no limit in Qt.
    mpPeer->setReadBufferSize(0);
    // Called by hand because the signal for the bytes already buffered came while mPeerReads was
    // false and was passed over; with a full buffer no new one can be counted on.
    PeerRead();
    const size_t lTotal = lFirst.size() + lSecond.size() + lFourth.size();
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return mPeerReceived.size() >= lTotal && mDelegate.Count("sent") == 4; },
        TCP_WAIT_MS));

    // Compared inside EXPECT_TRUE, so a mismatch does not print bodies of many megabytes.
    EXPECT_TRUE(mPeerReceived == lFirst + lSecond + lFourth);
    // At each report, nothing of that write or an earlier one is still queued.
    ASSERT_EQ(mDelegate.mBytesToWriteAtSent.size(), 4u);
    // When the first write is reported, at most the later ones may be queued: 1 + 8388608 =
    // 8388609 bytes. A larger number would mean that some of the first was still waiting.
    EXPECT_LE(mDelegate.mBytesToWriteAtSent[0],
              static_cast<int64_t>(lSecond.size() + lFourth.size()));
    EXPECT_LE(mDelegate.mBytesToWriteAtSent[1], static_cast<int64_t>(lFourth.size()));
    // The same bound as for the second write, since the empty third adds no bytes of its own.
    EXPECT_LE(mDelegate.mBytesToWriteAtSent[2], static_cast<int64_t>(lFourth.size()));
    EXPECT_EQ(mDelegate.mBytesToWriteAtSent[3], 0);
    // Leaves time for a surplus report, which the wait for exactly four would have missed.
    QTest::qWait(100);
    EXPECT_EQ(mDelegate.Count("sent"), 4);
    EXPECT_FALSE(mDelegate.mReportInsideCall);
}

TEST_F(TcpSocketTest, FailedConnectReportsTheErrorThenOneDisconnect)
{
    struct sCase
    {
        const char* mpName;
        std::string mHost;
        uint16_t mPort;
        std::string mError;
    };
    // One sentence each, that says what happened once.
    const sCase lCases[] = {
        {"refused", "127.0.0.1", ClosedPort(),
         "The device refused the connection: is its file server running?"},
        {"no host", "", 10240, "The address could not be found"},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mpName);
        // Assigning replaces the content but not the object, so its address stays the same while
        // the old socket still exists. The next line then builds a socket with a clean record and
        // lets the old one go.
        mDelegate = cRecordingDelegate();
        mpSocket = std::make_unique<cTcpSocket>(mDelegate);

        mDelegate.Call([&]() { mpSocket->Connect(lrCase.mHost, lrCase.mPort); });
        // Connect has returned and nothing is reported yet: a failure comes later, from the event
        // loop, even for an address that cannot work.
        EXPECT_TRUE(mDelegate.mEvents.empty());

        ExpectOneClosedReport();
        EXPECT_EQ(mDelegate.mEvents, (std::vector<std::string>{"error", "closed"}));
        EXPECT_EQ(mDelegate.mError, lrCase.mError);
        EXPECT_FALSE(mpSocket->IsConnected());
        // After the failure the socket takes no more data and says so through the result of Write.
        EXPECT_FALSE(Write("late"));
    }
}

TEST_F(TcpSocketTest, DisconnectWhileConnectingGivesOneDisconnectAndNothingElse)
{
    struct sCase
    {
        const char* mpName;
        std::string mHost;
        uint16_t mPort;
    };
    const sCase lCases[] = {
        {"listening peer", "127.0.0.1", Port()},
        {"refusing port", "127.0.0.1", ClosedPort()},
        {"host lookup", "", 10240},
    };
    for (const sCase& lrCase : lCases)
    {
        SCOPED_TRACE(lrCase.mpName);
        mDelegate = cRecordingDelegate();
        mpSocket = std::make_unique<cTcpSocket>(mDelegate);

        // The event loop does not run between these calls, so no outcome of the connect has been
        // reported when the first Disconnect comes. The second one must not add another report.
        mDelegate.Call(
            [&]()
            {
                mpSocket->Connect(lrCase.mHost, lrCase.mPort);
                mpSocket->Disconnect();
                mpSocket->Disconnect();
            });

        ExpectOneClosedReport();
        // Neither "opened" nor "error" may appear, whichever way the connect would have ended.
        EXPECT_EQ(mDelegate.mEvents, std::vector<std::string>{"closed"});
    }
}

TEST_F(TcpSocketTest, PeerCloseReportsTheErrorThenOneDisconnect)
{
    ConnectAndWaitOpened();

    // The peer closes first here, so the owner did not ask for the end and is told the reason as
    // an error before "closed".
    mpPeer->disconnectFromHost();

    ExpectOneClosedReport();
    EXPECT_EQ(mDelegate.mEvents, (std::vector<std::string>{"opened", "error", "closed"}));
    EXPECT_EQ(mDelegate.mError, "The device closed the connection");
}

TEST_F(TcpSocketTest, GracefulCloseDeliversTheQueuedBytes)
{
    ConnectAndWaitOpened();
    const std::string lBody = Pattern(16 * MIB, 5);
    // The 16 MiB are only queued at this point; Disconnect follows at once and must still let them
    // out.
    ASSERT_TRUE(Write(lBody));

    mDelegate.Call([&]() { mpSocket->Disconnect(); });
    // From the owner's side the connection ends with the call: new writes are refused while the
    // queued bytes are still on their way.
    EXPECT_FALSE(mpSocket->IsConnected());
    EXPECT_FALSE(Write("after the close"));

    ExpectOneClosedReport();
    // The peer notices the close by its own signal, so this is waited for before its bytes are
    // compared.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return mPeerSawClose; }, TCP_WAIT_MS));
    // The size is checked on its own first, as two numbers tell more about a short delivery than a
    // failed comparison does.
    EXPECT_EQ(mPeerReceived.size(), lBody.size());
    EXPECT_TRUE(mPeerReceived == lBody);
    // After Disconnect only the disconnected report is told.
    EXPECT_EQ(mDelegate.mEvents, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(TcpSocketTest, CloseEndsWhenThePeerStopsReading)
{
    mPeerReadBufferSize = 64 * 1024;
    mPeerReads = false;
    ConnectAndWaitOpened();
    // Far more than the peer's 64 KiB buffer takes in, so a close that waited for the whole queue
    // would never end. The report is expected within TCP_WAIT_MS all the same.
    ASSERT_TRUE(Write(Pattern(64 * MIB, 6)));

    mDelegate.Call([&]() { mpSocket->Disconnect(); });

    ExpectOneClosedReport();
    EXPECT_LT(mPeerReceived.size(), static_cast<size_t>(64 * MIB));
}

TEST_F(TcpSocketTest, OwnerMayDestroyTheSocketInsideAReport)
{
    // Inside a data report, with more data still coming.
    mPeerEchoes = true;
    ConnectAndWaitOpened();
    // Destroys the socket while its own code is still further up the call stack, so that code must
    // not use the object once the report returns.
    mDelegate.mOnData = [&]() { mpSocket.reset(); };
    ASSERT_TRUE(Write(Pattern(4 * MIB, 7)));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return mpSocket == nullptr; }, TCP_WAIT_MS));
    // Gives the event loop time to deliver anything still pending for the destroyed socket; the
    // count below must stay at one.
    QTest::qWait(200);
    EXPECT_EQ(mDelegate.Count("data"), 1);

    // Inside the disconnected report, as the connection's owner does.
    mDelegate = cRecordingDelegate();
    mpSocket = std::make_unique<cTcpSocket>(mDelegate);
    // Set after the new delegate was assigned, because the assignment also clears the callbacks.
    mDelegate.mOnClosed = [&]() { mpSocket.reset(); };
    mDelegate.Call([&]() { mpSocket->Connect("127.0.0.1", ClosedPort()); });
    EXPECT_TRUE(QTest::qWaitFor([&]() { return mpSocket == nullptr; }, TCP_WAIT_MS));
    QTest::qWait(200);
    // The socket lived through the "error" report and was destroyed in "closed", with nothing
    // after it.
    EXPECT_EQ(mDelegate.mEvents, (std::vector<std::string>{"error", "closed"}));
}
