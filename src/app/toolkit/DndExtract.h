// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <string>

// KDE's archive-extract drag: a drag that carries these two types names an object of the
// source on the session bus; after the drop the target calls it with the folder it was dropped
// on, and the source puts the files there itself. It needs no window system, so it serves on
// Wayland too.
extern const char* const DND_EXTRACT_SERVICE_TYPE;
extern const char* const DND_EXTRACT_PATH_TYPE;

// The object one drag names, on the session bus for as long as it lives. Without a session bus
// it is not there, and nothing may be offered.
class cDndExtractOffer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.ark.DndExtract")

  public:
    // zOnFolder gets what the target named, as it came: a local path or a URL. The target waits
    // for the reply meanwhile, so it must only note it and act later.
    explicit cDndExtractOffer(std::function<void(const std::string&)> zOnFolder);
    ~cDndExtractOffer() override;
    cDndExtractOffer(const cDndExtractOffer&) = delete;
    cDndExtractOffer& operator=(const cDndExtractOffer&) = delete;

    bool IsOffered() const;
    // The bus name and the object path the drag carries.
    QByteArray GetService() const;
    QByteArray GetPath() const;

  public slots:
    // Called by the drop target over the bus.
    void extractSelectedFilesTo(const QString& zFolder);

  private:
    std::function<void(const std::string&)> mOnFolder;
    QString mService;
    QString mPath;
};
