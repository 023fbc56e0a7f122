// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The folders the command line protected, and what they allow. Each rule covers its
// folder and everything below it. Paths are relative to the served folder, "" for the
// served folder itself, with links already resolved.
class cDeviceRights
{
  public:
    cDeviceRights(std::vector<std::string> zReadOnly, std::vector<std::string> zNoCreate,
                  std::vector<std::string> zNoDelete);

    // Uploads into the folder are refused.
    bool IsReadOnly(const std::string& zFolder) const;
    // New folders may be made in the folder.
    bool CanCreateIn(const std::string& zFolder) const;
    // The entry may be deleted (or moved away): never the served folder itself, never an
    // entry of a no-delete folder, and never a folder whose tree holds such entries.
    bool CanDelete(const std::string& zEntry) const;

    // Three characters: 'c' or '-', 'd' or '-', 'r' or '-'.
    std::string GetFolderRights(const std::string& zFolder) const;
    std::string GetEntryRights(const std::string& zEntry, bool zIsDir) const;

  private:
    static bool IsCoveredBy(const std::string& zPath, const std::vector<std::string>& zrRules);

    std::vector<std::string> mReadOnly;
    std::vector<std::string> mNoCreate;
    std::vector<std::string> mNoDelete;
};

// The folder holding zEntry ("" for entries of the served folder).
std::string GetParentRelative(const std::string& zEntry);
