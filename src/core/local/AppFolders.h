// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The current user's home folder: $HOME, else the account's, else "/".
std::string GetHomeFolder();
// "Documents/Quillbox" of the current user; created on first use, cached for the process.
std::string GetAppDocumentsFolder();
// A private per-user scratch folder ("Quillbox" inside it); created on first use, cached.
std::string GetAppTempFolder();
