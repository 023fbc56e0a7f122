// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CreateFolderController.h"

#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Unicode.h"
#include "ui_CreateFolder.h"

#include <QLayout>

// Asks for one name, for a new folder or, once AskForNewName has been called before exec, for an
// entry being renamed. OK stores the field's text and accepts; Cancel and reject empty the name.
// OK on an empty field leaves an empty name too, so only the result of exec tells the two apart.
CreateFolderController::CreateFolderController(QWidget* zpParent)
    : QDialog(zpParent), mpUi(std::make_unique<Ui::CreateFolder>())
{
    mpUi->setupUi(this);
    // A name and two buttons: nothing to gain from a bigger window, nor from a maximised one.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    label = mpUi->label;
    connect(mpUi->okDlg, &QPushButton::clicked, this, &CreateFolderController::okDlg);
    connect(mpUi->cancelDlg, &QPushButton::clicked, this, &CreateFolderController::cancelDlg);
    windowDidLoad();
}

CreateFolderController::~CreateFolderController() = default;

void CreateFolderController::AskForNewName(const std::string& zOldName, bool zIsFolder)
{
    setWindowTitle(tr("Rename"));
    // An ampersand of the name is shown, not taken for the prompt's mnemonic.
    const QString lShown = QString::fromStdString(ShownName(ToVisibleName(zOldName)))
                               .replace('&', QStringLiteral("&&"));
    mpUi->prompt->setText(tr("&New name for '%1':").arg(lShown));
    // The field gets the name itself, not the form shown in the prompt, because okDlg returns what
    // the field holds.
    label->setText(QString::fromStdString(zOldName));
    const QString lBase = QString::fromStdString(GetFileNameNoExtension(zOldName));
    // For "report.txt" with the base "report", the first six characters are selected. If the text
    // does not start with the base, that count would mark the wrong part, so everything is
    // selected.
    if (zIsFolder || !label->text().startsWith(lBase))
        label->selectAll();
    else
        label->setSelection(0, static_cast<int>(lBase.size()));
}

void CreateFolderController::windowDidLoad()
{
    mFolderName.clear();
}

void CreateFolderController::okDlg()
{
    mFolderName = label->text().toStdString();
    done(QDialog::Accepted);
}

void CreateFolderController::cancelDlg()
{
    mFolderName.clear();
    done(QDialog::Rejected);
}

void CreateFolderController::reject()
{
    cancelDlg();
}
