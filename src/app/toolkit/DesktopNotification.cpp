// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DesktopNotification.h"

#include "local/Unicode.h"
#include "toolkit/DesktopEntry.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace
{
const char* const NOTIFY_SERVICE = "org.freedesktop.Notifications";
const char* const NOTIFY_PATH = "/org/freedesktop/Notifications";
const char* const NOTIFY_INTERFACE = "org.freedesktop.Notifications";
// A service that does not answer this fast is taken for none: the window must not hang.
const int NOTIFY_ASK_MS = 1000;
// The service's own choice of how long the notification stays.
const int NOTIFY_DEFAULT_EXPIRY = -1;

QDBusMessage MakeCall(const char* zpMethod)
{
    return QDBusMessage::createMethodCall(NOTIFY_SERVICE, NOTIFY_PATH, NOTIFY_INTERFACE, zpMethod);
}

// Its capabilities, or false when no service answers.
bool AskCapabilities(QDBusConnection& zrBus, QStringList& zrCapabilities)
{
    const QDBusMessage lReply =
        zrBus.call(MakeCall("GetCapabilities"), QDBus::Block, NOTIFY_ASK_MS);
    if (lReply.type() != QDBusMessage::ReplyMessage || lReply.arguments().isEmpty())
        return false;
    zrCapabilities = lReply.arguments().constFirst().toStringList();
    return true;
}
} // namespace

bool SendDesktopNotification(const std::string& zSummary, const std::string& zBody)
{
    QDBusConnection lBus = QDBusConnection::sessionBus();
    QStringList lCapabilities;
    if (!lBus.isConnected() || !AskCapabilities(lBus, lCapabilities))
        return false;
    // Names as they are, but nothing in them hidden or reordered.
    QString lBody = QString::fromStdString(ToVisibleText(zBody));
    // Such a service reads the body as markup: a file name is shown as it is.
    if (lCapabilities.contains(QStringLiteral("body-markup")))
        lBody = lBody.toHtmlEscaped();
    // The entry lets the service show the program's name and icon and group its notifications.
    QVariantMap lHints;
    lHints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(DESKTOP_ENTRY_NAME));
    QDBusMessage lNotify = MakeCall("Notify");
    lNotify << QCoreApplication::applicationName() << 0u << QString::fromLatin1(DESKTOP_ENTRY_NAME)
            << QString::fromStdString(ToVisibleName(zSummary)) << lBody << QStringList() << lHints
            << NOTIFY_DEFAULT_EXPIRY;
    // The id it answers is of no use here: nothing waits for it.
    return lBus.send(lNotify);
}
