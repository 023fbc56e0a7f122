// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/WebPage.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

bool OpenWebPage(const std::string& zAddress)
{
    const QUrl lUrl(QString::fromStdString(zAddress), QUrl::StrictMode);
    if (!lUrl.isValid() || lUrl.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(lUrl);
}
