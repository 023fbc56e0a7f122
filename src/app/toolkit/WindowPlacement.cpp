// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/WindowPlacement.h"

#include <QRect>
#include <QWidget>

// Centres by frame geometry, title bars included: over a window 800 wide at x 100, one 300 wide
// goes to x 350.
void CentreWindowOver(QWidget& zrWindow, const QWidget& zrOver)
{
    const QRect lOver = zrOver.frameGeometry();
    const QRect lOwn = zrWindow.frameGeometry();
    const int lX = lOver.x() + (lOver.width() - lOwn.width()) / 2;
    const int lY = lOver.y() + (lOver.height() - lOwn.height()) / 2;
    zrWindow.move(lX, lY);
}
