// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "dialogs/ProgressController.h"
#include "dialogs/SelectController.h"
#include "discovery/Discover.h"
#include "local/Assert.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "net/Clock.h"
#include "net/Log.h"
#include "net/Quitting.h"
#include "net/TimeSlice.h"
#include "toolkit/ModalSession.h"
#include "toolkit/WindowPlacement.h"

#include <algorithm>
#include <cmath>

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
const char* const DISCONNECTED_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "Disconnected from '%s': %s");
// A connection that ended with no reason given.
const char* const DEVICE_CLOSED_TEXT =
    QT_TRANSLATE_NOOP("Controller", "The device closed the connection");
const char* const REPLY_STALLED_FORMAT = QT_TRANSLATE_NOOP(
    "Controller", "The device has not answered for %d s; the connection was closed");

// Bounds are shown to the user in whole seconds.
int ToShownSeconds(double zSeconds)
{
    return static_cast<int>(std::lround(zSeconds));
}
} // namespace

std::string Controller::MakeConnectFailureText(const std::string& zError) const
{
    return TranslateFormat(
        "Controller", QT_TRANSLATE_NOOP("Controller", "Could not connect to %s, port %d. %s"),
        ShownName(mIPAddressStr).c_str(), static_cast<int>(mPortNumber & 0xFFFF), zError.c_str());
}

bool Controller::IsConnected() const
{
    return !mClientSockets.empty();
}

std::string Controller::GetLastError() const
{
    if (!mLastSocketError.empty() || mpSocket == nullptr)
        return mLastSocketError;
    return mpSocket->mLastError;
}

std::string Controller::GetTransferFailure() const
{
    if (mpSocket != nullptr && !mpSocket->mLastError.empty())
        return mpSocket->mLastError;
    const std::string lError = GetLastError();
    return lError.empty() ? tr(CONNECTION_CLOSED_TEXT).toStdString() : lError;
}

int32_t Controller::SendBytes(const uint8_t* zpData, int32_t zLength)
{
    // The device may have dropped the connection: the bytes are refused and the waiting
    // loop sees the disconnect.
    if (mClientSockets.size() != 1 || !mClientSockets.front()->Write(zpData, zLength))
        return 0;
    return zLength;
}

void Controller::OnConnectButton()
{
    // The button shows the connection, not the click: no "on" look while choosing.
    UpdateControls();
    if (IsConnected())
    {
        DisconnectDevice();
        UpdateControls();
        return;
    }
    if (IsQuitting())
        return;
    // The program that held the discovery port may have ended since.
    if (discover && !discover->GetFailure().empty())
        discover->connectSocket();
    SelectController lDialog(this);
    lDialog.Init(discover.get());
    {
        cModalSession lSession(lDialog.GetWindow());
        const auto lIsOver = [&lDialog]
        { return lDialog.GetResult() != SELECT_RESULT_OPEN || IsQuitting(); };
        while (!lIsOver() && lSession.Run() == MODAL_CONTINUES)
            RunTimeSlice(SLICE_SECONDS, lIsOver);
        lSession.End();
    }
    const bool lChosen = lDialog.GetResult() == SELECT_RESULT_CHOSEN && !IsQuitting();
    if (lChosen)
    {
        mIPAddressStr = lDialog.GetIPAddressStr();
        mPortNumber = lDialog.GetPortNumber();
        mDeviceName = lDialog.GetDeviceName();
    }
    lDialog.close();
    activateWindow();
    if (lChosen)
        ConnectDevice();
    UpdateControls();
}

bool Controller::ConnectDevice()
{
    return ConnectDevice("");
}

bool Controller::ConnectDevice(const std::string& zPath)
{
    const cRunningOperation lRunning(*this, OPERATION_CONNECT);
    // A cancelled transfer reconnects; a program that is ending does not.
    if (IsQuitting())
        return false;
    DisconnectDevice();
    QB_ASSERT(mClientSockets.size() == 0);
    mLastSocketError.clear();
    const double lStartedAt = GetCurrentTime();
    mClientSockets.push_back(std::make_unique<cTcpSocket>(*this));
    mClientSockets.front()->Connect(mIPAddressStr, static_cast<uint16_t>(mPortNumber & 0xFFFF));
    mpSocket->BeginSession();

    const std::string lTitle = TranslateFormat(
        "Controller", QT_TRANSLATE_NOOP("Controller", "Searching for '%s'"), mIPAddressStr.c_str());
    std::unique_ptr<cModalSession> lpSession = InitProgressDialogue(lTitle);
    // How long a connect takes cannot be known: the bar only shows that it is under way.
    progressDlg->SetBusy();
    const bool lConnected = RunConnectLoop(*lpSession, lStartedAt);
    EndProgressDialogue(lpSession);
    if (lConnected)
        SetCurrentDirectory(zPath);
    UpdateControls();
    return lConnected;
}

bool Controller::RunConnectLoop(cModalSession& zrSession, double zStartedAt)
{
    for (;;)
    {
        // A quit served inside the session has ended the client's session: it reads as idle.
        if (zrSession.Run() != MODAL_CONTINUES || IsQuitting())
        {
            GiveUpConnect("");
            return false;
        }
        ShowConnectWait(zStartedAt);
        PauseThread(SLICE_PAUSE_SECONDS);
        if (mpSocket->mState == cClientProtocol::FTS_IDLE)
        {
            mDeviceName = mpSocket->mServerName;
            const std::string& lShown = mDeviceName.empty() ? mIPAddressStr : mDeviceName;
            SetStatusText(TranslateFormat("Controller",
                                          QT_TRANSLATE_NOOP("Controller", "Connected to '%s'"),
                                          ShownName(lShown).c_str()));
            return true;
        }
        if (progressDlg->GetCancelled())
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
        if (GetCurrentTime() - zStartedAt >= mWaitBounds.mConnectSeconds)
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
                         return mpSocket->mState == cClientProtocol::FTS_IDLE ||
                                progressDlg->GetCancelled() || !GetLastError().empty() ||
                                !IsConnected() || IsQuitting();
                     });
    }
}

void Controller::ShowConnectWait(double zStartedAt)
{
    const std::string lRefusal = GetWelcomeRefusal();
    progressDlg->SetProgress(
        lRefusal.empty() ? TranslateText("Controller", CONNECT_WAITING_TEXT) : lRefusal, 0);
    const int lPassed = static_cast<int>(GetCurrentTime() - zStartedAt);
    progressDlg->SetCountText(TranslateFormat("Controller", CONNECT_SECONDS_FORMAT, lPassed,
                                              ToShownSeconds(mWaitBounds.mConnectSeconds)));
}

std::string Controller::MakeConnectTimeoutText() const
{
    const int lSeconds = ToShownSeconds(mWaitBounds.mConnectSeconds);
    // Reached, but silent: something answers there that is not serving files.
    if (!mClientSockets.empty() && mClientSockets.front()->IsConnected())
        return TranslateFormat("Controller", CONNECT_NO_WELCOME_FORMAT,
                               ShownName(mIPAddressStr).c_str(), lSeconds);
    return MakeConnectFailureText(
        TranslateFormat("Controller", CONNECT_NO_ANSWER_FORMAT, lSeconds));
}

std::string Controller::GetWelcomeRefusal() const
{
    if (!mpSocket->mWelcomeRefused)
        return "";
    return TranslateFormat(
        "Controller",
        QT_TRANSLATE_NOOP("Controller", "The device at %s answered, but not as a Quillbox device"),
        ShownName(mIPAddressStr).c_str());
}

// A device that answered without a welcome is named in the status line, whatever else went
// wrong. Set last: the socket's closing report puts its own text there meanwhile.
void Controller::GiveUpConnect(const std::string& zText)
{
    const std::string lRefusal = GetWelcomeRefusal();
    mpSocket->EndSession();
    DisconnectDevice(zText);
    if (!lRefusal.empty())
        SetStatusText(lRefusal);
}

bool Controller::DisconnectDevice()
{
    mpSocket->EndSession();
    return DisconnectDevice("");
}

bool Controller::DisconnectDevice(const std::string& zText)
{
    SetStatusText(zText.empty() ? tr("Press the 'Connect' button to begin").toStdString() : zText);
    for (const auto& lpSocket : mClientSockets)
        lpSocket->Disconnect();
    ClearTableRows();
    UpdateControls();
    while (!mClientSockets.empty())
    {
        RunTimeSlice(SLICE_SECONDS, [this] { return mClientSockets.empty(); });
        PauseThread(SLICE_PAUSE_SECONDS);
    }
    return true;
}

std::unique_ptr<cModalSession> Controller::InitProgressDialogue(const std::string& zTitle)
{
    auto lpSession = std::make_unique<cModalSession>(*progressDlg);
    progressDlg->Init(zTitle);
    CentreWindowOver(*progressDlg, *this);
    return lpSession;
}

void Controller::EndProgressDialogue(std::unique_ptr<cModalSession>& zrpSession)
{
    zrpSession->End();
    zrpSession.reset();
    progressDlg->close();
    // The keyboard belongs to the main window again once the dialog is gone.
    activateWindow();
}

bool Controller::HasReplyEnded() const
{
    const int32_t lState = mpSocket->mState;
    return lState == cClientProtocol::FTS_IDLE || lState == cClientProtocol::FTS_ERROR ||
           !IsConnected() || !GetLastError().empty() || IsQuitting();
}

int Controller::CheckForReply(cModalSession* zpSession)
{
    if (!IsConnected() || IsQuitting())
        return REPLY_FAILED;
    if (zpSession != nullptr)
        zpSession->Run();
    // A quit served inside the session has ended the operation as failed; the client now
    // reads as idle, which must not count as done.
    if (IsQuitting())
        return REPLY_FAILED;
    WatchSilence(zpSession != nullptr);
    if (mpSocket->mState == cClientProtocol::FTS_ERROR)
    {
        DisconnectDevice(mpSocket->mLastError);
        return REPLY_FAILED;
    }
    if (mpSocket->mState == cClientProtocol::FTS_IDLE)
        return REPLY_DONE;
    if (progressDlg->GetCancelled())
        return REPLY_CANCELLED;
    if (!GetLastError().empty())
        return REPLY_FAILED;
    const tSliceEnd lEnd = [this] { return HasReplyEnded() || progressDlg->GetCancelled(); };
    // A file on the wire is not held up by the pause: it would stop the bytes for a tenth of
    // every slice. The slice still ends with the transfer, on Cancel or when the link goes.
    const int32_t lState = mpSocket->mState;
    if (lState == cClientProtocol::FTS_DOWNLOADING || lState == cClientProtocol::FTS_UPLOADING)
        RunTimeSlice(SLICE_SECONDS, lEnd);
    else
        WaitTimeSlice(lEnd);
    return REPLY_WAITING;
}

void Controller::WatchSilence(bool zShown)
{
    const int32_t lState = mpSocket->mState;
    if (lState == cClientProtocol::FTS_IDLE || lState == cClientProtocol::FTS_ERROR ||
        mClientSockets.empty())
        return;
    const double lSilent = GetCurrentTime() - mClientSockets.front()->GetLastActivity();
    // No byte either way for this long is no transfer: the operation fails as a broken reply
    // would, which ends the connection.
    if (lSilent >= mWaitBounds.mStallSeconds)
    {
        mpSocket->SetError(TranslateFormat("Controller", REPLY_STALLED_FORMAT,
                                           ToShownSeconds(mWaitBounds.mStallSeconds)));
        return;
    }
    if (zShown)
        progressDlg->SetSilentSeconds(
            lSilent >= mWaitBounds.mSilenceShownSeconds ? static_cast<int>(lSilent) : 0);
}

int Controller::WaitForReply()
{
    const double lStart = GetCurrentTime();
    while (GetCurrentTime() - lStart < REPLY_GRACE_SECONDS)
    {
        if (!IsConnected() || IsQuitting())
            return REPLY_FAILED;
        if (mpSocket->mState == cClientProtocol::FTS_ERROR)
        {
            DisconnectDevice(mpSocket->mLastError);
            return REPLY_FAILED;
        }
        if (mpSocket->mState == cClientProtocol::FTS_IDLE)
            return REPLY_DONE;
        if (!GetLastError().empty())
            return REPLY_FAILED;
        // Cancel has no say here: only the reply, the connection or an error end the slice.
        WaitTimeSlice([this] { return HasReplyEnded(); });
    }
    return REPLY_WAITING;
}

void Controller::ReconnectToFolder(const std::string& zFolder)
{
    // Nested inside a reconnect that is stuck again: stop there, without a third try.
    if (mReconnecting)
    {
        DisconnectDevice();
        return;
    }
    mReconnecting = true;
    DisconnectDevice();
    ConnectDevice(zFolder);
    mReconnecting = false;
}

std::string Controller::MakeDisconnectedText() const
{
    const std::string& lDevice = mDeviceName.empty() ? mIPAddressStr : mDeviceName;
    const std::string lReason = GetLastError();
    return TranslateFormat("Controller", DISCONNECTED_FORMAT, ShownName(lDevice).c_str(),
                           lReason.empty() ? TranslateText("Controller", DEVICE_CLOSED_TEXT).c_str()
                                           : lReason.c_str());
}

void Controller::OnConnectionOpened(cTcpSocket*, const std::string& zHost, uint16_t zPort)
{
    LogLine(StringFormat("Connected to %s:%u", zHost.c_str(), static_cast<unsigned>(zPort)));
    mLastSocketError.clear();
    QB_ASSERT(mClientSockets.size() == 1);
}

void Controller::OnDataReceived(cTcpSocket* zpSocket, const uint8_t* zpData, int32_t zLength)
{
    QB_ASSERT(mClientSockets.size() == 1);
    if (zpSocket != mClientSockets.front().get())
        return;
    mpSocket->ReceiveBytes(zpData, zLength);
}

void Controller::OnDataSent(cTcpSocket*)
{
    mpSocket->ProcessSend();
}

void Controller::OnConnectionError(cTcpSocket*, const std::string& zError)
{
    mLastSocketError = zError;
}

void Controller::OnConnectionClosed(cTcpSocket* zpSocket)
{
    auto lFound =
        std::find_if(mClientSockets.begin(), mClientSockets.end(),
                     [zpSocket](const auto& zrpSocket) { return zrpSocket.get() == zpSocket; });
    if (lFound != mClientSockets.end())
    {
        // Lost while nothing waited on it: no operation will say so, and the user may have
        // been away; the status line names the device. A close this side asked for, or one
        // that an operation sees, tells its own text.
        const bool lLostWhileIdle =
            !zpSocket->WasDisconnectAsked() && mRunningOperation == OPERATION_NONE;
        // The socket is done reporting: it may go now, inside its own last report.
        mClientSockets.erase(lFound);
        DisconnectDevice(lLostWhileIdle ? MakeDisconnectedText() : GetLastError());
    }
    UpdateControls();
}
