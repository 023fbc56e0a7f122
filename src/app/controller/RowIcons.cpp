// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/RowIcons.h"

#include <QString>

namespace
{
// Turns a directory entry into an icon through two caches: one by entry name, filled in GetIcon,
// and one by MIME type name, filled in GetTypeIcon behind it. Folders pass by the name cache and
// go straight to their type. ForgetNames empties only the first, so the icons made for types
// outlive a change of rows.
const char* const ROW_FOLDER_TYPE = "inode/directory";
const int ROW_ICON_SIZES[] = {16, 24, 32, 48};

// The bundled picture of the type's kind.
QString GetBundledKind(const QMimeType& zrType)
{
    if (zrType.name() == QLatin1String(ROW_FOLDER_TYPE))
        return QStringLiteral("folder");
    if (zrType.name().startsWith(QLatin1String("audio/")))
        return QStringLiteral("audio");
    // A type inherits itself as well as its parents, so this takes text/plain and the types
    // derived from it.
    if (zrType.inherits(QStringLiteral("text/plain")))
        return QStringLiteral("text");
    return QStringLiteral("generic");
}

QIcon MakeBundledIcon(const QString& zKind)
{
    QIcon lIcon;
    // One file per size: audio at 24 pixels is :/rows/audio-24.png.
    for (const int lSize : ROW_ICON_SIZES)
        lIcon.addFile(QStringLiteral(":/rows/%1-%2.png").arg(zKind).arg(lSize),
                      QSize(lSize, lSize));
    return lIcon;
}
} // namespace

cRowIcons::cRowIcons()
{
    // The bundled pictures live in a static library: this keeps them linked in.
    Q_INIT_RESOURCE(quillbox);
}

QIcon cRowIcons::GetIcon(const cClientProtocol::cDeviceFileInfo& zrEntry)
{
    if (zrEntry.mIsDir)
        return GetTypeIcon(mDatabase.mimeTypeForName(QLatin1String(ROW_FOLDER_TYPE)));
    const QString lName = QString::fromStdString(zrEntry.mName);
    const auto lKnown = mByName.constFind(lName);
    if (lKnown != mByName.constEnd())
        return lKnown.value();
    // By the name alone: the file's bytes are on the device.
    const QIcon lIcon =
        GetTypeIcon(mDatabase.mimeTypeForFile(lName, QMimeDatabase::MatchExtension));
    mByName.insert(lName, lIcon);
    return lIcon;
}

void cRowIcons::ForgetNames()
{
    mByName.clear();
}

QIcon cRowIcons::GetTypeIcon(const QMimeType& zrType)
{
    const auto lKnown = mByType.constFind(zrType.name());
    if (lKnown != mByType.constEnd())
        return lKnown.value();
    // The fallbacks are arguments, built even where the theme has the icon; mByType limits that to
    // once per type.
    const QIcon lIcon = QIcon::fromTheme(
        zrType.iconName(),
        QIcon::fromTheme(zrType.genericIconName(), MakeBundledIcon(GetBundledKind(zrType))));
    mByType.insert(zrType.name(), lIcon);
    return lIcon;
}
