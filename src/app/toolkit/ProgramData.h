// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Where the program's own data (help page, translations) may stand, first to last: installed
// beside the program, then in each of the desktop's data folders.
QStringList GetProgramDataFolders();
