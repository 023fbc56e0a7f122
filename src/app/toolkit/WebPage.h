// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// Shows a web page in the user's browser; false when the address is not a valid URL or no
// program took it.
bool OpenWebPage(const std::string& zAddress);

// As OpenWebPage, but the desktop's opener (xdg-open) is watched: it may find no program for
// the page only after it has started. zOnRefused runs, once, when no program takes the page:
// at once, or later from the event loop when the opener fails within WEB_OPENER_SECONDS.
void OpenWebPageWatched(const std::string& zAddress, std::function<void()> zOnRefused);
// An opener that fails later than this failed at something else (the browser it started).
constexpr double WEB_OPENER_SECONDS = 10.0;
