// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A desktop notification through the session bus's notification service. False, and nothing
// shown, when there is no session bus or no service answers on it.
bool SendDesktopNotification(const std::string& zSummary, const std::string& zBody);
