// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/LocaleText.h"

#include "local/DeviceDate.h"
#include "local/TextFormat.h"

#include <QDateTime>
#include <QLocale>

namespace
{
const char* const PLAIN_DATE_FORMAT = "yyyy-MM-dd HH:mm";
// A date text the device made up may be of any length.
const size_t PROMPT_DATE_SHOWN_CHARACTERS = 40;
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

QString FormatFileFacts(const sFileFacts& zrFacts)
{
    QStringList lParts;
    if (zrFacts.mSize >= 0)
        lParts << QString::fromStdString(FormatFileSize(zrFacts.mSize));
    // A date this can read is shown as local dates are, any other as the device gave it.
    if (zrFacts.mLocalTime >= 0)
        lParts << FormatShortDateTime(zrFacts.mLocalTime);
    else if (!zrFacts.mDeviceDate.empty())
        lParts << QString::fromStdString(
            ElideMiddle(ShowDeviceDate(zrFacts.mDeviceDate), PROMPT_DATE_SHOWN_CHARACTERS));
    return lParts.isEmpty() ? QString() : " (" + lParts.join(", ") + ")";
}
