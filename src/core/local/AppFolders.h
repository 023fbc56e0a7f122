// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The current user's home folder: $HOME, else the account's, else "/".
std::string GetHomeFolder();
// "Documents/Quillbox" of the current user; created on first use, cached for the process.
std::string GetAppDocumentsFolder();
// Where GetAppDocumentsFolder is, without making it.
std::string FindAppDocumentsFolder();
// A private per-user scratch folder ("Quillbox" inside it); created on first use, cached.
std::string GetAppTempFolder();
// "quillbox" in the user's data folder (XDG_DATA_HOME, else ~/.local/share), where the program
// keeps what it must remember between runs; private, created with its parents on first use,
// cached. "" when it could not be made.
std::string GetAppDataFolder();
