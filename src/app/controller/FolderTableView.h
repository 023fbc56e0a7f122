// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTableView>

class QPixmap;

// The folder table as file managers have it: Home and End go to the first and last row, a
// move that finds no row to go to still selects the one it is on, a drag shows the names it
// carries, and a folder without entries says so.
class cFolderTableView : public QTableView
{
    Q_OBJECT

  public:
    explicit cFolderTableView(QWidget* zpParent = nullptr);

    // Drawn in the empty table; "" draws nothing.
    void SetPlaceholderText(const QString& zText);
    // What a drag of these rows shows: each row's icon and name, no wider than the Name column.
    QPixmap MakeDragImage(const QModelIndexList& zrNames) const;

  protected:
    QModelIndex moveCursor(CursorAction zAction, Qt::KeyboardModifiers zModifiers) override;
    void keyPressEvent(QKeyEvent* zpEvent) override;
    void startDrag(Qt::DropActions zActions) override;
    void paintEvent(QPaintEvent* zpEvent) override;

  private:
    QString mPlaceholderText;
};
