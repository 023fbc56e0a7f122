// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

class QWidget;

// A file chooser run as a modal dialog, named "OpenPanel". It chooses files, folders, or
// (both set) files and folders at once: then Open takes the selected items, folders among
// them, while a double-click or a typed path still opens a folder to look inside.
class cOpenPanel
{
  public:
    static constexpr int OPEN_PANEL_OK = 1;
    static constexpr int OPEN_PANEL_CANCEL = 0;

    void SetCanChooseFiles(bool zCan) { mCanChooseFiles = zCan; }
    void SetCanChooseDirectories(bool zCan) { mCanChooseDirectories = zCan; }
    void SetCanCreateDirectories(bool zCan) { mCanCreateDirectories = zCan; }
    void SetAllowsMultipleSelection(bool zAllows) { mAllowsMultipleSelection = zAllows; }
    void SetTitle(const std::string& zTitle) { mTitle = zTitle; }

    // Runs the panel in zStartFolder (UTF-8): OPEN_PANEL_OK once the user confirmed a
    // choice, OPEN_PANEL_CANCEL otherwise (at once, unseen, when the program is quitting).
    int RunModal(const std::string& zStartFolder, QWidget* zpParent = nullptr);
    // The chosen paths (UTF-8), in the panel's order; empty after a cancel.
    const std::vector<std::string>& GetFilenames() const { return mFilenames; }

  private:
    bool mCanChooseFiles = true;
    bool mCanChooseDirectories = false;
    bool mCanCreateDirectories = false;
    bool mAllowsMultipleSelection = false;
    std::string mTitle;
    std::vector<std::string> mFilenames;
};
