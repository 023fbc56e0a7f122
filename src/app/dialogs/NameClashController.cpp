// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/NameClashController.h"

#include "local/Unicode.h"
#include "toolkit/Quitting.h"
#include "toolkit/WindowPlacement.h"
#include "ui_NameClash.h"

#include <QTreeWidgetItem>

namespace
{
const int CLASH_COLUMN_LOCAL = 0;
const int CLASH_COLUMN_SHARED = 1;
const int CLASH_COLUMN_DISTINCT = 2;
} // namespace

NameClashController::NameClashController(QWidget* zpParent)
    : QDialog(zpParent), mpUi(std::make_unique<Ui::NameClash>())
{
    mpUi->setupUi(this);
    mpClashes = mpUi->mpClashes;
    connect(mpUi->onDistinctNames, &QPushButton::clicked, this,
            &NameClashController::onDistinctNames);
    connect(mpUi->onCancel, &QPushButton::clicked, this, &NameClashController::onCancel);
}

NameClashController::~NameClashController() = default;

void NameClashController::SetClashes(const std::vector<sClashRow>& zrRows)
{
    mpClashes->clear();
    for (const sClashRow& lRow : zrRows)
    {
        // Item texts are never read as markup, and nothing in a name is hidden.
        auto* lpItem = new QTreeWidgetItem(mpClashes);
        lpItem->setText(CLASH_COLUMN_LOCAL, QString::fromStdString(ToVisibleName(lRow.mLocalName)));
        lpItem->setText(CLASH_COLUMN_SHARED,
                        QString::fromStdString(ToVisibleName(lRow.mSharedName)));
        lpItem->setText(CLASH_COLUMN_DISTINCT,
                        QString::fromStdString(ToVisibleName(lRow.mDistinctName)));
    }
    for (int lColumn = CLASH_COLUMN_LOCAL; lColumn <= CLASH_COLUMN_DISTINCT; ++lColumn)
        mpClashes->resizeColumnToContents(lColumn);
}

void NameClashController::onDistinctNames()
{
    mGivesDistinctNames = true;
    accept();
}

void NameClashController::onCancel()
{
    mGivesDistinctNames = false;
    reject();
}

bool NameClashController::Ask(QWidget& zrOver, const std::vector<sClashRow>& zrRows)
{
    if (IsQuitting())
        return false;
    NameClashController lDialog(&zrOver);
    lDialog.SetClashes(zrRows);
    CentreWindowOver(lDialog, zrOver);
    lDialog.exec();
    lDialog.close();
    return lDialog.GetGivesDistinctNames();
}
