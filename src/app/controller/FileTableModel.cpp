#include "controller/FileTableModel.h"

cFileTableModel::cFileTableModel(std::vector<sTableRow>& zrRows, QObject* zpParent)
    : QAbstractTableModel(zpParent), mrRows(zrRows)
{
}

int cFileTableModel::rowCount(const QModelIndex& zrParent) const
{
    return zrParent.isValid() ? 0 : static_cast<int>(mrRows.size());
}

int cFileTableModel::columnCount(const QModelIndex& zrParent) const
{
    return zrParent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant cFileTableModel::data(const QModelIndex& zrIndex, int zRole) const
{
    if (!zrIndex.isValid() || zrIndex.row() >= static_cast<int>(mrRows.size()))
        return QVariant();
    const sTableRow& lRow = mrRows[static_cast<size_t>(zrIndex.row())];
    if (zRole == Qt::DisplayRole)
        return QString::fromStdString(GetRowText(lRow, zrIndex.column()));
    if (zRole == Qt::TextAlignmentRole && zrIndex.column() == COLUMN_SIZE)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

QVariant cFileTableModel::headerData(int zSection, Qt::Orientation zOrientation, int zRole) const
{
    if (zOrientation != Qt::Horizontal || zRole != Qt::DisplayRole)
        return QVariant();
    return QString::fromUtf8(GetColumnIdentifier(zSection));
}

void cFileTableModel::sort(int zColumn, Qt::SortOrder zOrder)
{
    if (zColumn < 0 || zColumn >= COLUMN_COUNT)
        return;
    beginResetModel();
    SortTableRows(mrRows, zColumn, zOrder == Qt::AscendingOrder);
    endResetModel();
    emit sortDescriptorsDidChange();
}

void cFileTableModel::Reload()
{
    beginResetModel();
    endResetModel();
}
