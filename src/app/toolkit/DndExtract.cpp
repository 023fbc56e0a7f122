// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DndExtract.h"

#include <QDBusConnection>

#include <utility>

// Registers an object on the session bus under a path of its own and hands the folder a drop
// target names to a callback. The constructor sets the service and path only once registration has
// succeeded, so a path that is not empty serves as the sign that the offer stands, and the
// destructor unregisters only then.
const char* const DND_EXTRACT_SERVICE_TYPE = "application/x-kde-ark-dndextract-service";
const char* const DND_EXTRACT_PATH_TYPE = "application/x-kde-ark-dndextract-path";

namespace
{
const char* const DND_EXTRACT_PATH_PREFIX = "/DragOut/";
// Each drag has an object of its own: a call meant for an earlier one finds nothing.
unsigned gDndExtractCount = 0;
} // namespace

cDndExtractOffer::cDndExtractOffer(std::function<void(const std::string&)> zOnFolder)
    : mOnFolder(std::move(zOnFolder))
{
    QDBusConnection lBus = QDBusConnection::sessionBus();
    if (!lBus.isConnected() || lBus.baseService().isEmpty())
        return;
    // Counted up before use, so the first drag gets "/DragOut/1".
    const QString lPath =
        QString::fromLatin1(DND_EXTRACT_PATH_PREFIX) + QString::number(++gDndExtractCount);
    // Exporting the slots is what lets the target call extractSelectedFilesTo.
    if (!lBus.registerObject(lPath, this, QDBusConnection::ExportAllSlots))
        return;
    mService = lBus.baseService();
    mPath = lPath;
}

cDndExtractOffer::~cDndExtractOffer()
{
    if (IsOffered())
        QDBusConnection::sessionBus().unregisterObject(mPath);
}

bool cDndExtractOffer::IsOffered() const
{
    return !mPath.isEmpty();
}

QByteArray cDndExtractOffer::GetService() const
{
    return mService.toUtf8();
}

QByteArray cDndExtractOffer::GetPath() const
{
    return mPath.toUtf8();
}

void cDndExtractOffer::extractSelectedFilesTo(const QString& zFolder)
{
    // Runs inside the bus call, so the target's reply waits until the callback returns.
    mOnFolder(zFolder.toStdString());
}
