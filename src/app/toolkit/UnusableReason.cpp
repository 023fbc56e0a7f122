// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/UnusableReason.h"

#include <QAction>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace
{
// Where each control keeps the tooltip that says what it does.
const char* const USABLE_TOOLTIP_PROPERTY = "quillboxUsableToolTip";

// A template, because QAction and QWidget each have a toolTip but share no base class that offers
// it.
template <typename tControl> void SetReason(tControl& zrControl, const QString& zReason)
{
    // Saved on the first call only; later the tooltip may already be a reason. An empty tooltip is
    // stored as a valid value too, so it is not saved again.
    if (!zrControl.property(USABLE_TOOLTIP_PROPERTY).isValid())
        zrControl.setProperty(USABLE_TOOLTIP_PROPERTY, zrControl.toolTip());
    zrControl.setToolTip(zReason.isEmpty() ? zrControl.property(USABLE_TOOLTIP_PROPERTY).toString()
                                           : zReason);
}
} // namespace

void SetUnusableReason(QAction& zrAction, QWidget& zrButton, const QString& zReason)
{
    SetReason(zrAction, zReason);
    SetReason(zrButton, zReason);
}
