// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/FolderTableView.h"

#include "controller/TableRows.h"

#include <QAbstractItemDelegate>
#include <QDrag>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace
{
// More names than this make a drag image taller than is any use; the rest go unseen.
const int DRAG_IMAGE_MAX_ROWS = 8;
const int PLACEHOLDER_MARGIN = 12;
// Where the pointer holds the drag image: on the first row's icon.
const int DRAG_HOT_SPOT_X = 10;

bool IsMoveKey(int zKey)
{
    return zKey == Qt::Key_Up || zKey == Qt::Key_Down || zKey == Qt::Key_PageUp ||
           zKey == Qt::Key_PageDown || zKey == Qt::Key_Home || zKey == Qt::Key_End;
}
} // namespace

cFolderTableView::cFolderTableView(QWidget* zpParent) : QTableView(zpParent) {}

void cFolderTableView::SetPlaceholderText(const QString& zText)
{
    if (zText == mPlaceholderText)
        return;
    mPlaceholderText = zText;
    viewport()->update();
}

QModelIndex cFolderTableView::moveCursor(CursorAction zAction, Qt::KeyboardModifiers zModifiers)
{
    // A table's own Home and End stay in the row; a list of files goes to its ends.
    if (zAction == MoveHome || zAction == MoveEnd)
        zModifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(zAction, zModifiers);
}

void cFolderTableView::keyPressEvent(QKeyEvent* zpEvent)
{
    const QModelIndex lBefore = currentIndex();
    const bool lPlainKey = zpEvent->modifiers() == Qt::NoModifier;
    // With nothing selected, Up or Down first selects the row the keys stand on.
    if ((zpEvent->key() == Qt::Key_Up || zpEvent->key() == Qt::Key_Down) && lPlainKey &&
        lBefore.isValid() && !selectionModel()->hasSelection())
    {
        selectionModel()->select(lBefore,
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    QTableView::keyPressEvent(zpEvent);
    // Down on the only row, or Home on the first, has nowhere to go: it still selects the row.
    const QModelIndex lCurrent = currentIndex();
    if (IsMoveKey(zpEvent->key()) && lPlainKey && lCurrent.isValid() && lCurrent == lBefore &&
        !selectionModel()->isRowSelected(lCurrent.row(), rootIndex()))
        selectionModel()->select(lCurrent,
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QPixmap cFolderTableView::MakeDragImage(const QModelIndexList& zrNames) const
{
    const int lRows = std::min(static_cast<int>(zrNames.size()), DRAG_IMAGE_MAX_ROWS);
    QStyleOptionViewItem lOption;
    initViewItemOption(&lOption);
    lOption.state |= QStyle::State_Selected;
    int lWidth = 0;
    for (int lRow = 0; lRow < lRows; ++lRow)
        lWidth = std::max(lWidth, itemDelegate()->sizeHint(lOption, zrNames[lRow]).width());
    lWidth = std::min(lWidth, horizontalHeader()->sectionSize(COLUMN_NAME));
    const int lRowHeight = verticalHeader()->defaultSectionSize();
    const qreal lScale = devicePixelRatioF();
    QPixmap lImage(QSize(std::max(lWidth, 1), std::max(lRows * lRowHeight, 1)) * lScale);
    lImage.setDevicePixelRatio(lScale);
    lImage.fill(Qt::transparent);
    QPainter lPainter(&lImage);
    for (int lRow = 0; lRow < lRows; ++lRow)
    {
        lOption.rect = QRect(0, lRow * lRowHeight, lWidth, lRowHeight);
        itemDelegate()->paint(&lPainter, lOption, zrNames[lRow]);
    }
    return lImage;
}

void cFolderTableView::startDrag(Qt::DropActions zActions)
{
    const QModelIndexList lNames = selectionModel()->selectedRows(COLUMN_NAME);
    if (lNames.isEmpty())
        return;
    QMimeData* lpData = model()->mimeData(lNames);
    if (lpData == nullptr)
        return;
    auto* lpDrag = new QDrag(this);
    lpDrag->setMimeData(lpData);
    lpDrag->setPixmap(MakeDragImage(lNames));
    lpDrag->setHotSpot(QPoint(DRAG_HOT_SPOT_X, verticalHeader()->defaultSectionSize() / 2));
    lpDrag->exec(zActions, defaultDropAction());
}

void cFolderTableView::paintEvent(QPaintEvent* zpEvent)
{
    QTableView::paintEvent(zpEvent);
    if (mPlaceholderText.isEmpty() || model() == nullptr || model()->rowCount(rootIndex()) > 0)
        return;
    QPainter lPainter(viewport());
    lPainter.setPen(palette().color(QPalette::PlaceholderText));
    lPainter.drawText(viewport()->rect().adjusted(PLACEHOLDER_MARGIN, PLACEHOLDER_MARGIN,
                                                  -PLACEHOLDER_MARGIN, -PLACEHOLDER_MARGIN),
                      Qt::AlignCenter | Qt::TextWordWrap, mPlaceholderText);
}
