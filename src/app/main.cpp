// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/Controller.h"
#include "toolkit/DesktopEntry.h"
#include "toolkit/ProgramTranslation.h"
#include "toolkit/WindowClass.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
const int MAIN_ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256};
// The exit code of a command line the program does not understand.
const int EXIT_USAGE = 2;

// The themed icon first, so a desktop theme may replace it; ours from the resources else.
QIcon GetProgramIcon()
{
    QIcon lBundled;
    for (int lSize : MAIN_ICON_SIZES)
        lBundled.addFile(QStringLiteral(":/icons/%1.png").arg(lSize), QSize(lSize, lSize));
    return QIcon::fromTheme(QString::fromLatin1(DESKTOP_ENTRY_NAME), lBundled);
}

void SetUpCommandLine(QCommandLineParser& zrParser)
{
    zrParser.setApplicationDescription(QCoreApplication::translate(
        "main", "Browse and transfer files on a handheld device over the local network."));
    zrParser.addHelpOption();
    zrParser.addVersionOption();
}

// The options with the toolkit's own among them, which only an application object knows: one
// on the platform that needs no display. The parser writes the text and ends the program.
[[noreturn]] void AnswerHelpAll(int zArgc, char** zpArgv, QCommandLineParser& zrParser)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The usage line names the program as --help does, not by the path it was started from.
    char lName[] = "quillbox";
    std::vector<char*> lArgv(zpArgv, zpArgv + zArgc);
    lArgv[0] = lName;
    lArgv.push_back(nullptr);
    QApplication lApplication(zArgc, lArgv.data());
    zrParser.process(QStringList{QStringLiteral("quillbox"), QStringLiteral("--help-all")});
    // process() has exited by now.
    std::exit(0);
}

// --help, --help-all and --version are answered before the window system is needed, so
// they work without a display. Returns the exit code when the program should end here.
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
    if (lParser.isSet(QStringLiteral("help-all")))
        AnswerHelpAll(zArgc, zpArgv, lParser);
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

// A command line the program does not understand: the reason on standard error, and the
// usage exit code.
int TellUsageError(const QString& zWhy)
{
    const QString lUsage = QCoreApplication::translate(
                               "main", "quillbox: %1\nTry 'quillbox --help' for the options.\n")
                               .arg(zWhy);
    std::fputs(lUsage.toLocal8Bit().constData(), stderr);
    return EXIT_USAGE;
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
    cProgramTranslation lTranslation;
    lTranslation.Install();
    // The toolkit has taken its own options out by now: what the parser does not know is
    // a mistake of the user's, told as such.
    QCommandLineParser lParser;
    SetUpCommandLine(lParser);
    if (!lParser.parse(QApplication::arguments()))
        return TellUsageError(lParser.errorText());
    if (!lParser.positionalArguments().isEmpty())
        return TellUsageError(
            QCoreApplication::translate("main", "it takes no file or other argument, only "
                                                "options (given: %1)")
                .arg(lParser.positionalArguments().join(QStringLiteral(" "))));
    // The Wayland app id; the X window class is set for every window below.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DESKTOP_ENTRY_NAME));
    cWindowClass lWindowClass(DESKTOP_ENTRY_NAME);
    lApplication.installEventFilter(&lWindowClass);
    QApplication::setWindowIcon(GetProgramIcon());
    Controller lController;
    // A logout or a Ctrl+C in the terminal still saves the settings and disconnects.
    lController.QuitOnStopSignals();
    lController.show();
    lController.applicationDidFinishLaunching();
    return QApplication::exec();
}
