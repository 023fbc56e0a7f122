// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the main window at work without a display: connects to a device through the real
// controller, browses, and saves a picture of the window after each step.
#include "controller/Controller.h"
#include "settings/Settings.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace
{
// How long a dialog may take to show what its picture is for (the devices announce every
// two seconds and are dropped after ten).
const int WALK_DIALOG_WAIT_MS = 8000;

// The offscreen platform reports every window call it cannot do; none of them matter here.
void QuietMessages(QtMsgType zType, const QMessageLogContext& zrContext, const QString& zText)
{
    if (zText.startsWith("This plugin does not support") || zText.startsWith("QStandardPaths:"))
        return;
    std::fprintf(stderr, "%s\n",
                 qFormatLogMessage(zType, zrContext, zText).toLocal8Bit().constData());
}

class cWalkthrough
{
  public:
    cWalkthrough(Controller& zrController, const QString& zOutFolder)
        : mrController(zrController), mOutFolder(zOutFolder)
    {
    }

    // Saves the window as NN-name.png and prints what the step did.
    void Record(const char* zpName, const std::string& zWhat)
    {
        // Layouts still to be done (a button that took a longer text) come first.
        QApplication::processEvents();
        Save(zpName, zWhat, mrController.grab());
    }

    // The same with a window of its own (a menu, a dialog) painted over the main window
    // where it stands.
    void RecordOver(const char* zpName, QWidget& zrWindow, const std::string& zWhat)
    {
        QApplication::processEvents();
        QPixmap lPicture = mrController.grab();
        const QPoint lAt =
            zrWindow.mapToGlobal(QPoint(0, 0)) - mrController.mapToGlobal(QPoint(0, 0));
        const QPixmap lWindow = zrWindow.grab();
        QPainter lPainter(&lPicture);
        lPainter.drawPixmap(lAt, lWindow);
        // The offscreen platform draws no window frames: a line marks where the window ends.
        lPainter.setPen(Qt::darkGray);
        lPainter.drawRect(QRect(lAt, zrWindow.size()).adjusted(0, 0, -1, -1));
        lPainter.end();
        Save(zpName, zWhat, lPicture);
    }

    // A menu open at zAt (global).
    void RecordMenu(const char* zpName, QMenu& zrMenu, const QPoint& zAt, const std::string& zWhat)
    {
        zrMenu.popup(zAt);
        RecordOver(zpName, zrMenu, zWhat);
        zrMenu.close();
    }

    // Runs zStep (a command that opens the modal dialog named zpDialog), waits inside it until
    // zpIsReady holds or the wait runs out, saves the picture and lets zAnswer close it.
    // False when the dialog never came. A dialog that is soon gone again (a fast transfer's)
    // is looked for at every turn of the event loop (zPollMs 0).
    bool RecordDialog(const char* zpName, const char* zpDialog, const std::function<void()>& zStep,
                      const std::function<bool(QWidget&)>& zIsReady,
                      const std::function<void(QWidget&)>& zAnswer, const std::string& zWhat,
                      int zPollMs = 50)
    {
        bool lSeen = false;
        QElapsedTimer lWaited;
        QTimer lPoll;
        QObject::connect(&lPoll, &QTimer::timeout,
                         [&]
                         {
                             QWidget* lpDialog = QApplication::activeModalWidget();
                             if (lpDialog == nullptr ||
                                 lpDialog->objectName() != QLatin1String(zpDialog))
                                 return;
                             if (!lWaited.isValid())
                                 lWaited.start();
                             if (!zIsReady(*lpDialog) && lWaited.elapsed() < WALK_DIALOG_WAIT_MS)
                                 return;
                             lPoll.stop();
                             lSeen = true;
                             RecordOver(zpName, *lpDialog, zWhat);
                             zAnswer(*lpDialog);
                         });
        lPoll.start(zPollMs);
        zStep();
        return lSeen;
    }

    // Opens the menu of the menu bar named zpMenu under its title.
    void RecordBarMenu(const char* zpName, const char* zpMenu, const std::string& zWhat)
    {
        auto* lpMenu = mrController.findChild<QMenu*>(zpMenu);
        const QMenuBar* lpBar = mrController.menuBar();
        const QRect lTitle = lpBar->actionGeometry(lpMenu->menuAction());
        RecordMenu(zpName, *lpMenu, lpBar->mapToGlobal(lTitle.bottomLeft()), zWhat);
    }

    // Selects the row of that name, then opens the rows' menu over it.
    void RecordRowsMenu(const char* zpName, const std::string& zRow, const std::string& zWhat)
    {
        auto* lpTable = mrController.findChild<QTableView*>("tableView");
        mrController.SelectRowsByName({zRow});
        const QModelIndexList lSelected = lpTable->selectionModel()->selectedRows();
        if (lSelected.isEmpty())
        {
            std::printf("    no entry named %s\n", zRow.c_str());
            return;
        }
        const QRect lCell = lpTable->visualRect(lSelected.front());
        const QPoint lAt = lpTable->viewport()->mapToGlobal(lCell.center());
        RecordMenu(zpName, *mrController.findChild<QMenu*>("mpRowsMenu"), lAt, zWhat);
    }

    // Double-clicks the entry of that name in the current listing (a folder opens, a file
    // downloads); false when there is none.
    bool Open(const std::string& zName)
    {
        const auto& lrRows = mrController.mTableEntries;
        for (size_t lRow = 0; lRow < lrRows.size(); ++lRow)
            if (lrRows[lRow].mName == zName)
            {
                mrController.OnTableViewDoubleClick(static_cast<int>(lRow));
                return true;
            }
        std::printf("    no entry named %s\n", zName.c_str());
        return false;
    }

    // Connects through the connect dialog once it lists zMinDevices devices, choosing the
    // one at zAddress; false when it never listed that one.
    bool ConnectThroughDialog(const QString& zAddress, int zMinDevices)
    {
        bool lChosen = false;
        const auto lRowOf = [&zAddress](QWidget& zrDialog)
        {
            const QAbstractItemModel* lpRows =
                zrDialog.findChild<QTableView*>("tableView")->model();
            for (int lRow = 0; lRow < lpRows->rowCount(); ++lRow)
                if (lpRows->index(lRow, 1).data().toString() == zAddress)
                    return lRow;
            return -1;
        };
        const bool lSeen = RecordDialog(
            "connect-dialog", "SelectView", [this] { mrController.OnConnectButton(); },
            [&](QWidget& zrDialog)
            {
                return lRowOf(zrDialog) >= 0 &&
                       zrDialog.findChild<QTableView*>("tableView")->model()->rowCount() >=
                           zMinDevices;
            },
            [&](QWidget& zrDialog)
            {
                const int lRow = lRowOf(zrDialog);
                lChosen = lRow >= 0;
                if (lChosen)
                    zrDialog.findChild<QTableView*>("tableView")->selectRow(lRow);
                zrDialog.findChild<QPushButton*>(lChosen ? "okDlg" : "cancelDlg")->click();
            },
            "Connect: the devices found on the network, live, with their addresses");
        return lSeen && lChosen && mrController.IsConnected();
    }

  private:
    void Save(const char* zpName, const std::string& zWhat, const QPixmap& zrPicture)
    {
        ++mStep;
        QApplication::processEvents();
        const QString lFile =
            QString("%1/%2-%3.png").arg(mOutFolder).arg(mStep, 2, 10, QChar('0')).arg(zpName);
        const bool lSaved = zrPicture.save(lFile);
        std::printf("%2d. %s\n    folder line %s, %zu rows, status \"%s\"\n    %s %s\n", mStep,
                    zWhat.c_str(), LabelText("mpDirectoryText").c_str(),
                    mrController.mTableEntries.size(), LabelText("mpStatusText").c_str(),
                    lSaved ? "saved" : "could not save", lFile.toStdString().c_str());
    }

    std::string LabelText(const char* zpName) const
    {
        return mrController.findChild<QWidget*>(zpName)->property("text").toString().toStdString();
    }

    Controller& mrController;
    QString mOutFolder;
    int mStep = 0;
};
} // namespace

int main(int zArgc, char** zpArgv)
{
    if (zArgc != 4)
    {
        std::fprintf(stderr, "usage: quillbox-walkthrough OUT-FOLDER DEVICE-ADDRESS PORT\n");
        return 2;
    }
    qInstallMessageHandler(QuietMessages);
    QApplication lApplication(zArgc, zpArgv);
    const QString lOutFolder = QDir(zpArgv[1]).absolutePath();
    QDir().mkpath(lOutFolder);

    // Double-clicked files go here; empty, so the first download asks nothing.
    QDir lDownloads(lOutFolder + "/../walkthrough-downloads");
    lDownloads.removeRecursively();
    lDownloads.mkpath(".");

    Controller lController;
    lController.resize(820, 520);
    lController.show();
    lController.applicationDidFinishLaunching();
    cWalkthrough lWalk(lController, lOutFolder);
    lWalk.Record("start", "Quillbox started, not connected");

    // Through the dialog when the device announces itself (two devices where a second one
    // runs), else straight to the address.
    if (!lWalk.ConnectThroughDialog(QString::fromLatin1(zpArgv[2]), 2))
    {
        lController.mIPAddressStr = zpArgv[2];
        lController.mPortNumber = std::atoi(zpArgv[3]);
        if (!lController.ConnectDevice())
        {
            lWalk.Record("no-device", "could not connect to the device");
            lController.applicationShouldTerminate();
            return 1;
        }
    }
    lWalk.Record("root", "connected; the root folder, sorted by type");
    lWalk.RecordBarMenu("file-menu", "mpFileMenu",
                        "the File menu: connect, upload, download, quit");
    lWalk.RecordRowsMenu("rows-menu", "README", "right-click on README: the rows' menu");
    lWalk.RecordBarMenu("edit-menu", "mpEditMenu", "the Edit menu with README selected");
    lWalk.RecordBarMenu("view-menu", "mpViewMenu", "the View menu: Back and Refresh");
    lWalk.RecordBarMenu("help-menu", "mpHelpMenu", "the Help menu");
    if (lWalk.Open("Music"))
        lWalk.Record("music", "opened Music by double-click");
    if (lWalk.Open("Live"))
        lWalk.Record("live", "opened Live");
    lController.OnBackButton();
    lWalk.Record("back", "pressed Back");
    lController.OnBackButton();
    lController.findChild<QTableView*>("tableView")->sortByColumn(COLUMN_NAME, Qt::AscendingOrder);
    lWalk.Record("by-name", "back at the root, sorted by name from the header");
    cSettings::Get().mRecentDownloadPath = lDownloads.absolutePath().toStdString();
    if (lWalk.Open("README"))
        lWalk.Record("downloaded", "double-clicked README: downloaded to the last download folder");
    lWalk.RecordDialog(
        "overwrite-prompt", "CopyFolder", [&lWalk] { lWalk.Open("README"); },
        [](QWidget&) { return true; },
        [](QWidget& zrPrompt) { zrPrompt.findChild<QPushButton*>("onSkipIdentical")->click(); },
        "double-clicked README again: the overwrite prompt");
    lWalk.Record("skipped-identical", "answered Skip Identical: the copy already there is kept");
    lWalk.RecordDialog(
        "batch-progress", "ProgressView",
        [&]
        {
            lController.SelectRowsByName({"Music"});
            lController.DownloadSelectedRows(false);
        },
        [](QWidget& zrDialog)
        { return zrDialog.findChild<QLabel*>("countLabel")->text().startsWith("File "); },
        [](QWidget&) {}, "downloading the Music folder: one dialog for the whole batch", 0);
    lWalk.Record("batch-done",
                 "the Music folder downloaded: the batch's report in the status line");
    if (lWalk.Open("Archive"))
        lWalk.Record("archive", "opened the read-only Archive: Upload is off");
    lController.DisconnectDevice();
    lController.UpdateControls();
    lWalk.Record("disconnected", "disconnected");
    lController.applicationShouldTerminate();
    return 0;
}
