// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BatchProgress.h"
#include "engine/BatchQuestions.h"
#include "engine/DeviceLink.h"

#include <memory>
#include <string>

class Controller;
class ProgressController;
class QWidget;
class cModalSession;

// The window's connection as a batch waits on it: under the progress dialog's session, when
// one is given. A connect made again shows zFolder.
class cWindowLink : public cDeviceLink
{
  public:
    cWindowLink(Controller& zrController, cModalSession* zpSession, std::string zFolder);
    // A progress session of the link's own, titled zTitle, begins with the first wait and
    // ends with the link: a step that may list nothing shows no dialog.
    cWindowLink(Controller& zrController, std::string zFolder, std::string zTitle);
    ~cWindowLink() override;
    cWindowLink(const cWindowLink&) = delete;
    cWindowLink& operator=(const cWindowLink&) = delete;

    cClientProtocol& GetClient() override;
    bool IsConnected() const override;
    int CheckForReply() override;
    int WaitForReply() override;
    std::string GetTransferFailure() const override;
    void Reconnect() override;
    bool ConnectAgain() override;
    void Disconnect(const std::string& zReason) override;
    bool IsCancelled() const override;
    void ClearCancel() override;
    bool IsEnding() const override;

  private:
    // Connecting shows its own dialog in the progress dialog's place and closes it: the batch's
    // dialog comes back as it was.
    template <typename tConnect> void ConnectUnderBatch(tConnect zConnect);

    Controller& mrController;
    cModalSession* mpSession;
    std::string mFolder;
    // The title of the session the link begins itself ("" when it was given one), and that
    // session once begun.
    std::string mOwnTitle;
    std::unique_ptr<cModalSession> mpOwnSession;
};

// The window's dialogs answer a batch's questions, over the window.
class cWindowQuestions : public cBatchQuestions
{
  public:
    explicit cWindowQuestions(QWidget& zrOver) : mrOver(zrOver) {}
    int32_t AskOverwrite(const sOverwritePrompt& zrPrompt) override;
    bool AskNameClash(const std::vector<sClashRow>& zrRows) override;
    // A yes/no message box over the window.
    bool AskConfirm(const std::string& zQuestion) override;

  private:
    QWidget& mrOver;
};

// The progress dialog shows how far a batch is.
class cWindowProgress : public cBatchProgress
{
  public:
    explicit cWindowProgress(ProgressController& zrDialog) : mrDialog(zrDialog) {}
    void ShowStep(const std::string& zLabel, float zFraction) override;
    void ShowCountText(const std::string& zText) override;
    void ShowTransfer(uint64_t zBytesDone, uint64_t zBytesTotal) override;

  private:
    ProgressController& mrDialog;
};
