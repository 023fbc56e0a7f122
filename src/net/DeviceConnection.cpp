// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/DeviceConnection.h"

#include "engine/DeviceLink.h"
#include "local/Assert.h"
#include "local/TextFormat.h"
#include "net/Clock.h"
#include "net/Log.h"
#include "net/Quitting.h"
#include "net/TimeSlice.h"

#include <cmath>

// The texts keep the window's translation context, where their translations are.
namespace
{
const char* const CONNECT_NO_ANSWER_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "No answer within %d s. Check that the device is switched on, "
                                    "that its file server is running and that it is on the same "
                                    "network as this computer");
const char* const CONNECT_NO_WELCOME_FORMAT = QT_TRANSLATE_NOOP(
    "Controller", "The device at %s accepted the connection but did not greet within %d s. Check "
                  "that its file server is running and not busy with something else, or restart "
                  "the device");
const char* const CONNECT_WAITING_TEXT =
    QT_TRANSLATE_NOOP("Controller", "Waiting for the device to answer");
const char* const CONNECT_SECONDS_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "%d s passed; giving up after %d s");
const char* const REPLY_STALLED_FORMAT = QT_TRANSLATE_NOOP(
    "Controller", "The device has not answered for %d s; the connection was closed");

// Bounds are shown to the user in whole seconds.
int ToShownSeconds(double zSeconds)
{
    return static_cast<int>(std::lround(zSeconds));
}
} // namespace

cDeviceConnection::cDeviceConnection(cConnectionHooks& zrHooks) : mrHooks(zrHooks), mClient(*this)
{
}

cDeviceConnection::~cDeviceConnection() = default;

bool cDeviceConnection::IsConnected() const
{
    return mpTcpSocket != nullptr;
}

std::string cDeviceConnection::GetLastError() const
{
    if (!mLastSocketError.empty())
        return mLastSocketError;
    return mClient.mLastError;
}

std::string cDeviceConnection::GetTransferFailure() const
{
    if (!mClient.mLastError.empty())
        return mClient.mLastError;
    const std::string lError = GetLastError();
    return lError.empty() ? TranslateText("Controller", CONNECTION_CLOSED_TEXT) : lError;
}

int32_t cDeviceConnection::SendBytes(const uint8_t* zpData, int32_t zLength)
{
    // The device may have dropped the connection: the bytes are refused and the waiting
    // loop sees the disconnect.
    if (mpTcpSocket == nullptr || !mpTcpSocket->Write(zpData, zLength))
        return 0;
    return zLength;
}

std::string cDeviceConnection::MakeConnectFailureText(const std::string& zError) const
{
    return TranslateFormat(
        "Controller", QT_TRANSLATE_NOOP("Controller", "Could not connect to %s, port %d. %s"),
        ShownName(mAddress).c_str(), static_cast<int>(mPort & 0xFFFF), zError.c_str());
}

void cDeviceConnection::StartConnect()
{
    QB_ASSERT(mpTcpSocket == nullptr);
    mLastSocketError.clear();
    mConnectFailure.clear();
    mConnectStartedAt = GetCurrentTime();
    mpTcpSocket = std::make_unique<cTcpSocket>(*this);
    mpTcpSocket->Connect(mAddress, static_cast<uint16_t>(mPort & 0xFFFF));
    mClient.BeginSession();
}

bool cDeviceConnection::WaitForWelcome(const tWaitTurn& zTurn)
{
    for (;;)
    {
        // A quit served inside the turn has ended the client's session: it reads as idle.
        if ((zTurn && !zTurn()) || IsQuitting())
        {
            GiveUpConnect("");
            return false;
        }
        ShowConnectWait();
        PauseThread(SLICE_PAUSE_SECONDS);
        if (mClient.mState == cClientProtocol::FTS_IDLE)
        {
            mDeviceName = mClient.mServerName;
            const std::string& lShown = mDeviceName.empty() ? mAddress : mDeviceName;
            mrHooks.ShowStatus(TranslateFormat("Controller",
                                               QT_TRANSLATE_NOOP("Controller", "Connected to '%s'"),
                                               ShownName(lShown).c_str()));
            return true;
        }
        if (mrHooks.IsCancelled())
        {
            GiveUpConnect("");
            return false;
        }
        const std::string lError = GetLastError();
        // A connection that is gone can bring no welcome: waiting on would never end.
        if (!lError.empty() || !IsConnected())
        {
            GiveUpConnect(lError.empty() ? lError : MakeConnectFailureText(lError));
            return false;
        }
        if (GetCurrentTime() - mConnectStartedAt >= mWaitBounds.mConnectSeconds)
        {
            // Held as the socket's error, so its closing report shows the same text.
            const std::string lTimedOut = MakeConnectTimeoutText();
            mLastSocketError = lTimedOut;
            GiveUpConnect(lTimedOut);
            return false;
        }
        // Not on FTS_ERROR: a malformed welcome waits for the bound, and ending every slice
        // at once would only spin.
        RunTimeSlice(SLICE_SECONDS,
                     [this]
                     {
                         return mClient.mState == cClientProtocol::FTS_IDLE ||
                                mrHooks.IsCancelled() || !GetLastError().empty() ||
                                !IsConnected() || IsQuitting();
                     });
    }
}

void cDeviceConnection::ShowConnectWait() const
{
    const std::string lRefusal = GetWelcomeRefusal();
    const int lPassed = static_cast<int>(GetCurrentTime() - mConnectStartedAt);
    mrHooks.ShowConnectWait(lRefusal.empty() ? TranslateText("Controller", CONNECT_WAITING_TEXT)
                                             : lRefusal,
                            TranslateFormat("Controller", CONNECT_SECONDS_FORMAT, lPassed,
                                            ToShownSeconds(mWaitBounds.mConnectSeconds)));
}

std::string cDeviceConnection::MakeConnectTimeoutText() const
{
    const int lSeconds = ToShownSeconds(mWaitBounds.mConnectSeconds);
    // Reached, but silent: something answers there that is not serving files.
    if (mpTcpSocket != nullptr && mpTcpSocket->IsConnected())
        return TranslateFormat("Controller", CONNECT_NO_WELCOME_FORMAT, ShownName(mAddress).c_str(),
                               lSeconds);
    return MakeConnectFailureText(
        TranslateFormat("Controller", CONNECT_NO_ANSWER_FORMAT, lSeconds));
}

std::string cDeviceConnection::GetWelcomeRefusal() const
{
    if (!mClient.mWelcomeRefused)
        return "";
    return TranslateFormat(
        "Controller",
        QT_TRANSLATE_NOOP("Controller", "The device at %s answered, but not as a Quillbox device"),
        ShownName(mAddress).c_str());
}

// A device that answered without a welcome is named last, whatever else went wrong: the
// socket's closing report gives its own text meanwhile.
void cDeviceConnection::GiveUpConnect(const std::string& zText)
{
    const std::string lRefusal = GetWelcomeRefusal();
    mClient.EndSession();
    Disconnect(zText);
    if (!lRefusal.empty())
        mrHooks.ShowStatus(lRefusal);
    mConnectFailure = lRefusal.empty() ? zText : lRefusal;
}

void cDeviceConnection::Disconnect(const std::string& zText)
{
    mrHooks.OnClosing(zText);
    if (mpTcpSocket != nullptr)
        mpTcpSocket->Disconnect();
    while (mpTcpSocket != nullptr)
    {
        RunTimeSlice(SLICE_SECONDS, [this] { return mpTcpSocket == nullptr; });
        PauseThread(SLICE_PAUSE_SECONDS);
    }
}

bool cDeviceConnection::HasReplyEnded() const
{
    const int32_t lState = mClient.mState;
    return lState == cClientProtocol::FTS_IDLE || lState == cClientProtocol::FTS_ERROR ||
           !IsConnected() || !GetLastError().empty() || IsQuitting();
}

int cDeviceConnection::CheckForReply(const tWaitTurn& zTurn)
{
    if (!IsConnected() || IsQuitting())
        return REPLY_FAILED;
    if (zTurn)
        zTurn();
    // A quit served inside the turn has ended the operation as failed; the client now reads
    // as idle, which must not count as done.
    if (IsQuitting())
        return REPLY_FAILED;
    WatchSilence(static_cast<bool>(zTurn));
    if (mClient.mState == cClientProtocol::FTS_ERROR)
    {
        Disconnect(mClient.mLastError);
        return REPLY_FAILED;
    }
    if (mClient.mState == cClientProtocol::FTS_IDLE)
        return REPLY_DONE;
    if (mrHooks.IsCancelled())
        return REPLY_CANCELLED;
    if (!GetLastError().empty())
        return REPLY_FAILED;
    const tSliceEnd lEnd = [this] { return HasReplyEnded() || mrHooks.IsCancelled(); };
    // A file on the wire is not held up by the pause: it would stop the bytes for a tenth of
    // every slice. The slice still ends with the transfer, on Cancel or when the link goes.
    const int32_t lState = mClient.mState;
    if (lState == cClientProtocol::FTS_DOWNLOADING || lState == cClientProtocol::FTS_UPLOADING)
        RunTimeSlice(SLICE_SECONDS, lEnd);
    else
        WaitTimeSlice(lEnd);
    return REPLY_WAITING;
}

void cDeviceConnection::WatchSilence(bool zShown)
{
    const int32_t lState = mClient.mState;
    if (lState == cClientProtocol::FTS_IDLE || lState == cClientProtocol::FTS_ERROR ||
        mpTcpSocket == nullptr)
        return;
    const double lSilent = GetCurrentTime() - mpTcpSocket->GetLastActivity();
    // No byte either way for this long is no transfer: the operation fails as a broken reply
    // would, which ends the connection.
    if (lSilent >= mWaitBounds.mStallSeconds)
    {
        mClient.SetError(TranslateFormat("Controller", REPLY_STALLED_FORMAT,
                                         ToShownSeconds(mWaitBounds.mStallSeconds)));
        return;
    }
    if (zShown)
        mrHooks.ShowSilence(lSilent >= mWaitBounds.mSilenceShownSeconds ? static_cast<int>(lSilent)
                                                                        : 0);
}

int cDeviceConnection::WaitForReply()
{
    const double lStart = GetCurrentTime();
    while (GetCurrentTime() - lStart < REPLY_GRACE_SECONDS)
    {
        if (!IsConnected() || IsQuitting())
            return REPLY_FAILED;
        if (mClient.mState == cClientProtocol::FTS_ERROR)
        {
            Disconnect(mClient.mLastError);
            return REPLY_FAILED;
        }
        if (mClient.mState == cClientProtocol::FTS_IDLE)
            return REPLY_DONE;
        if (!GetLastError().empty())
            return REPLY_FAILED;
        // Cancel has no say here: only the reply, the connection or an error end the slice.
        WaitTimeSlice([this] { return HasReplyEnded(); });
    }
    return REPLY_WAITING;
}

void cDeviceConnection::OnConnectionOpened(cTcpSocket*, const std::string& zHost, uint16_t zPort)
{
    LogLine(StringFormat("Connected to %s:%u", zHost.c_str(), static_cast<unsigned>(zPort)));
    mLastSocketError.clear();
    QB_ASSERT(mpTcpSocket != nullptr);
}

void cDeviceConnection::OnDataReceived(cTcpSocket* zpSocket, const uint8_t* zpData, int32_t zLength)
{
    QB_ASSERT(mpTcpSocket != nullptr);
    if (zpSocket != mpTcpSocket.get())
        return;
    mrHooks.OnBlockArrived(zpData, zLength);
    mClient.ReceiveBytes(zpData, zLength);
    mrHooks.OnBlockTaken();
}

void cDeviceConnection::OnDataSent(cTcpSocket*)
{
    mClient.ProcessSend();
}

void cDeviceConnection::OnConnectionError(cTcpSocket*, const std::string& zError)
{
    mLastSocketError = zError;
}

void cDeviceConnection::OnConnectionClosed(cTcpSocket* zpSocket)
{
    if (zpSocket != mpTcpSocket.get())
        return;
    const bool lAsked = zpSocket->WasDisconnectAsked();
    // The socket is done reporting: it may go now, inside its own last report.
    mpTcpSocket.reset();
    mrHooks.OnClosed(lAsked);
}
