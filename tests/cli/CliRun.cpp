// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// No run of the program in a test takes near this long.
const auto CLI_RUN_LIMIT = std::chrono::seconds(60);
const int CLI_POLL_MS = 10;

std::vector<std::string> MakeArguments(const std::vector<std::string>& zrArguments)
{
    std::vector<std::string> lArguments{QUILLBOX_CLI_PATH};
    lArguments.insert(lArguments.end(), zrArguments.begin(), zrArguments.end());
    return lArguments;
}

// The pointers lead into zrArguments, so that vector must outlive the result and stay unchanged.
// execv finds the end of the list by the closing null.
std::vector<char*> MakeArgv(std::vector<std::string>& zrArguments)
{
    std::vector<char*> lArgv;
    for (std::string& lrArgument : zrArguments)
        lArgv.push_back(lrArgument.data());
    lArgv.push_back(nullptr);
    return lArgv;
}

// The exit code of the ended child; -1 when it died of a signal.
int Reap(pid_t zPid)
{
    int lStatus = 0;
    // A signal can interrupt the wait; without the retry lStatus would still be 0 and read as exit
    // code 0.
    while (waitpid(zPid, &lStatus, 0) < 0 && errno == EINTR)
    {
    }
    return WIFEXITED(lStatus) ? WEXITSTATUS(lStatus) : -1;
}

pid_t Spawn(const std::vector<std::string>& zrArguments, int zOut, int zErr)
{
    // Both vectors are built before the fork: if the test process has other threads, allocating
    // memory in the child could hang on a lock that one of them held.
    std::vector<std::string> lArguments = MakeArguments(zrArguments);
    std::vector<char*> lArgv = MakeArgv(lArguments);
    const pid_t lPid = fork();
    if (lPid != 0)
        return lPid;
    const int lNull = open("/dev/null", O_RDONLY);
    // The kernel kills the program when the test thread that spawned it ends, so no run outlives
    // its test. dup2 clears close-on-exec on its copies, which keeps them open through execv while
    // the pipes' own descriptors close.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || lNull < 0 || dup2(lNull, STDIN_FILENO) < 0 ||
        dup2(zOut, STDOUT_FILENO) < 0 || dup2(zErr, STDERR_FILENO) < 0)
        _exit(127);
    // execv returns only on failure. _exit then skips the exit handlers and the stdio buffers
    // copied from the test process, which would otherwise run or print twice.
    execv(lArgv[0], lArgv.data());
    _exit(127);
}

// Reads what is there; false once the pipe has ended.
bool ReadSome(int zFd, std::string& zrInto)
{
    char lBuffer[4096];
    const ssize_t lRead = read(zFd, lBuffer, sizeof(lBuffer));
    if (lRead > 0)
        zrInto.append(lBuffer, static_cast<size_t>(lRead));
    return lRead > 0 || (lRead < 0 && (errno == EAGAIN || errno == EINTR));
}
} // namespace

sCliResult RunCli(const std::vector<std::string>& zArguments,
                  const std::function<void(pid_t, const sCliResult&)>& zWhileRunning)
{
    sCliResult lResult;
    int lOut[2];
    int lErr[2];
    if (pipe2(lOut, O_CLOEXEC) != 0 || pipe2(lErr, O_CLOEXEC) != 0)
        return lResult;
    const pid_t lPid = Spawn(zArguments, lOut[1], lErr[1]);
    // While the parent held the write ends, the pipes would not report their end and the loop
    // would run to the deadline.
    close(lOut[1]);
    close(lErr[1]);
    pollfd lFds[2] = {{lOut[0], POLLIN, 0}, {lErr[0], POLLIN, 0}};
    const auto lDeadline = std::chrono::steady_clock::now() + CLI_RUN_LIMIT;
    bool lOpen[2] = {true, true};
    while ((lOpen[0] || lOpen[1]) && std::chrono::steady_clock::now() < lDeadline)
    {
        // poll skips negative descriptors, so a pipe that has ended is not read again.
        for (int lIndex = 0; lIndex < 2; ++lIndex)
            lFds[lIndex].fd = lOpen[lIndex] ? (lIndex == 0 ? lOut[0] : lErr[0]) : -1;
        // revents can also carry POLLHUP, which comes without POLLIN when an emptied pipe is
        // closed; the read then returns 0 and ends that stream.
        if (poll(lFds, 2, CLI_POLL_MS) > 0)
            for (int lIndex = 0; lIndex < 2; ++lIndex)
                if (lFds[lIndex].revents != 0)
                    lOpen[lIndex] =
                        ReadSome(lFds[lIndex].fd, lIndex == 0 ? lResult.mOut : lResult.mErr);
        if (zWhileRunning)
            zWhileRunning(lPid, lResult);
    }
    close(lOut[0]);
    close(lErr[0]);
    // A pipe still open here means the deadline passed. The kill must come before Reap, which
    // waits without a limit.
    if (lOpen[0] || lOpen[1])
        kill(lPid, SIGKILL);
    const int lExit = Reap(lPid);
    if (!lOpen[0] && !lOpen[1])
        lResult.mExit = lExit;
    return lResult;
}

sCliResult RunCliOnTerminal(const std::vector<std::string>& zArguments, const std::string& zPrompt,
                            const std::string& zAnswer)
{
    sCliResult lResult;
    std::vector<std::string> lArguments = MakeArguments(zArguments);
    std::vector<char*> lArgv = MakeArgv(lArguments);
    int lTerminal = -1;
    const pid_t lPid = forkpty(&lTerminal, nullptr, nullptr, nullptr);
    if (lPid < 0)
        return lResult;
    if (lPid == 0)
    {
        execv(lArgv[0], lArgv.data());
        _exit(127);
    }
    const auto lDeadline = std::chrono::steady_clock::now() + CLI_RUN_LIMIT;
    bool lAnswered = false;
    bool lOpen = true;
    while (lOpen && std::chrono::steady_clock::now() < lDeadline)
    {
        pollfd lFd = {lTerminal, POLLIN, 0};
        // A terminal whose child has gone reads as an error, not as an end.
        if (poll(&lFd, 1, CLI_POLL_MS) > 0)
            lOpen = ReadSome(lTerminal, lResult.mOut);
        // Searching the whole output finds a prompt that came in two reads; lAnswered keeps the
        // answer from being typed again.
        if (!lAnswered && lResult.mOut.find(zPrompt) != std::string::npos)
        {
            lAnswered = write(lTerminal, zAnswer.data(), zAnswer.size()) ==
                        static_cast<ssize_t>(zAnswer.size());
        }
    }
    close(lTerminal);
    if (lOpen)
        kill(lPid, SIGKILL);
    const int lExit = Reap(lPid);
    if (!lOpen)
        lResult.mExit = lExit;
    return lResult;
}

// A closing line feed adds no empty line, but an empty line in the middle counts: "a\n\nb\n" gives
// "a", "" and "b". An empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& zText)
{
    std::vector<std::string> lLines;
    size_t lStart = 0;
    while (lStart < zText.size())
    {
        size_t lEnd = zText.find('\n', lStart);
        if (lEnd == std::string::npos)
            lEnd = zText.size();
        lLines.push_back(zText.substr(lStart, lEnd - lStart));
        lStart = lEnd + 1;
    }
    return lLines;
}
