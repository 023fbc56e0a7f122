// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the main window at work without a display: connects to a device through the real
// controller, browses, and saves a picture of the window after each step.
#include "controller/Controller.h"

#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTableView>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// The offscreen platform reports every window call it cannot do; none of them matter here.
void QuietMessages(QtMsgType zType, const QMessageLogContext& zrContext, const QString& zText)
{
    if (zText.startsWith("This plugin does not support") || zText.startsWith("QStandardPaths:"))
        return;
    std::fprintf(stderr, "%s\n", qFormatLogMessage(zType, zrContext, zText).toLocal8Bit().constData());
}

class cWalkthrough
{
public:
    cWalkthrough(Controller& zrController, const QString& zOutFolder)
        : mrController(zrController), mOutFolder(zOutFolder)
    {
    }

    // Saves the window as NN-name.png and prints what the step did.
    void Record(const char* zpName, const std::string& zWhat) { Save(zpName, zWhat, mrController.grab()); }

    // The same with a menu open at zAt (global): the menu is a window of its own, painted
    // over the main window where it stands.
    void RecordMenu(const char* zpName, QMenu& zrMenu, const QPoint& zAt, const std::string& zWhat)
    {
        zrMenu.popup(zAt);
        QApplication::processEvents();
        QPixmap lPicture = mrController.grab();
        const QPoint lOrigin = mrController.mapToGlobal(QPoint(0, 0));
        const QPixmap lMenu = zrMenu.grab();
        QPainter lPainter(&lPicture);
        lPainter.drawPixmap(zrMenu.pos() - lOrigin, lMenu);
        lPainter.end();
        zrMenu.close();
        Save(zpName, zWhat, lPicture);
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

    // Opens the folder of that name in the current listing; false when there is none.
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


private:
    void Save(const char* zpName, const std::string& zWhat, const QPixmap& zrPicture)
    {
        ++mStep;
        QApplication::processEvents();
        const QString lFile = QString("%1/%2-%3.png").arg(mOutFolder).arg(mStep, 2, 10, QChar('0')).arg(zpName);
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

    Controller lController;
    lController.resize(820, 520);
    lController.show();
    lController.applicationDidFinishLaunching();
    cWalkthrough lWalk(lController, lOutFolder);
    lWalk.Record("start", "Quillbox started, not connected");

    lController.mIPAddressStr = zpArgv[2];
    lController.mPortNumber = std::atoi(zpArgv[3]);
    if (!lController.ConnectDevice())
    {
        lWalk.Record("no-device", "could not connect to the device");
        lController.applicationShouldTerminate();
        return 1;
    }
    lWalk.Record("root", "connected; the root folder, sorted by type");
    lWalk.RecordBarMenu("file-menu", "mpFileMenu", "the File menu: connect, upload, download, quit");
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
    if (lWalk.Open("Archive"))
        lWalk.Record("archive", "opened the read-only Archive: Upload is off");
    lController.DisconnectDevice();
    lController.UpdateControls();
    lWalk.Record("disconnected", "disconnected");
    lController.applicationShouldTerminate();
    return 0;
}
