// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/WindowClass.h"

#include "toolkit/X11Connection.h"

#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QWindow>

cWindowClass::cWindowClass(const char* zpName, QObject* zpParent) : QObject(zpParent)
{
    const QByteArray lName(zpName);
    mValue = lName + '\0' + lName + '\0';
}

bool cWindowClass::eventFilter(QObject* zpObject, QEvent* zpEvent)
{
    // A window's X window exists from this event on and is not mapped yet: the window
    // manager reads the class when it is.
    if (zpEvent->type() != QEvent::PlatformSurface ||
        static_cast<QPlatformSurfaceEvent*>(zpEvent)->surfaceEventType() !=
            QPlatformSurfaceEvent::SurfaceCreated)
        return false;
    auto* lpWindow = qobject_cast<QWindow*>(zpObject);
    xcb_connection_t* lpConnection = GetX11Connection();
    if (lpWindow == nullptr || lpConnection == nullptr)
        return false;
    xcb_change_property(lpConnection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(lpWindow->winId()), XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, static_cast<uint32_t>(mValue.size()),
                        mValue.constData());
    return false;
}
