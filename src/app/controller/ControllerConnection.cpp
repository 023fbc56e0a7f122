// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"

#include "dialogs/ProgressController.h"
#include "dialogs/SelectController.h"
#include "discovery/Discover.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "net/Quitting.h"
#include "net/TimeSlice.h"
#include "toolkit/ModalSession.h"
#include "toolkit/WindowPlacement.h"

namespace
{
const char* const DISCONNECTED_FORMAT =
    QT_TRANSLATE_NOOP("Controller", "Disconnected from '%s': %s");
// A connection that ended with no reason given.
const char* const DEVICE_CLOSED_TEXT =
    QT_TRANSLATE_NOOP("Controller", "The device closed the connection");
} // namespace

bool Controller::IsConnected() const
{
    return mConnection.IsConnected();
}

std::string Controller::GetLastError() const
{
    return mConnection.GetLastError();
}

std::string Controller::GetTransferFailure() const
{
    return mConnection.GetTransferFailure();
}

int32_t Controller::SendBytes(const uint8_t* zpData, int32_t zLength)
{
    return mConnection.SendBytes(zpData, zLength);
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
    mConnection.StartConnect();

    const std::string lTitle = TranslateFormat(
        "Controller", QT_TRANSLATE_NOOP("Controller", "Searching for '%s'"), mIPAddressStr.c_str());
    std::unique_ptr<cModalSession> lpSession = InitProgressDialogue(lTitle);
    // How long a connect takes cannot be known: the bar only shows that it is under way.
    progressDlg->SetBusy();
    const bool lConnected =
        mConnection.WaitForWelcome([&lpSession] { return lpSession->Run() == MODAL_CONTINUES; });
    EndProgressDialogue(lpSession);
    if (lConnected)
    {
        OpenImportRecords();
        SetCurrentDirectory(zPath);
    }
    // The rows cannot say what was imported: the user learns why before an import refuses.
    if (lConnected && !mRecordsFailure.empty())
        SetStatusText(mRecordsFailure);
    UpdateControls();
    return lConnected;
}

bool Controller::DisconnectDevice()
{
    mpSocket->EndSession();
    return DisconnectDevice("");
}

bool Controller::DisconnectDevice(const std::string& zText)
{
    mConnection.Disconnect(zText);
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

int Controller::CheckForReply(cModalSession* zpSession)
{
    if (zpSession == nullptr)
        return mConnection.CheckForReply(nullptr);
    return mConnection.CheckForReply([zpSession] { return zpSession->Run() == MODAL_CONTINUES; });
}

int Controller::WaitForReply()
{
    return mConnection.WaitForReply();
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

bool Controller::IsCancelled() const
{
    return progressDlg->GetCancelled();
}

void Controller::ShowConnectWait(const std::string& zLine, const std::string& zCount)
{
    progressDlg->SetProgress(zLine, 0);
    progressDlg->SetCountText(zCount);
}

void Controller::ShowSilence(int zSeconds)
{
    progressDlg->SetSilentSeconds(zSeconds);
}

void Controller::ShowStatus(const std::string& zText)
{
    SetStatusText(zText);
}

void Controller::OnClosing(const std::string& zText)
{
    SetStatusText(zText.empty() ? tr("Press the 'Connect' button to begin").toStdString() : zText);
    ClearTableRows();
    UpdateControls();
}

void Controller::OnClosed(bool zAsked)
{
    // Lost while nothing waited on it: no operation will say so, and the user may have been
    // away; the status line names the device. A close this side asked for, or one that an
    // operation sees, tells its own text.
    const bool lLostWhileIdle = !zAsked && mRunningOperation == OPERATION_NONE;
    DisconnectDevice(lLostWhileIdle ? MakeDisconnectedText() : GetLastError());
    UpdateControls();
}
