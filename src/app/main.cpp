#include "controller/Controller.h"

#include <QApplication>

int main(int zArgc, char** zpArgv)
{
    QApplication lApplication(zArgc, zpArgv);
    QApplication::setApplicationName("Quillbox");
    Controller lController;
    // A logout or a Ctrl+C in the terminal still saves the settings and disconnects.
    lController.QuitOnStopSignals();
    lController.show();
    lController.applicationDidFinishLaunching();
    return QApplication::exec();
}
