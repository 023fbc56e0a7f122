// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the main window at work without a display: connects to a device through the real
// controller, browses, and saves a picture of the window after each step.
#include "controller/Controller.h"

#include <QApplication>
#include <QDir>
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
    void Record(const char* zpName, const std::string& zWhat)
    {
        ++mStep;
        QApplication::processEvents();
        const QString lFile = QString("%1/%2-%3.png").arg(mOutFolder).arg(mStep, 2, 10, QChar('0')).arg(zpName);
        const bool lSaved = mrController.grab().save(lFile);
        std::printf("%2d. %s\n    folder line %s, %zu rows, status \"%s\"\n    %s %s\n", mStep,
                    zWhat.c_str(), LabelText("mpDirectoryText").c_str(),
                    mrController.mTableEntries.size(), LabelText("mpStatusText").c_str(),
                    lSaved ? "saved" : "could not save", lFile.toStdString().c_str());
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
