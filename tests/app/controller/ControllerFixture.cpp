// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControllerFixture.h"

#include "local/AppFolders.h"
#include "support/FileHelpers.h"
#include "support/TestHome.h"
#include "toolkit/WindowState.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <fstream>
#include <sys/stat.h>

// Builds a small folder tree, shows a real Controller window on it and gives the tests helpers to
// drive and read that window. SetUp makes the tree and the window but starts no device: a test
// calls StartDevice, then Connect, which needs the running device's address and port. The row
// helpers all go through RowNames, so they find a row by the name the table shows at that moment.
// The two free functions serve tests that compare question texts or look for leftover drag
// folders.
QString WithoutFileFacts(const QString& zQuestion)
{
    // A space and a bracket pair with no bracket inside: "Replace 'a.wav' (8 bytes, 2026-12-18
    // 18:34) in ~/d" becomes "Replace 'a.wav' in ~/d". A file name holding " (1)" would lose that
    // part too.
    static const QRegularExpression lFacts(QStringLiteral(" \\([^()]*\\)"));
    return QString(zQuestion).remove(lFacts);
}

std::vector<std::string> GetDragStagingFolders()
{
    std::vector<std::string> lFolders;
    for (const std::string& lName : ListFolder(GetAppTempFolder()))
        if (lName.rfind("drag-", 0) == 0)
            lFolders.push_back(lName);
    return lFolders;
}

namespace
{
void WriteFile(const std::string& zPath, const std::string& zContent)
{
    // The temporary stream closes at the end of this statement, so the content is on its way to
    // the file before the next step reads or lists it.
    std::ofstream(zPath, std::ios::binary) << zContent;
}

void MakeFolder(const std::string& zPath)
{
    // Makes one level only, so a parent has to be made before its child, as Music is before
    // Music/Live.
    mkdir(zPath.c_str(), 0755);
}
} // namespace

void ControllerTest::SetUp()
{
    mRoot = MakeScratchFolder("device");
    WriteFile(mRoot + "/a.wav", std::string(1500, 'a'));
    WriteFile(mRoot + "/b.aif", "bb");
    WriteFile(mRoot + "/README", "read me");
    MakeFolder(mRoot + "/Music");
    MakeFolder(mRoot + "/Music/Live");
    WriteFile(mRoot + "/Music/song.wav", "song");
    MakeFolder(mRoot + "/Voice");
    WriteFile(mRoot + "/Voice/memo.wav", "memo");
    MakeFolder(mRoot + "/Locked");
    MakeFolder(mRoot + "/Fixed");
    WriteFile(mRoot + "/Fixed/keep.txt", "keep");
    WriteFile(mRoot + "/Fixed/other.txt", "other");

    // Each test starts from the window's first run: no size, columns or sort kept.
    QFile::remove(GetWindowStatePath());
    mpController = std::make_unique<Controller>();
    mpController->show();
    mpController->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mpController.get()));
    mpController->applicationDidFinishLaunching();
}

void ControllerTest::TearDown()
{
    // The controller ends and is destroyed while the device still runs; the device stops last.
    mpController->applicationShouldTerminate();
    mpController.reset();
    mDevice.Stop();
}

bool ControllerTest::StartDevice(const std::vector<std::string>& zExtraArgs)
{
    std::vector<std::string> lArgs = {"--name",      "Test Device", "--read-only", "Locked",
                                      "--no-create", "Fixed",       "--no-delete", "Fixed"};
    lArgs.insert(lArgs.end(), zExtraArgs.begin(), zExtraArgs.end());
    return mDevice.Start(mRoot, lArgs);
}

bool ControllerTest::Connect()
{
    mpController->mIPAddressStr = mDevice.GetAddress();
    mpController->mPortNumber = mDevice.GetPort();
    return mpController->ConnectDevice();
}

QPushButton& ControllerTest::Button(const char* zpName) const
{
    auto* lpButton = mpController->findChild<QPushButton*>(zpName);
    EXPECT_NE(lpButton, nullptr) << zpName;
    return *lpButton;
}

QTableView& ControllerTest::Table() const
{
    return *mpController->findChild<QTableView*>("tableView");
}

QString ControllerTest::StatusText() const
{
    return mpController->findChild<QLabel*>("mpStatusText")->text();
}

QString ControllerTest::FolderText() const
{
    return mpController->findChild<QLabel*>("mpDirectoryText")->text();
}

QStringList ControllerTest::RowNames() const
{
    QStringList lNames;
    const QAbstractItemModel* lpModel = Table().model();
    // Goes through the view's own model, so the order is the one shown; a row number holds only
    // until the next sort or reload.
    for (int lRow = 0; lRow < lpModel->rowCount(); ++lRow)
        lNames << lpModel->index(lRow, COLUMN_NAME).data().toString();
    return lNames;
}

int ControllerTest::RowOf(const QString& zName) const
{
    // -1 when no row has the name, which the callers check before using it.
    return static_cast<int>(RowNames().indexOf(zName));
}

void ControllerTest::SelectRows(const QStringList& zNames)
{
    // Select below only adds to the selection, so the old one is cleared first.
    Table().clearSelection();
    for (const QString& lName : zNames)
    {
        const int lRow = RowOf(lName);
        // Ends this helper only: the calling test runs on with the rows selected so far.
        ASSERT_GE(lRow, 0) << lName.toStdString();
        Table().selectionModel()->select(Table().model()->index(lRow, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void ControllerTest::DoubleClickRow(const QString& zName)
{
    const int lRow = RowOf(zName);
    ASSERT_GE(lRow, 0) << zName.toStdString();
    // The rectangle is in viewport coordinates, so the clicks go to the viewport and not to the
    // table.
    const QRect lCell = Table().visualRect(Table().model()->index(lRow, COLUMN_NAME));
    // As the window system delivers it: a click, then the second press as a double click.
    QTest::mouseClick(Table().viewport(), Qt::LeftButton, Qt::NoModifier, lCell.center());
    QTest::mouseDClick(Table().viewport(), Qt::LeftButton, Qt::NoModifier, lCell.center());
}

void ControllerTest::PressKey(Qt::Key zKey, Qt::KeyboardModifiers zModifiers)
{
    // The window takes the keyboard back once the progress dialog has gone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(mpController.get()));
    Table().setFocus();
    QTest::keyClick(&Table(), zKey, zModifiers);
}
