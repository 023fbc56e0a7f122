// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"
#include "toolkit/CoreTranslation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>

namespace
{
// The themed icon first, so a desktop theme may replace it; ours from the resources else.
const char* const MAIN_ICON_NAME = "io.github.quillbox.Quillbox";

const int MAIN_ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256};
// The exit code of a command line the program does not understand.
const int EXIT_USAGE = 2;

QIcon GetProgramIcon()
{
    QIcon lBundled;
    for (int lSize : MAIN_ICON_SIZES)
        lBundled.addFile(QStringLiteral(":/icons/%1.png").arg(lSize), QSize(lSize, lSize));
    return QIcon::fromTheme(QString::fromLatin1(MAIN_ICON_NAME), lBundled);
}

void SetUpCommandLine(QCommandLineParser& zrParser)
{
    zrParser.setApplicationDescription(QCoreApplication::translate(
        "main", "Browse and transfer files on a handheld device over the local network."));
    zrParser.addHelpOption();
    zrParser.addVersionOption();
}

// --help and --version are answered before the window system is needed, so they work
// without a display. Returns the exit code when the program should end here.
int AnswerInfoOptions(int zArgc, char** zpArgv)
{
    QStringList lArguments;
    for (int lIndex = 0; lIndex < zArgc; ++lIndex)
        lArguments << QString::fromLocal8Bit(zpArgv[lIndex]);
    QCommandLineParser lParser;
    SetUpCommandLine(lParser);
    // Unknown options here may be the toolkit's own (-platform, -style); the full parse after
    // the application is made reports the others.
    lParser.parse(lArguments);
    if (lParser.isSet(QStringLiteral("version")))
    {
        std::printf("quillbox %s\n", QUILLBOX_VERSION);
        return 0;
    }
    if (lParser.isSet(QStringLiteral("help")))
    {
        // Without an application object the parser cannot know the program's name.
        const QString lHelp = lParser.helpText().replace(QStringLiteral("<executable_name>"),
                                                         QStringLiteral("quillbox"));
        std::fputs(lHelp.toLocal8Bit().constData(), stdout);
        return 0;
    }
    return -1;
}
} // namespace

int main(int zArgc, char** zpArgv)
{
    QCoreApplication::setApplicationName("Quillbox");
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLBOX_VERSION));
    const int lInfoExit = AnswerInfoOptions(zArgc, zpArgv);
    if (lInfoExit >= 0)
        return lInfoExit;
    QApplication lApplication(zArgc, zpArgv);
    InstallCoreTranslation();
    // The toolkit has taken its own options out by now: what the parser does not know is
    // a mistake of the user's, told as such.
    QCommandLineParser lParser;
    SetUpCommandLine(lParser);
    if (!lParser.parse(QApplication::arguments()))
    {
        const QString lUsage = QCoreApplication::translate(
                                   "main", "quillbox: %1\nTry 'quillbox --help' for the options.\n")
                                   .arg(lParser.errorText());
        std::fputs(lUsage.toLocal8Bit().constData(), stderr);
        return EXIT_USAGE;
    }
    QApplication::setWindowIcon(GetProgramIcon());
    Controller lController;
    // A logout or a Ctrl+C in the terminal still saves the settings and disconnects.
    lController.QuitOnStopSignals();
    lController.show();
    lController.applicationDidFinishLaunching();
    return QApplication::exec();
}
