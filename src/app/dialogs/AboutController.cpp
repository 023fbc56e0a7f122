// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AboutController.h"

#include "ui_About.h"

#include <QPushButton>

// Fills the form with the name and version, the window's icon at 64 by 64 and a Close button that
// ends the dialog through reject. setupUi comes first because it creates the widgets used after
// it.
AboutController::AboutController(QWidget* zpParent) : QDialog(zpParent), mpUi(new Ui::About)
{
    mpUi->setupUi(this);
    mpUi->mpNameText->setText(tr("Quillbox %1").arg(QStringLiteral(QUILLBOX_VERSION)));
    mpUi->mpIcon->setPixmap(windowIcon().pixmap(64, 64));
    connect(mpUi->mpButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QPushButton* lpClose = mpUi->mpButtons->button(QDialogButtonBox::Close);
    lpClose->setObjectName(QStringLiteral("mpCloseButton"));
    lpClose->setText(tr("&Close"));
    lpClose->setToolTip(tr("Close this window (Esc)"));
    lpClose->setAccessibleName(tr("Close"));
}

AboutController::~AboutController() = default;
