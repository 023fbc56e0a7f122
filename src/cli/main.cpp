// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/CliExit.h"
#include "cli/CliOutput.h"
#include "cli/CliSession.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "net/Log.h"
#include "net/StopSignals.h"
#include "toolkit/ProgramTranslation.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
using tCommand = int (*)(const sCliContext&);

// Ties a command to the function that runs it; what that function returns becomes the program's
// exit code.
struct sCommandRun
{
    eCliCommand mCommand;
    tCommand mpRun;
};
// A new command needs a row here: without one RunCommand ends with CLI_EXIT_USAGE and does
// nothing.
const sCommandRun CLI_RUNS[] = {
    {eCliCommand::DEVICES, RunDevices},  {eCliCommand::LS, RunList},
    {eCliCommand::DU, RunTreeSize},      {eCliCommand::GET, RunGet},
    {eCliCommand::PUT, RunPut},          {eCliCommand::RM, RunRemove},
    {eCliCommand::MKDIR, RunMakeFolder}, {eCliCommand::MV, RunRename},
    {eCliCommand::IMPORT, RunImport},
};

// The core's diagnostic text joins the program's own diagnostic lines, off by default.
void LogDebugText(const std::string& zText)
{
    std::string lLine = zText;
    // Every newline at the end goes, so "text\n\n" is logged as "text"; newlines inside the text
    // stay.
    while (!lLine.empty() && lLine.back() == '\n')
        lLine.pop_back();
    LogLine(lLine);
}

// The hint goes to stderr, which keeps it out of output that is piped on.
int TellUsageError(const std::string& zWhy)
{
    PrintProblem(zWhy);
    std::fputs(TranslateText("Cli", QT_TRANSLATE_NOOP("Cli", "Try 'quillbox-cli --help' for "
                                                             "the commands and options.\n"))
                   .c_str(),
               stderr);
    return CLI_EXIT_USAGE;
}

int RunCommand(const sCliOptions& zrOptions)
{
    // The commands hold the output and the context by reference; both live in this frame until the
    // command has returned.
    cCliOutput lOutput(zrOptions.mJson, zrOptions.mQuiet);
    const sCliContext lContext{zrOptions, lOutput};
    for (const sCommandRun& lrRun : CLI_RUNS)
        if (lrRun.mCommand == zrOptions.mCommand)
            return lrRun.mpRun(lContext);
    return CLI_EXIT_USAGE;
}
} // namespace

int main(int zArgc, char** zpArgv)
{
    QCoreApplication::setApplicationName("Quillbox");
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLBOX_VERSION));
    QCoreApplication lApplication(zArgc, zpArgv);
    SetDebugSink(LogDebugText);
    cProgramTranslation lTranslation;
    // Installed before the arguments are parsed, so that usage errors and the help text can be
    // translated.
    lTranslation.Install();
    // Read after the application object is made, because Qt takes the arguments it knows out of
    // the list and lowers the count. The program's own name is left out.
    const std::vector<std::string> lArguments(zpArgv + 1, zpArgv + zArgc);
    sCliOptions lOptions;
    const std::string lWrong = ParseCliArguments(lArguments, lOptions);
    if (!lWrong.empty())
        return TellUsageError(lWrong);
    // Help and version end here without a session, and help wins when both are given. Being asked
    // for, they go to stdout.
    if (lOptions.mHelp)
    {
        std::fputs(GetCliUsage().c_str(), stdout);
        return CLI_EXIT_DONE;
    }
    if (lOptions.mVersion)
    {
        std::printf("quillbox-cli %s\n", QUILLBOX_VERSION);
        return CLI_EXIT_DONE;
    }
    // Ctrl+C stops the running command at once, through the connection's cancel.
    cStopSignals lStop(InterruptCliSession);
    // lStop is declared before the command's session and so outlives it; a Ctrl+C after the
    // session has closed only sets the flag.
    lStop.Install();
    return RunCommand(lOptions);
}
