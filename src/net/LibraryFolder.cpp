// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/LibraryFolder.h"

#include "local/AppFolders.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"

#include <QStandardPaths>

namespace
{
// Works out a path only: a chosen folder is returned unchecked, and the default hangs off the
// user's music location.
const char* const LIBRARY_FOLDER_NAME = "Quillbox";
} // namespace

std::string GetDefaultLibraryFolder()
{
    std::string lParent =
        QStandardPaths::writableLocation(QStandardPaths::MusicLocation).toStdString();
    // Qt may name a music folder that does not exist, or none at all; home is the parent then.
    if (lParent.empty() || !IsLocalFolder(lParent))
        lParent = GetHomeFolder();
    return AppendPathComponent(lParent, LIBRARY_FOLDER_NAME);
}

std::string GetLibraryFolder(const std::string& zChosen)
{
    return zChosen.empty() ? GetDefaultLibraryFolder() : zChosen;
}
