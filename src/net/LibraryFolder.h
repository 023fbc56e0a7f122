// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Where imports go until the user chooses a folder: "Quillbox" in the user's music folder, or
// in the home folder where there is no music folder. Not created here: the first import does.
std::string GetDefaultLibraryFolder();
// The library folder the user chose (zChosen, as the settings keep it), else the default.
std::string GetLibraryFolder(const std::string& zChosen);
