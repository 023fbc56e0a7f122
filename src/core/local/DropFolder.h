// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The folder a drop target named for dragged rows. zUri is the target's answer, a file URL
// "file://HOST/FOLDER/NAME" made from the name that was offered (zName), for this machine
// (zHostName, "localhost" or no host). On success zrFolder is the local folder, which exists;
// otherwise a text for the user says why nothing is saved there.
std::string GetDropFolderRefusal(const std::string& zUri, const std::string& zName,
                                 const std::string& zHostName, std::string& zrFolder);
// The folder a drop target named by itself (zWhere): an absolute local path, a file URL for
// this machine, or a "desktop:/" URL for the user's desktop folder zDesktopFolder (none when
// it is ""). On success zrFolder is that folder, which exists, without a closing slash;
// otherwise a text for the user says why nothing is saved there.
std::string GetDropTargetFolderRefusal(const std::string& zWhere, const std::string& zHostName,
                                       const std::string& zDesktopFolder, std::string& zrFolder);
