// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/LocaleText.h"

#include "local/DeviceDate.h"

#include <QDateTime>
#include <QLocale>

namespace
{
const char* const PLAIN_DATE_FORMAT = "yyyy-MM-dd HH:mm";
} // namespace

QString FormatShortDateTime(int64_t zSeconds)
{
    const QDateTime lMoment = QDateTime::fromSecsSinceEpoch(zSeconds);
    const QLocale lLocale;
    if (lLocale.language() == QLocale::C)
        return lMoment.toString(QString::fromLatin1(PLAIN_DATE_FORMAT));
    return lLocale.toString(lMoment, QLocale::ShortFormat);
}

std::string ShowDeviceDate(const std::string& zText)
{
    sDeviceDate lDate;
    if (!ParseDeviceDate(zText, lDate))
        return zText;
    return FormatShortDateTime(lDate.mSeconds).toStdString();
}

std::string FormatSizeInLocale(int64_t zBytes)
{
    return QLocale().formattedDataSize(zBytes, 1, QLocale::DataSizeSIFormat).toStdString();
}
