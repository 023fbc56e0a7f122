// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Button sets of MessageBox: "OK"; "Yes" and "No"; "OK" and "Cancel". Any other value gives
// the toolkit's own single default button.
constexpr int MESSAGE_OK = 0;
constexpr int MESSAGE_YES_NO = 1;
constexpr int MESSAGE_OK_CANCEL = 2;

// A modal alert named "MessageBox". Both texts are shown literally (never as a format or as
// markup). Answers 1 for the default button (OK, Yes), 0 for the alternate (No, Cancel);
// 0 without showing anything once the program is quitting.
int MessageBox(const std::string& zMessage, const std::string& zInformativeText, int zButtonSet);
// A notice with an OK button, shown even once the program is quitting: for what the program
// has to say as it ends and nobody else could tell.
void ShowClosingNotice(const std::string& zMessage, const std::string& zInformativeText);
// A question whose default answer is Cancel: zConfirm is the title of the button that goes
// ahead ("Delete"). Answers 1 for that button, 0 for Cancel; shown like MessageBox.
int AskToConfirm(const std::string& zMessage, const std::string& zInformativeText,
                 const std::string& zConfirm);
