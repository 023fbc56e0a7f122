// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/WindowState.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QSettings>
#include <QStandardPaths>

namespace
{
// Keeps the main window's geometry and its header's state in an INI file of their own under the
// user's config folder. Both are stored as the opaque byte arrays that Qt's save functions return,
// and only the matching restore functions read them. Saving and restoring share the path and the
// two keys, so changing one of these loses what earlier runs kept.
const char* const WINDOW_STATE_FILE = "/Quillbox/Window.conf";
const char* const WINDOW_GEOMETRY_KEY = "MainWindow/Geometry";
const char* const WINDOW_COLUMNS_KEY = "MainWindow/Columns";
} // namespace

QString GetWindowStatePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QString::fromLatin1(WINDOW_STATE_FILE);
}

void SaveWindowState(const QMainWindow& zrWindow, const QHeaderView& zrHeader)
{
    QSettings lState(GetWindowStatePath(), QSettings::IniFormat);
    lState.setValue(WINDOW_GEOMETRY_KEY, zrWindow.saveGeometry());
    // The header's state holds the widths and the sort column and order.
    lState.setValue(WINDOW_COLUMNS_KEY, zrHeader.saveState());
}

bool RestoreWindowState(QMainWindow& zrWindow, QHeaderView& zrHeader)
{
    const QSettings lState(GetWindowStatePath(), QSettings::IniFormat);
    const QByteArray lGeometry = lState.value(WINDOW_GEOMETRY_KEY).toByteArray();
    const QByteArray lColumns = lState.value(WINDOW_COLUMNS_KEY).toByteArray();
    const bool lPlaced = !lGeometry.isEmpty() && zrWindow.restoreGeometry(lGeometry);
    // Tried even when the geometry was refused, so a false result can still leave one of the two
    // restored.
    const bool lColumnsBack = !lColumns.isEmpty() && zrHeader.restoreState(lColumns);
    return lPlaced && lColumnsBack;
}
