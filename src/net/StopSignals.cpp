// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/StopSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{
int gSignalPipe[2] = {-1, -1};

void OnStopSignal(int)
{
    const char lByte = 1;
    // Nothing to do when the pipe is full: a stop is already on its way.
    [[maybe_unused]] const ssize_t lWritten = write(gSignalPipe[1], &lByte, 1);
}
} // namespace

cStopSignals::cStopSignals(std::function<void()> zOnStop, QObject* zpParent)
    : QObject(zpParent), mOnStop(std::move(zOnStop))
{
}

cStopSignals::~cStopSignals()
{
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    if (mpNotifier == nullptr)
        return;
    // The handlers are gone, so the pipe can go too: a program made again (a test) leaks
    // no descriptors.
    delete mpNotifier;
    mpNotifier = nullptr;
    for (int& lrEnd : gSignalPipe)
    {
        close(lrEnd);
        lrEnd = -1;
    }
}

bool cStopSignals::Install()
{
    if (pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    mpNotifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, this);
    connect(mpNotifier, &QSocketNotifier::activated, this, &cStopSignals::OnSignal);
    struct sigaction lAction = {};
    lAction.sa_handler = OnStopSignal;
    sigemptyset(&lAction.sa_mask);
    lAction.sa_flags = SA_RESTART;
    return sigaction(SIGINT, &lAction, nullptr) == 0 && sigaction(SIGTERM, &lAction, nullptr) == 0;
}

void cStopSignals::OnSignal()
{
    char lBytes[16];
    while (read(gSignalPipe[0], lBytes, sizeof(lBytes)) > 0)
    {
    }
    mOnStop();
}
