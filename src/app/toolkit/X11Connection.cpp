// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/X11Connection.h"

#include <QGuiApplication>

#include <cstring>

// Reaches the X server through Qt's own connection, which stays Qt's and must not be closed by
// callers. GetX11Atom sends its request there and waits for the reply, one round trip a call.
xcb_connection_t* GetX11Connection()
{
    if (qGuiApp == nullptr)
        return nullptr;
    // Qt answers null here when it runs on another platform, such as Wayland.
    auto* lpX11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return lpX11 != nullptr ? lpX11->connection() : nullptr;
}

xcb_atom_t GetX11Atom(xcb_connection_t* zpConnection, const char* zpName)
{
    const auto lCookie =
        xcb_intern_atom(zpConnection, 0, static_cast<uint16_t>(std::strlen(zpName)), zpName);
    const auto lpReply = TakeX11Reply(xcb_intern_atom_reply(zpConnection, lCookie, nullptr));
    return lpReply != nullptr ? lpReply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}
