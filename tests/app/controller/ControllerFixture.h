// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/Controller.h"
#include "support/DeviceProcess.h"

#include <QPushButton>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Readable values in failure messages.
inline void PrintTo(const QString& zText, std::ostream* zpStream)
{
    *zpStream << '"' << zText.toStdString() << '"';
}

inline void PrintTo(const QStringList& zList, std::ostream* zpStream)
{
    *zpStream << '{' << zList.join(", ").toStdString() << '}';
}

// An overwrite question without the sizes and dates it names the files by, which change from
// run to run: "Replace 'b.aif' in ~/dest with the device's copy?".
QString WithoutFileFacts(const QString& zQuestion);

// The staging folders of drags that exist right now.
std::vector<std::string> GetDragStagingFolders();

class QLabel;
class QTableView;

// The real main window against a real substitute device serving a small folder tree:
//   a.wav, b.aif, README, Music/{Live/, song.wav}, Voice/memo.wav, Locked/ (read only),
//   Fixed/ (nothing created or deleted in it).
class ControllerTest : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the device on the tree with extra options; false when it does not come up.
    bool StartDevice(const std::vector<std::string>& zExtraArgs = {});
    // Points the controller at the device and connects, as the Connect button would.
    bool Connect();

    QPushButton& Button(const char* zpName) const;
    QTableView& Table() const;
    QString StatusText() const;
    QString FolderText() const;
    // The Name column, top to bottom.
    QStringList RowNames() const;
    int RowOf(const QString& zName) const;
    void SelectRows(const QStringList& zNames);
    void DoubleClickRow(const QString& zName);
    // A key pressed in the table once the window has the keyboard back.
    void PressKey(Qt::Key zKey, Qt::KeyboardModifiers zModifiers = Qt::NoModifier);

    std::string mRoot;
    cDeviceProcess mDevice;
    std::unique_ptr<Controller> mpController;
};
