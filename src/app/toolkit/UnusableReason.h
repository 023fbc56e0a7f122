// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QString;
class QWidget;

// A command that cannot be used now says why in the tooltips of its action and its button
// (zReason); with an empty reason both say again what the command does, as they first did.
void SetUnusableReason(QAction& zrAction, QWidget& zrButton, const QString& zReason);
