// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/X11Connection.h"

#include <QGuiApplication>

xcb_connection_t* GetX11Connection()
{
    if (qGuiApp == nullptr)
        return nullptr;
    auto* lpX11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return lpX11 != nullptr ? lpX11->connection() : nullptr;
}
