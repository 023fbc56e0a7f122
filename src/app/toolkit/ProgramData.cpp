// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ProgramData.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace
{
// Builds the search list for the program's data: the share folder next to the executable's own
// folder, then the desktop's data folders in their given order, without checking that they exist.
const char* const PROGRAM_DATA_FOLDER = "/quillbox";
} // namespace

QStringList GetProgramDataFolders()
{
    QStringList lFolders{QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share" +
                                         PROGRAM_DATA_FOLDER)};
    for (const QString& lData :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        lFolders << lData + PROGRAM_DATA_FOLDER;
    return lFolders;
}
