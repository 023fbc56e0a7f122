// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QWidget;

// The help page (help.html): installed, in the program's share folder; run from a build
// tree, in the sources. "" when it is nowhere.
std::string FindHelpPage();

// Shows the help page in the user's browser; when no program takes it, in a window of our
// own over zpParent, so Help always opens. zpSection names the part of the page to show
// (an id in it), or none for its start. False only when the page cannot be found.
bool ShowHelp(QWidget* zpParent, const char* zpSection = nullptr);
