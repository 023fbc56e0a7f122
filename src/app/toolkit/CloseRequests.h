// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The window manager's request to close zrWindow (its close button) reaches the window as
// close() while a modal session runs, as the session window's quit key does; Qt drops such a
// request for a window a modal window blocks. The request is read off the X connection, so
// this holds on X only; elsewhere nothing changes. For as long as the window lives.
void LetCloseRequestsThroughSessions(QWidget& zrWindow);
