// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/WindowBatch.h"

#include "controller/Controller.h"
#include "dialogs/CopyFolderController.h"
#include "dialogs/MessageBox.h"
#include "dialogs/NameClashController.h"
#include "dialogs/ProgressController.h"
#include "local/Translation.h"
#include "net/Quitting.h"
#include "toolkit/ModalSession.h"

#include <utility>

namespace
{
// Lets a batch run against the window through three thin adapters. The link passes connection
// calls to the Controller, the questions open dialogs over a widget, and the progress calls go to
// the progress dialog. Only the link keeps state: the folder to reconnect to and the progress
// session it waits under, which is either handed in or begun by the link itself at its first
// CheckForReply.
const char* const CONFIRM_REMOVE_TEXT = QT_TRANSLATE_NOOP("Controller", "&Remove");
} // namespace

cWindowLink::cWindowLink(Controller& zrController, cModalSession* zpSession, std::string zFolder)
    : mrController(zrController), mpSession(zpSession), mFolder(std::move(zFolder))
{
}

cWindowLink::cWindowLink(Controller& zrController, std::string zFolder, std::string zTitle)
    : mrController(zrController), mpSession(nullptr), mFolder(std::move(zFolder)),
      mOwnTitle(std::move(zTitle))
{
}

cWindowLink::~cWindowLink()
{
    // Only a session the link began is ended here; one handed to the first constructor stays with
    // whoever gave it.
    if (mpOwnSession != nullptr)
        mrController.EndProgressDialogue(mpOwnSession);
}

cClientProtocol& cWindowLink::GetClient()
{
    return *mrController.mpSocket;
}

bool cWindowLink::IsConnected() const
{
    return mrController.IsConnected();
}

int cWindowLink::CheckForReply()
{
    // Runs once at most: afterwards mpSession is set, so later calls wait under the same session.
    // A link with neither a session nor a title waits with a null session.
    if (mpSession == nullptr && !mOwnTitle.empty())
    {
        mpOwnSession = mrController.InitProgressDialogue(mOwnTitle);
        mpSession = mpOwnSession.get();
    }
    return mrController.CheckForReply(mpSession);
}

int cWindowLink::WaitForReply()
{
    return mrController.WaitForReply();
}

std::string cWindowLink::GetTransferFailure() const
{
    return mrController.GetTransferFailure();
}

template <typename tConnect> void cWindowLink::ConnectUnderBatch(tConnect zConnect)
{
    ProgressController& lrDialog = *mrController.progressDlg;
    // The title is read before connecting, since connecting uses the same dialog. It is put back
    // only while a session is running, so a link without one does not bring up the dialog.
    const QString lTitle = lrDialog.windowTitle();
    zConnect();
    if (mpSession != nullptr && mpSession->IsRunning())
    {
        lrDialog.setWindowTitle(lTitle);
        lrDialog.show();
    }
}

void cWindowLink::Reconnect()
{
    ConnectUnderBatch([this] { mrController.ReconnectToFolder(mFolder); });
}

bool cWindowLink::ConnectAgain()
{
    ConnectUnderBatch([this] { mrController.ConnectDevice(mFolder); });
    return mrController.IsConnected();
}

void cWindowLink::Disconnect(const std::string& zReason)
{
    mrController.mpSocket->EndSession();
    // Asked after EndSession, so DisconnectDevice runs only if the controller still counts itself
    // connected.
    if (mrController.IsConnected())
        mrController.DisconnectDevice(zReason);
}

bool cWindowLink::IsCancelled() const
{
    return mrController.progressDlg->GetCancelled();
}

void cWindowLink::ClearCancel()
{
    mrController.progressDlg->canceled = false;
}

bool cWindowLink::IsEnding() const
{
    return IsQuitting();
}

int32_t cWindowQuestions::AskOverwrite(const sOverwritePrompt& zrPrompt)
{
    return CopyFolderController::Ask(mrOver, zrPrompt);
}

bool cWindowQuestions::AskNameClash(const std::vector<sClashRow>& zrRows)
{
    return NameClashController::Ask(mrOver, zrRows);
}

bool cWindowQuestions::AskConfirm(const std::string& zQuestion)
{
    // What is confirmed removes files from the device: Enter alone keeps them.
    return AskToConfirm(zQuestion, "", TranslateText("Controller", CONFIRM_REMOVE_TEXT)) == 1;
}

void cWindowProgress::ShowStep(const std::string& zLabel, float zFraction)
{
    mrDialog.SetProgress(zLabel, zFraction);
}

void cWindowProgress::ShowCountText(const std::string& zText)
{
    mrDialog.SetCountText(zText);
}

void cWindowProgress::ShowTransfer(uint64_t zBytesDone, uint64_t zBytesTotal)
{
    mrDialog.SetTransferProgress(zBytesDone, zBytesTotal);
}
