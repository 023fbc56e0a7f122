// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/OverwritePrompt.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

class QLabel;
namespace Ui
{
class CopyFolder;
}

// Asks whether an existing file or folder is to be replaced. Run with exec(); GetResult is
// one of the COPY_ answers, COPY_CANCEL when the prompt ended without a button.
class CopyFolderController : public QDialog
{
    Q_OBJECT

  public:
    using sPrompt = sOverwritePrompt;

    explicit CopyFolderController(QWidget* zpParent = nullptr);
    ~CopyFolderController() override;

    // The folder or the file form of the question, naming the existing item.
    void setText(bool zFolder, std::string zName);
    void setText(const sPrompt& zrPrompt);
    // Asks about one existing item in a prompt centred over zrOver; answers one of COPY_*,
    // COPY_CANCEL without asking once the program is quitting.
    static int32_t Ask(QWidget& zrOver, bool zFolder, const std::string& zName);
    static int32_t Ask(QWidget& zrOver, const sPrompt& zrPrompt);
    int32_t GetResult() const { return mResult; }

  public slots:
    void onYes();
    void onYesToAll();
    void onNo();
    void onNoToAll();
    void onSkipIdentical();
    void onCancel();
    // Escape and the close box answer Cancel.
    void reject() override;

  private:
    void windowDidLoad();
    void SetFileQuestion(const sPrompt& zrPrompt);
    void Answer(int32_t zResult);

    std::unique_ptr<Ui::CopyFolder> mpUi;

  public:
    int32_t mResult = COPY_CANCEL;
    QLabel* mpText1;
    QLabel* mpText2;
};
