// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>
#include <string>

class QLineEdit;
namespace Ui
{
class CreateFolder;
}

// Asks for the name of a new folder. Run with exec(); GetFolderName is the text exactly as
// typed, or "" when the dialog was cancelled.
class CreateFolderController : public QDialog
{
    Q_OBJECT

  public:
    explicit CreateFolderController(QWidget* zpParent = nullptr);
    ~CreateFolderController() override;

    const std::string& GetFolderName() const { return mFolderName; }
    // The same question for an entry's new name, starting from the name it has; of a file's
    // name only the part before the extension is selected, so typing keeps the extension.
    void AskForNewName(const std::string& zOldName, bool zIsFolder);

  public slots:
    void okDlg();
    void cancelDlg();
    // Escape and the close box cancel.
    void reject() override;

  private:
    void windowDidLoad();

    std::unique_ptr<Ui::CreateFolder> mpUi;

  public:
    std::string mFolderName;
    QLineEdit* label;
};
