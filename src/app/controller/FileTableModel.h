#pragma once

#include "controller/TableRows.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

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

    // The rows changed as a whole: every view forgets its rows and asks again.
    void Reload();

signals:
    void sortDescriptorsDidChange();

private:
    std::vector<sTableRow>& mrRows;
};
