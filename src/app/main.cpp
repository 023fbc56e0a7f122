#include "controller/Controller.h"
#include "toolkit/StopSignals.h"

#include <QApplication>

int main(int zArgc, char** zpArgv)
{
    QApplication lApplication(zArgc, zpArgv);
    QApplication::setApplicationName("Quillbox");
    Controller lController;
    // A logout or a Ctrl+C in the terminal still saves the settings and disconnects.
    cStopSignals lStopSignals([&lController] { lController.RequestQuit(); });
    lStopSignals.Install();
    lController.show();
    lController.applicationDidFinishLaunching();
    return QApplication::exec();
}
