// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// "Documents/Quillbox" of the current user; created on first use, cached for the process.
std::string GetAppDocumentsFolder();
// A private per-user scratch folder ("Quillbox" inside it); created on first use, cached.
std::string GetAppTempFolder();
