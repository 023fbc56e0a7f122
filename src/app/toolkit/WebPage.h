// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Shows a web page in the user's browser; false when the address is not a valid URL or no
// program took it.
bool OpenWebPage(const std::string& zAddress);
