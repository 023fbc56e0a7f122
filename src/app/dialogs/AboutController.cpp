// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AboutController.h"

#include "ui_About.h"

AboutController::AboutController(QWidget* zpParent) : QDialog(zpParent), mpUi(new Ui::About)
{
    mpUi->setupUi(this);
    mpUi->mpNameText->setText(tr("Quillbox %1").arg(QStringLiteral(QUILLBOX_VERSION)));
    mpUi->mpIcon->setPixmap(windowIcon().pixmap(64, 64));
    connect(mpUi->mpButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

AboutController::~AboutController() = default;
