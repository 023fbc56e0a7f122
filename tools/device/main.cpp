// SPDX-License-Identifier: GPL-3.0-or-later
// quillbox-device: a handheld device's file server, serving a local folder.
#include "Announcer.h"
#include "DeviceLog.h"
#include "DeviceOptions.h"
#include "DeviceServer.h"
#include "DeviceTree.h"
#include "net/StopSignals.h"

#include <QCoreApplication>
#include <QHostAddress>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
// Separate codes let a script tell a wrong command line (2) from a failure to start (1).
constexpr int DEVICE_EXIT_USAGE = 2;
constexpr int DEVICE_EXIT_FAILURE = 1;

int Fail(const std::string& zText, int zCode)
{
    // Errors go to stderr, which leaves stdout to the version, the help and the "listening on"
    // line.
    std::fprintf(stderr, "quillbox-device: %s\n", zText.c_str());
    return zCode;
}
} // namespace

int main(int zArgc, char** zpArgv)
{
    // A reader that went away (the test helper closes the pipe after the first line)
    // must not end the server.
    signal(SIGPIPE, SIG_IGN);
    cDeviceOptions lOptions;
    const std::string lUsageError =
        ParseDeviceOptions(std::vector<std::string>(zpArgv + 1, zpArgv + zArgc), lOptions);
    // Printed before the error check, so the notes appear even when the options are rejected.
    for (const std::string& lNote : lOptions.mNotes)
        std::fprintf(stderr, "quillbox-device: note: %s\n", lNote.c_str());
    if (!lUsageError.empty())
        return Fail(lUsageError + "\n" + GetDeviceUsage(), DEVICE_EXIT_USAGE);
    if (lOptions.mShowVersion)
    {
        std::printf("quillbox-device %s\n", QUILLBOX_VERSION);
        return 0;
    }
    if (lOptions.mHelp)
    {
        std::fputs(GetDeviceUsage().c_str(), stdout);
        return 0;
    }
    QHostAddress lListenAddress;
    if (!lListenAddress.setAddress(QString::fromStdString(lOptions.mListenAddress)))
        return Fail("not an address: " + lOptions.mListenAddress, DEVICE_EXIT_USAGE);

    // Created after the options are parsed, as Qt may remove arguments it knows from zpArgv, and
    // before the objects that need its event loop.
    QCoreApplication lApplication(zArgc, zpArgv);
    cDeviceTree lTree;
    std::string lError =
        lTree.Open(lOptions.mRoot, lOptions.mReadOnly, lOptions.mNoCreate, lOptions.mNoDelete);
    if (!lError.empty())
        return Fail(lError, DEVICE_EXIT_FAILURE);
    cStopSignals lStopSignals(
        []
        {
            LogLine("stopping");
            // Makes exec return, so main ends normally and the locals are destroyed, the server
            // before the tree it was given.
            QCoreApplication::quit();
        });
    if (!lStopSignals.Install())
        return Fail("cannot watch for stop signals", DEVICE_EXIT_FAILURE);
    cDeviceServer lServer(lOptions, lTree);
    lError = lServer.Listen(lListenAddress, lOptions.mPort);
    if (!lError.empty())
        return Fail("cannot listen on " + lOptions.mListenAddress + ":" +
                        std::to_string(lOptions.mPort) + ": " + lError,
                    DEVICE_EXIT_FAILURE);
    cAnnouncer lAnnouncer;
    // Started after Listen, because the port it announces is the one the server reports.
    lError = lAnnouncer.Start(lOptions.mAnnounce, lListenAddress, lOptions.mName, lServer.GetPort(),
                              lOptions.mAnnounceIntervalSeconds);
    if (!lError.empty())
        return Fail(lError, DEVICE_EXIT_FAILURE);

    std::printf("listening on %s:%u\n", lServer.GetAddress().toString().toStdString().c_str(),
                static_cast<unsigned>(lServer.GetPort()));
    // Into a pipe stdout is buffered in blocks, so without the flush a reader waiting for this
    // line would not see it while the server runs.
    std::fflush(stdout);
    lApplication.exec();
    return 0;
}
