// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/CloseRequests.h"

#include "toolkit/ModalSession.h"
#include "toolkit/X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace
{
// Turns the window manager's close message for one window into a queued close() while a modal
// session runs. The filter sees the application's native events, lets everything else pass on to
// Qt, and matches a message by its protocol atoms and window id. It is installed only when there
// is an X connection and both atoms are known.
const uint8_t X11_SENT_EVENT_BIT = 0x80;
const uint8_t X11_CLIENT_MESSAGE_FORMAT = 32;

// WM_DELETE_WINDOW for the window, taken from the X events before Qt drops it.
class cCloseRequestFilter : public QObject, public QAbstractNativeEventFilter
{
  public:
    cCloseRequestFilter(QWidget& zrWindow, xcb_atom_t zProtocols, xcb_atom_t zDeleteWindow)
        : QObject(&zrWindow), mrWindow(zrWindow), mProtocols(zProtocols),
          mDeleteWindow(zDeleteWindow)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& zrType, void* zpMessage, qintptr*) override
    {
        // The type is tested first because the cast of zpMessage holds only for xcb events.
        if (zrType != "xcb_generic_event_t" || !cModalSession::IsAnyRunning() ||
            !IsCloseRequest(*static_cast<const xcb_generic_event_t*>(zpMessage)))
            return false;
        // Once the X event is over: the close may ask first, and its question runs a loop.
        QWidget* lpWindow = &mrWindow;
        // With the window as context, Qt drops the queued call if the window is destroyed before
        // it runs.
        QMetaObject::invokeMethod(
            lpWindow, [lpWindow] { lpWindow->close(); }, Qt::QueuedConnection);
        // True ends the handling here, so Qt does not process the same request as well.
        return true;
    }

  private:
    bool IsCloseRequest(const xcb_generic_event_t& zrEvent) const
    {
        // The top bit marks an event sent by another client, as these requests are: 0xA1 becomes
        // 0x21, which is 33, the client message code.
        if ((zrEvent.response_type & ~X11_SENT_EVENT_BIT) != XCB_CLIENT_MESSAGE)
            return false;
        const auto& lrMessage = reinterpret_cast<const xcb_client_message_event_t&>(zrEvent);
        // Looked up for each event, since a widget has no handle until its native window is made.
        const QWindow* lpHandle = mrWindow.windowHandle();
        return lrMessage.format == X11_CLIENT_MESSAGE_FORMAT && lrMessage.type == mProtocols &&
               lrMessage.data.data32[0] == mDeleteWindow && lpHandle != nullptr &&
               lpHandle->winId() == lrMessage.window;
    }

    QWidget& mrWindow;
    const xcb_atom_t mProtocols;
    const xcb_atom_t mDeleteWindow;
};
} // namespace

void LetCloseRequestsThroughSessions(QWidget& zrWindow)
{
    xcb_connection_t* lpConnection = GetX11Connection();
    if (lpConnection == nullptr)
        return;
    const xcb_atom_t lProtocols = GetX11Atom(lpConnection, "WM_PROTOCOLS");
    const xcb_atom_t lDeleteWindow = GetX11Atom(lpConnection, "WM_DELETE_WINDOW");
    if (lProtocols == XCB_ATOM_NONE || lDeleteWindow == XCB_ATOM_NONE)
        return;
    // Owned by the window as its QObject parent; the filter base class takes it off the
    // application when it is destroyed.
    new cCloseRequestFilter(zrWindow, lProtocols, lDeleteWindow);
}
