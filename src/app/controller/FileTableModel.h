// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/RowIcons.h"
#include "controller/TableRows.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

class QMimeData;

// Where the table's drags and drops are decided; the model only passes them on.
struct sTableDragDropHooks
{
    // May the data be dropped on the table?
    std::function<bool(const QMimeData*)> mValidateDrop;
    // Performs a drop; true when it was taken.
    std::function<bool(const QMimeData*)> mAcceptDrop;
    // What a drag of the rows carries (owned by the drag); null starts no drag.
    std::function<QMimeData*(const std::vector<int>&)> mWriteRows;
};

// The folder table's data source: shows the controller's rows, sorts them when the user
// clicks a header, and tells the controller once a sort is done.
class cFileTableModel : public QAbstractTableModel
{
    Q_OBJECT

  public:
    cFileTableModel(std::vector<sTableRow>& zrRows, QObject* zpParent = nullptr);

    int rowCount(const QModelIndex& zrParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& zrParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& zrIndex, int zRole = Qt::DisplayRole) const override;
    QVariant headerData(int zSection, Qt::Orientation zOrientation,
                        int zRole = Qt::DisplayRole) const override;
    void sort(int zColumn, Qt::SortOrder zOrder = Qt::AscendingOrder) override;

    // Drag and drop: copies only, dropped data as a list of URLs.
    Qt::ItemFlags flags(const QModelIndex& zrIndex) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& zrIndexes) const override;
    bool canDropMimeData(const QMimeData* zpData, Qt::DropAction zAction, int zRow, int zColumn,
                         const QModelIndex& zrParent) const override;
    bool dropMimeData(const QMimeData* zpData, Qt::DropAction zAction, int zRow, int zColumn,
                      const QModelIndex& zrParent) override;
    void SetDragDropHooks(sTableDragDropHooks zHooks);

    // The rows changed as a whole: every view forgets its rows and asks again.
    void Reload();
    // Whether a sort puts the folders before the files; it takes effect at the next sort.
    void SetFoldersFirst(bool zFoldersFirst) { mFoldersFirst = zFoldersFirst; }
    bool GetFoldersFirst() const { return mFoldersFirst; }

  signals:
    void sortDescriptorsDidChange();

  private:
    std::vector<sTableRow>& mrRows;
    sTableDragDropHooks mHooks;
    bool mFoldersFirst = true;
    mutable cRowIcons mIcons;
};
