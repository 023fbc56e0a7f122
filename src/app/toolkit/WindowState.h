// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QHeaderView;
class QMainWindow;

// The window's size and place, its column widths and its sort, kept between runs in the
// user's config folder (Settings.xml stays exactly as it is).
QString GetWindowStatePath();
void SaveWindowState(const QMainWindow& zrWindow, const QHeaderView& zrHeader);
// False when nothing was kept yet, or what was kept does not fit this window.
bool RestoreWindowState(QMainWindow& zrWindow, QHeaderView& zrHeader);
