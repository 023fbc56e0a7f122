// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/FileTableModel.h"

#include "local/Unicode.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QStringList>

#include <algorithm>

namespace
{
// Feeds the controller's rows to Qt's table view and passes drags and drops to the hooks. The rows
// are shared by reference, so data reads them as they are now and sort reorders the controller's
// own vector. Changes to the rows as a whole need a model reset, which sort and Reload provide,
// because the view's indexes refer to rows by number. After a sort a signal lets the controller
// follow up.
const char* const TABLE_DRAG_TYPE = "text/uri-list";
} // namespace

cFileTableModel::cFileTableModel(std::vector<sTableRow>& zrRows, QObject* zpParent)
    : QAbstractTableModel(zpParent), mrRows(zrRows)
{
}

int cFileTableModel::rowCount(const QModelIndex& zrParent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return zrParent.isValid() ? 0 : static_cast<int>(mrRows.size());
}

int cFileTableModel::columnCount(const QModelIndex& zrParent) const
{
    return zrParent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant cFileTableModel::data(const QModelIndex& zrIndex, int zRole) const
{
    // The vector is shared, so an index may be older than its present length. With 5 rows, row 5
    // is already past the end and gets an empty value.
    if (!zrIndex.isValid() || zrIndex.row() >= static_cast<int>(mrRows.size()))
        return QVariant();
    const sTableRow& lRow = mrRows[static_cast<size_t>(zrIndex.row())];
    // The device's names and dates as they are, but nothing in them hidden or reordered.
    if (zRole == Qt::DisplayRole)
        return QString::fromStdString(ToVisibleName(GetRowText(lRow, zrIndex.column())));
    if (zRole == Qt::DecorationRole && zrIndex.column() == COLUMN_NAME &&
        lRow.mFileInfo.mpFileInfo != nullptr)
        return mIcons.GetIcon(*lRow.mFileInfo.mpFileInfo);
    if (zRole == Qt::TextAlignmentRole && zrIndex.column() == COLUMN_SIZE)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (zRole == Qt::TextAlignmentRole && zrIndex.column() == COLUMN_IMPORTED)
        return QVariant(Qt::AlignCenter);
    // A screen reader says the word, not the mark.
    if (zRole == Qt::AccessibleTextRole && zrIndex.column() == COLUMN_IMPORTED && lRow.mImported)
        return QCoreApplication::translate("TableRows", GetColumnIdentifier(COLUMN_IMPORTED));
    // An empty value leaves the view to its defaults for the roles not handled here.
    return QVariant();
}

QVariant cFileTableModel::headerData(int zSection, Qt::Orientation zOrientation, int zRole) const
{
    if (zOrientation != Qt::Horizontal || zRole != Qt::DisplayRole)
        return QVariant();
    // The column names are English texts of the context "TableRows".
    return QCoreApplication::translate("TableRows", GetColumnIdentifier(zSection));
}

void cFileTableModel::sort(int zColumn, Qt::SortOrder zOrder)
{
    // Qt passes -1 to ask for no sorting; the rows then keep their order and no signal goes out.
    if (zColumn < 0 || zColumn >= COLUMN_COUNT)
        return;
    // The reordering stays between the two reset calls, so that no view keeps an index to a row
    // that has moved. The signal comes after the reset, when the views have dropped their old
    // rows; the reset also clears the selection without a selectionChanged.
    beginResetModel();
    SortTableRows(mrRows, zColumn, zOrder == Qt::AscendingOrder, mFoldersFirst);
    endResetModel();
    emit sortDescriptorsDidChange();
}

void cFileTableModel::Reload()
{
    beginResetModel();
    // Dropped before the reset ends, since the views may ask for icons again as soon as it does.
    mIcons.ForgetNames();
    endResetModel();
}

Qt::ItemFlags cFileTableModel::flags(const QModelIndex& zrIndex) const
{
    // The empty part of the table takes drops as well as the rows.
    if (!zrIndex.isValid())
        return Qt::ItemIsDropEnabled;
    // Rows can be dragged as well as dropped on; the base class adds that they are enabled and
    // selectable.
    return QAbstractTableModel::flags(zrIndex) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

Qt::DropActions cFileTableModel::supportedDropActions() const
{
    return Qt::CopyAction;
}

Qt::DropActions cFileTableModel::supportedDragActions() const
{
    return Qt::CopyAction;
}

QStringList cFileTableModel::mimeTypes() const
{
    return {QString::fromLatin1(TABLE_DRAG_TYPE)};
}

QMimeData* cFileTableModel::mimeData(const QModelIndexList& zrIndexes) const
{
    if (!mHooks.mWriteRows)
        return nullptr;
    // One index per cell comes in: each row once, top to bottom.
    std::vector<int> lRows;
    for (const QModelIndex& lIndex : zrIndexes)
        if (lIndex.isValid() && lIndex.row() < static_cast<int>(mrRows.size()))
            lRows.push_back(lIndex.row());
    // Sorting has to come first, as std::unique removes only neighbouring duplicates: cells of
    // rows 4, 4, 2, 2 become 2, 2, 4, 4 and then 2, 4.
    std::sort(lRows.begin(), lRows.end());
    lRows.erase(std::unique(lRows.begin(), lRows.end()), lRows.end());
    return mHooks.mWriteRows(lRows);
}

// The position is ignored: the hook sees only the data, so the answer is the same over each row
// and the empty part.
bool cFileTableModel::canDropMimeData(const QMimeData* zpData, Qt::DropAction zAction, int, int,
                                      const QModelIndex&) const
{
    if (zpData == nullptr || !mHooks.mValidateDrop)
        return false;
    return mHooks.mValidateDrop(zpData) && zAction == Qt::CopyAction;
}

bool cFileTableModel::dropMimeData(const QMimeData* zpData, Qt::DropAction zAction, int, int,
                                   const QModelIndex&)
{
    // Without a hook, or for an action other than a copy, the drop is reported as not taken.
    if (zpData == nullptr || zAction != Qt::CopyAction || !mHooks.mAcceptDrop)
        return false;
    return mHooks.mAcceptDrop(zpData);
}

void cFileTableModel::SetDragDropHooks(sTableDragDropHooks zHooks)
{
    // Replaces all three hooks at once; one left empty turns its part off.
    mHooks = std::move(zHooks);
}
