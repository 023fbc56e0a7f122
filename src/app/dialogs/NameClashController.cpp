// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/NameClashController.h"

#include "local/Unicode.h"
#include "net/Quitting.h"
#include "toolkit/WindowPlacement.h"
#include "ui_NameClash.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QTreeWidgetItem>

#include <algorithm>

namespace
{
const int CLASH_COLUMN_LOCAL = 0;
const int CLASH_COLUMN_SHARED = 1;
const int CLASH_COLUMN_DISTINCT = 2;
const int CLASH_COLUMN_COUNT = 3;
// Wide enough for three names of a usual length side by side.
const int CLASH_MIN_WIDTH = 640;
// The share of the screen the dialog may take to show the names whole.
const double CLASH_SCREEN_SHARE = 0.9;
} // namespace

NameClashController::NameClashController(QWidget* zpParent)
    : QDialog(zpParent), mpUi(std::make_unique<Ui::NameClash>())
{
    mpUi->setupUi(this);
    mpClashes = mpUi->mpClashes;
    // Every column shares the width, so none is pushed out of sight by a long name before it.
    mpClashes->header()->setStretchLastSection(false);
    mpClashes->header()->setSectionResizeMode(QHeaderView::Stretch);
    setMinimumWidth(CLASH_MIN_WIDTH);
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
        // A name cut short to fit is read whole under the pointer.
        for (int lColumn = 0; lColumn < CLASH_COLUMN_COUNT; ++lColumn)
            lpItem->setToolTip(lColumn, lpItem->text(lColumn));
    }
    FitNames();
}

// As wide as the longest names need, within the screen; narrower columns elide in the middle.
void NameClashController::FitNames()
{
    const QFontMetrics lMetrics = mpClashes->fontMetrics();
    // What a cell adds around its text: the item's margins on either side.
    const int lPadding = 2 * (mpClashes->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    int lNamesWidth = 0;
    for (int lColumn = 0; lColumn < CLASH_COLUMN_COUNT; ++lColumn)
    {
        int lColumnWidth = lMetrics.horizontalAdvance(mpClashes->headerItem()->text(lColumn));
        for (int lRow = 0; lRow < mpClashes->topLevelItemCount(); ++lRow)
            lColumnWidth =
                std::max(lColumnWidth,
                         lMetrics.horizontalAdvance(mpClashes->topLevelItem(lRow)->text(lColumn)));
        lNamesWidth += lColumnWidth + 2 * lPadding;
    }
    const QMargins lMargins = layout()->contentsMargins();
    const int lAround = lMargins.left() + lMargins.right() + 2 * mpClashes->frameWidth() +
                        mpClashes->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The dialog's minimum width holds below this, whatever the screen.
    int lWidth = lNamesWidth + lAround;
    const QScreen* lpScreen = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (lpScreen != nullptr)
        lWidth = std::min(
            lWidth, static_cast<int>(lpScreen->availableGeometry().width() * CLASH_SCREEN_SHARE));
    resize(lWidth, height());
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
