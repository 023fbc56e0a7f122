// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/ClientProtocol.h"

#include <QHash>
#include <QIcon>
#include <QMimeDatabase>
#include <QString>

// The icon a row shows: its type from the MIME database by the entry's name, its picture from
// the icon theme, or the bundled one of its kind (folder, audio, text, any other) where the
// theme has none. Each type's icon is made once; a listing asks for the same few again and
// again, and each name is looked up once until the rows change.
class cRowIcons
{
  public:
    cRowIcons();
    QIcon GetIcon(const cClientProtocol::cDeviceFileInfo& zrEntry);
    // The rows changed: names seen so far may not come again.
    void ForgetNames();

  private:
    QIcon GetTypeIcon(const QMimeType& zrType);

    QMimeDatabase mDatabase;
    QHash<QString, QIcon> mByType;
    QHash<QString, QIcon> mByName;
};
