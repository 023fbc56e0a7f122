// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Moves a window so that it stands centred over another one, its own size kept.
void CentreWindowOver(QWidget& zrWindow, const QWidget& zrOver);
