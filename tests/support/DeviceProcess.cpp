// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DeviceProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Starts a device program as a child process, learns where it listens from the first line it
// prints, and signals and reaps it at the end. Start joins the steps: it builds the arguments,
// forks with a pipe as the child's standard output, reads one line under a deadline and parses
// address and port from it. The state the methods share is mPid: above 0 it names a child still to
// be reaped, and -1 means there is none. A Start that fails ends in Stop, which resets pid, port
// and address.
extern char** environ;

namespace
{
constexpr int DEVICE_START_TIMEOUT_MS = 10000;
constexpr int DEVICE_STOP_TIMEOUT_MS = 5000;
const std::string DEVICE_LISTENING_PREFIX = "listening on ";

// Matches both spellings, "--port 0" and "--port=0"; the '=' keeps "--portable" from counting as
// "--port".
bool HasOption(const std::vector<std::string>& zrArgs, const std::string& zName)
{
    for (const std::string& lArg : zrArgs)
        if (lArg == zName || lArg.rfind(zName + "=", 0) == 0)
            return true;
    return false;
}

std::vector<std::string> BuildArguments(const std::string& zRoot,
                                        const std::vector<std::string>& zrExtra)
{
    std::vector<std::string> lArgs{QUILLBOX_DEVICE_PATH, "--root", zRoot};
    if (!HasOption(zrExtra, "--port"))
        lArgs.insert(lArgs.end(), {"--port", "0"});
    if (!HasOption(zrExtra, "--announce"))
        lArgs.insert(lArgs.end(), {"--announce", "off"});
    lArgs.insert(lArgs.end(), zrExtra.begin(), zrExtra.end());
    return lArgs;
}

// Reads up to the first line feed from zFd, giving up at the deadline or at end of file.
bool ReadFirstLine(int zFd, std::string& zrLine)
{
    // One deadline covers the whole line: each turn polls only for the time left, so neither
    // signals nor a device that prints slowly can stretch the wait.
    const auto lDeadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(DEVICE_START_TIMEOUT_MS);
    zrLine.clear();
    for (;;)
    {
        const auto lLeft = std::chrono::duration_cast<std::chrono::milliseconds>(
            lDeadline - std::chrono::steady_clock::now());
        if (lLeft.count() <= 0)
            return false;
        pollfd lPoll{zFd, POLLIN, 0};
        const int lReady = poll(&lPoll, 1, static_cast<int>(lLeft.count()));
        if (lReady < 0 && errno == EINTR)
            continue;
        if (lReady <= 0)
            return false;
        char lChar = 0;
        // After the poll a single byte can be read without blocking. If the child ends before the
        // line feed, the poll wakes on the hang-up and read gives 0.
        const ssize_t lRead = read(zFd, &lChar, 1);
        if (lRead < 0 && errno == EINTR)
            continue;
        if (lRead <= 0)
            return false;
        if (lChar == '\n')
            return true;
        zrLine += lChar;
    }
}

// "listening on 127.0.0.1:40123" gives the address and the port.
bool ParseListeningLine(const std::string& zLine, std::string& zrAddress, uint16_t& zrPort)
{
    if (zLine.rfind(DEVICE_LISTENING_PREFIX, 0) != 0)
        return false;
    const std::string lEndpoint = zLine.substr(DEVICE_LISTENING_PREFIX.size());
    const size_t lColon = lEndpoint.rfind(':');
    if (lColon == std::string::npos || lColon == 0 || lColon + 1 >= lEndpoint.size())
        return false;
    char* lpEnd = nullptr;
    const unsigned long lPort = std::strtoul(lEndpoint.c_str() + lColon + 1, &lpEnd, 10);
    // The number must end the line and lie in 1 to 65535, so the cast below loses nothing; "80x"
    // fails because lpEnd stops at the 'x'.
    if (*lpEnd != '\0' || lPort == 0 || lPort > 65535)
        return false;
    zrAddress = lEndpoint.substr(0, lColon);
    zrPort = static_cast<uint16_t>(lPort);
    return true;
}

// zStderrFd, when not negative, takes the device's log.
pid_t SpawnWithStdout(const std::vector<std::string>& zrArgs, int zStdoutFd, int zStderrFd)
{
    // Built before the fork, as allocating memory in the child would not be async-signal-safe. The
    // pointers reach into zrArgs, which must stay unchanged until execve.
    std::vector<char*> lArgv;
    for (const std::string& lArg : zrArgs)
        lArgv.push_back(const_cast<char*>(lArg.c_str()));
    lArgv.push_back(nullptr);

    // Taken before the fork so the child can tell when its parent died before prctl took effect:
    // getppid then differs, and the death signal would not come any more.
    const pid_t lParent = getpid();
    const pid_t lPid = fork();
    if (lPid != 0)
        return lPid;
    // A test that dies (a crash, a time-out) takes its device along: no port stays taken.
    // Only async-signal-safe calls from here on.
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != lParent ||
        dup2(zStdoutFd, STDOUT_FILENO) < 0 ||
        (zStderrFd >= 0 && dup2(zStderrFd, STDERR_FILENO) < 0))
        _exit(127);
    // The descriptors dup2 made carry no close-on-exec flag, so they survive this call while the
    // O_CLOEXEC originals close.
    execve(lArgv[0], lArgv.data(), environ);
    // Reached only when execve fails; _exit skips the exit handlers and stdio buffers the child
    // copied from the test.
    _exit(127);
}

// True when the child ended within zTimeoutMs (and has been reaped).
bool WaitForExit(pid_t zPid, int zTimeoutMs)
{
    const auto lDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(zTimeoutMs);
    for (;;)
    {
        int lStatus = 0;
        const pid_t lDone = waitpid(zPid, &lStatus, WNOHANG);
        // waitpid gives 0 while the child still runs. An error other than EINTR, such as ECHILD,
        // counts as ended too, since there is nothing left to wait for.
        if (lDone == zPid || (lDone < 0 && errno != EINTR))
            return true;
        if (std::chrono::steady_clock::now() >= lDeadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
} // namespace

cDeviceProcess::cDeviceProcess() : mPid(-1), mPort(0) {}

cDeviceProcess::~cDeviceProcess()
{
    Stop();
}

bool cDeviceProcess::Start(const std::string& zRoot, const std::vector<std::string>& zExtraArgs)
{
    // Ends the device of an earlier Start first, else its pid would be overwritten and that child
    // never reaped.
    Stop();
    int lPipe[2];
    if (pipe2(lPipe, O_CLOEXEC) != 0)
        return false;
    const int lLog = mLogPath.empty()
                         ? -1
                         : open(mLogPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    mPid = SpawnWithStdout(BuildArguments(zRoot, zExtraArgs), lPipe[1], lLog);
    // Must close before the read: while the parent holds a write end, a child that dies gives no
    // end of file and ReadFirstLine waits out its whole time.
    close(lPipe[1]);
    if (lLog >= 0)
        close(lLog);
    std::string lLine;
    const bool lStarted =
        mPid > 0 && ReadFirstLine(lPipe[0], lLine) && ParseListeningLine(lLine, mAddress, mPort);
    // The device writes nothing else to standard output and ignores a closed pipe.
    close(lPipe[0]);
    if (!lStarted)
        Stop();
    return lStarted;
}

void cDeviceProcess::Stop()
{
    // The test matters: kill with pid -1 would signal every process this user may signal.
    if (mPid > 0)
    {
        kill(mPid, SIGTERM);
        // A paused device only ends once it runs again.
        kill(mPid, SIGCONT);
        if (!WaitForExit(mPid, DEVICE_STOP_TIMEOUT_MS))
        {
            kill(mPid, SIGKILL);
            WaitForExit(mPid, DEVICE_STOP_TIMEOUT_MS);
        }
    }
    // Forgotten at once, because the system may give a reaped pid to another process, which a
    // later signal would hit.
    mPid = -1;
    mPort = 0;
    mAddress.clear();
}

void cDeviceProcess::Pause()
{
    if (mPid > 0)
        kill(mPid, SIGSTOP);
}

void cDeviceProcess::Resume()
{
    if (mPid > 0)
        kill(mPid, SIGCONT);
}

uint16_t cDeviceProcess::GetPort() const
{
    return mPort;
}

const std::string& cDeviceProcess::GetAddress() const
{
    return mAddress;
}
