// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DisplaySession.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

// Gives tests a private X or Wayland display, and optionally a private network, and runs programs
// on it. Child processes come from one spawning routine, which puts each in its own process group
// with one output descriptor on a pipe. Programs started with Run stay in a shared list with the
// read end of their error pipe; waiting for text reads from there, and ending a program or
// destroying the session clears it. A display has to be started before windows are looked for,
// because its address reaches the children and the xcb calls through this process's environment.
extern char** environ;

namespace
{
// Bounds three separate waits: for the X server's number, for the window manager and for the
// Wayland socket.
const int DISPLAY_START_MS = 15000;
const int TOOL_WAIT_MS = 20000;
const int TOOL_RETRY_MS = 100;
const int PROGRAM_END_MS = 5000;
// Who asks for a window to close, as window manager hints name them: a pager or task bar
// stands for the user.
const uint32_t CLOSE_BY_USER = 2;

// Returns false only when the child is still running at the deadline. An error from waitpid, as
// for a child already reaped, also ends the wait with true and leaves zrStatus as the caller set
// it.
bool ReapWithin(pid_t zPid, int zBoundMs, int& zrStatus)
{
    const auto lEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(zBoundMs);
    while (waitpid(zPid, &zrStatus, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() >= lEnd)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// SIGTERM to the whole group, SIGKILL when it lingers; the leader is always reaped.
void EndGroup(pid_t zPid)
{
    // The negated pid addresses the group, which works because Spawn makes each child the leader
    // of a group with its own pid as the id.
    kill(-zPid, SIGTERM);
    int lStatus = 0;
    if (!ReapWithin(zPid, PROGRAM_END_MS, lStatus))
    {
        kill(-zPid, SIGKILL);
        waitpid(zPid, &lStatus, 0);
    }
    // The leader may have ended in time while something it started ignores SIGTERM; this reaches
    // those. With the group empty, the call merely fails.
    kill(-zPid, SIGKILL);
}

bool WriteProcFile(const char* zpPath, const std::string& zText)
{
    FILE* lpFile = fopen(zpPath, "w");
    if (lpFile == nullptr)
        return false;
    const bool lWritten = fputs(zText.c_str(), lpFile) >= 0;
    // The text is buffered, so a refusal by the kernel may show only when fclose flushes it.
    // Closing comes first in the condition so that the file is closed even after a failed write.
    return fclose(lpFile) == 0 && lWritten;
}

// A window mapped while the window manager is still starting may never be shown: the
// manager is ready once it owns the screen's manager selection.
bool WaitForWindowManager()
{
    // A null name means the display in DISPLAY, so Start sets that variable first. xcb_connect
    // gives an object even on failure, and it needs the disconnect below in either case.
    xcb_connection_t* lpConnection = xcb_connect(nullptr, nullptr);
    bool lReady = false;
    if (xcb_connection_has_error(lpConnection) == 0)
    {
        const char* const lpName = "WM_S0";
        // The 0 asks for the atom to be created if missing, so this works before the manager has
        // named it; 5 is the length of the name.
        xcb_intern_atom_reply_t* lpAtom = xcb_intern_atom_reply(
            lpConnection, xcb_intern_atom(lpConnection, 0, 5, lpName), nullptr);
        const auto lEnd =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(DISPLAY_START_MS);
        while (lpAtom != nullptr && !lReady && std::chrono::steady_clock::now() < lEnd)
        {
            xcb_get_selection_owner_reply_t* lpOwner = xcb_get_selection_owner_reply(
                lpConnection, xcb_get_selection_owner(lpConnection, lpAtom->atom), nullptr);
            lReady = lpOwner != nullptr && lpOwner->owner != XCB_NONE;
            free(lpOwner);
            if (!lReady)
                std::this_thread::sleep_for(std::chrono::milliseconds(TOOL_RETRY_MS));
        }
        free(lpAtom);
    }
    xcb_disconnect(lpConnection);
    return lReady;
}

// True means that more may still come, not that something was read: a quiet wait gives true as
// well. False means the pipe has ended or failed. Callers loop on it and keep their own deadline.
bool ReadAvailable(int zFd, std::string& zrSeen, int zWaitMs)
{
    pollfd lPoll = {zFd, POLLIN, 0};
    if (poll(&lPoll, 1, zWaitMs) <= 0)
        return true;
    char lBuffer[512];
    const ssize_t lRead = read(zFd, lBuffer, sizeof lBuffer);
    if (lRead <= 0)
        return false;
    zrSeen.append(lBuffer, static_cast<size_t>(lRead));
    return true;
}
} // namespace

cDisplaySession::~cDisplaySession()
{
    // Last started, first ended, and the X server after them all, so that no program loses its
    // display while it is shutting down.
    for (auto lAt = mPrograms.rbegin(); lAt != mPrograms.rend(); ++lAt)
    {
        EndGroup(lAt->mPid);
        close(lAt->mErrors);
    }
    // Spawn gives 0 on failure, and a kill of group 0 would signal this test process's own group.
    if (mXvfb != 0)
        EndGroup(mXvfb);
}

// Moves the calling process itself, so programs spawned afterwards share the new network. The
// kernel refuses a new user namespace to a process with several threads, so without root this must
// run before any thread is started.
bool cDisplaySession::UseOwnNetwork()
{
    // Without root, a user namespace makes the network one possible; the user stays who
    // they are inside it, so files keep their owner.
    const bool lAsUser = geteuid() != 0;
    // Read before unshare, since the ids look unmapped afterwards. The fields are the id inside,
    // the id outside and the count: user 1000 gives "1000 1000 1".
    const std::string lUser = std::to_string(geteuid()) + " " + std::to_string(geteuid()) + " 1";
    const std::string lGroup = std::to_string(getegid()) + " " + std::to_string(getegid()) + " 1";
    if (unshare(lAsUser ? CLONE_NEWUSER | CLONE_NEWNET : CLONE_NEWNET) != 0)
        return false;
    // The order matters: without privileges the kernel accepts a gid_map only once setgroups is
    // denied.
    if (lAsUser && !(WriteProcFile("/proc/self/setgroups", "deny") &&
                     WriteProcFile("/proc/self/uid_map", lUser) &&
                     WriteProcFile("/proc/self/gid_map", lGroup)))
        return false;
    // The new network's loopback interface starts down.
    const int lSocket = socket(AF_INET, SOCK_DGRAM, 0);
    if (lSocket < 0)
        return false;
    ifreq lRequest{};
    std::strncpy(lRequest.ifr_name, "lo", IFNAMSIZ - 1);
    // The present flags are fetched first so that IFF_UP is added to them instead of replacing
    // them.
    bool lUp = ioctl(lSocket, SIOCGIFFLAGS, &lRequest) == 0;
    lRequest.ifr_flags = static_cast<short>(lRequest.ifr_flags | IFF_UP);
    lUp = lUp && ioctl(lSocket, SIOCSIFFLAGS, &lRequest) == 0;
    close(lSocket);
    return lUp;
}

std::string cDisplaySession::OwnLoopbackAddress()
{
    const unsigned lPid = static_cast<unsigned>(getpid());
    return "127.0." + std::to_string(lPid / 250 % 250 + 1) + "." + std::to_string(lPid % 250 + 2);
}

// The names go into a shell command unquoted, so they must be plain program names. An empty list
// gives true.
bool cDisplaySession::HasTools(const std::vector<std::string>& zrTools)
{
    for (const std::string& lTool : zrTools)
        if (system(("command -v " + lTool + " >/dev/null").c_str()) != 0)
            return false;
    return true;
}

// Connects the child's descriptor zOutFd to a pipe and returns its pid, or 0 on failure. zrReadFd
// is set only on success, and closing it is then up to the caller.
pid_t cDisplaySession::Spawn(const std::vector<std::string>& zrArgs, int zOutFd, int& zrReadFd)
{
    int lPipe[2];
    if (pipe(lPipe) != 0)
        return 0;
    posix_spawn_file_actions_t lActions;
    posix_spawn_file_actions_init(&lActions);
    // Must stay ahead of the dup2: if the read end happens to have the number zOutFd, closing it
    // afterwards would close the end just put there.
    posix_spawn_file_actions_addclose(&lActions, lPipe[0]);
    posix_spawn_file_actions_adddup2(&lActions, lPipe[1], zOutFd);
    posix_spawnattr_t lAttributes;
    posix_spawnattr_init(&lAttributes);
    // A group of its own, so that what it starts in turn ends with it.
    posix_spawnattr_setflags(&lAttributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 stands for a new group whose id is the child's pid.
    posix_spawnattr_setpgroup(&lAttributes, 0);
    std::vector<char*> lArgv;
    for (const std::string& lArg : zrArgs)
        lArgv.push_back(const_cast<char*>(lArg.c_str()));
    lArgv.push_back(nullptr);
    pid_t lPid = 0;
    const int lError =
        posix_spawnp(&lPid, lArgv[0], &lActions, &lAttributes, lArgv.data(), environ);
    posix_spawnattr_destroy(&lAttributes);
    posix_spawn_file_actions_destroy(&lActions);
    // The parent's copy of the write end has to go, or reading would never see the end of the pipe
    // after the child exits.
    close(lPipe[1]);
    if (lError != 0)
    {
        close(lPipe[0]);
        return 0;
    }
    zrReadFd = lPipe[0];
    return lPid;
}

bool cDisplaySession::Start()
{
    int lDisplayFd = -1;
    // The server picks a free display by itself and writes its number to descriptor 3, which Spawn
    // has connected to the pipe.
    mXvfb = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, 3,
                  lDisplayFd);
    if (mXvfb == 0)
        return false;
    std::string lNumber;
    const auto lEnd =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(DISPLAY_START_MS);
    while (lNumber.find('\n') == std::string::npos && std::chrono::steady_clock::now() < lEnd &&
           ReadAvailable(lDisplayFd, lNumber, 100))
    {
    }
    close(lDisplayFd);
    // Only the newline proves that the number is complete; "99" and a newline become ":99" below.
    if (lNumber.find('\n') == std::string::npos)
        return false;
    setenv("DISPLAY", (":" + lNumber.substr(0, lNumber.find('\n'))).c_str(), 1);
    // Windows as users have them, with frames and focus; the tests also run without.
    if (HasTools({"openbox"}) && (Run({"openbox"}) == 0 || !WaitForWindowManager()))
        return false;
    return true;
}

bool cDisplaySession::StartWayland(const std::string& zLogPath)
{
    const char* lpRuntime = std::getenv("XDG_RUNTIME_DIR");
    if (lpRuntime == nullptr)
        return false;
    const std::string lSocket = "quillbox-test-" + std::to_string(getpid());
    if (Run({"weston", "--backend=headless-backend.so", "--socket=" + lSocket, "--idle-time=0",
             "--logger-scopes=proto", "--log=" + zLogPath}) == 0)
        return false;
    // The socket is there once the compositor takes clients.
    const std::string lPath = std::string(lpRuntime) + "/" + lSocket;
    // Counts the sleeps only, so this is about 150 looks at the path.
    for (int lWaited = 0; lWaited < DISPLAY_START_MS; lWaited += TOOL_RETRY_MS)
    {
        if (access(lPath.c_str(), F_OK) == 0)
        {
            setenv("WAYLAND_DISPLAY", lSocket.c_str(), 1);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(TOOL_RETRY_MS));
    }
    return false;
}

// Keeps the read end of the program's standard error with its pid, for WaitForText to read and for
// End or the destructor to close. Returns 0 when the program could not be started.
pid_t cDisplaySession::Run(const std::vector<std::string>& zrArgs)
{
    int lErrors = -1;
    const pid_t lPid = Spawn(zrArgs, STDERR_FILENO, lErrors);
    if (lPid != 0)
        mPrograms.push_back({lPid, lErrors});
    return lPid;
}

// zrSeen grows across calls, and text already in it is found without reading. For a pid not in the
// list nothing is read, and only zrSeen is searched.
bool cDisplaySession::WaitForText(pid_t zPid, const std::string& zText, std::string& zrSeen,
                                  int zBoundMs)
{
    int lFd = -1;
    for (const sProgram& lProgram : mPrograms)
        if (lProgram.mPid == zPid)
            lFd = lProgram.mErrors;
    const auto lEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(zBoundMs);
    while (lFd >= 0 && zrSeen.find(zText) == std::string::npos &&
           std::chrono::steady_clock::now() < lEnd && ReadAvailable(lFd, zrSeen, 100))
    {
    }
    return zrSeen.find(zText) != std::string::npos;
}

std::string cDisplaySession::EndAndReadErrors(pid_t zPid, int zBoundMs)
{
    kill(zPid, SIGTERM);
    // The pipe ends when the program does: nothing is looked for but its end.
    std::string lSeen;
    // A single null character serves as text not expected in the output, so reading goes on to the
    // pipe's end or the bound. An empty string would be found at once.
    WaitForText(zPid, std::string(1, '\0'), lSeen, zBoundMs);
    End(zPid, zBoundMs);
    return lSeen;
}

// An ended child is reaped by this very check, so its exit status is not available to a later
// wait.
bool cDisplaySession::IsRunning(pid_t zPid)
{
    int lStatus = 0;
    return waitpid(zPid, &lStatus, WNOHANG) == 0;
}

bool cDisplaySession::RunTool(const std::vector<std::string>& zrArgs)
{
    std::string lOutput;
    return RunToolFor(zrArgs, lOutput);
}

// The output on a pipe, read until the program ends; the arguments pass no shell.
int cDisplaySession::RunAndRead(const std::vector<std::string>& zrArgs, std::string& zrOutput,
                                int zBoundMs)
{
    int lOutput = -1;
    const pid_t lPid = Spawn(zrArgs, STDOUT_FILENO, lOutput);
    if (lPid == 0)
        return -1;
    const auto lEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(zBoundMs);
    while (std::chrono::steady_clock::now() < lEnd && ReadAvailable(lOutput, zrOutput, 100))
    {
    }
    close(lOutput);
    // The bound applies anew here, so a call can take about twice zBoundMs: once for the output,
    // once for the exit.
    return WaitForExit(lPid, zBoundMs);
}

bool cDisplaySession::RunToolFor(const std::vector<std::string>& zrArgs, std::string& zrOutput)
{
    std::vector<std::string> lArgs{"xdotool"};
    lArgs.insert(lArgs.end(), zrArgs.begin(), zrArgs.end());
    const int lStatus = RunAndRead(lArgs, zrOutput, TOOL_WAIT_MS);
    return lStatus >= 0 && WIFEXITED(lStatus) && WEXITSTATUS(lStatus) == 0;
}

// Returns the raw wait status, to be taken apart with WIFEXITED and WEXITSTATUS: exit code 3 comes
// back as 768. A program killed for overstaying gives -1. Only the process itself is killed, not
// its group.
int cDisplaySession::WaitForExit(pid_t zPid, int zBoundMs)
{
    int lStatus = 0;
    if (!ReapWithin(zPid, zBoundMs, lStatus))
    {
        kill(zPid, SIGKILL);
        waitpid(zPid, &lStatus, 0);
        lStatus = -1;
    }
    return lStatus;
}

int cDisplaySession::End(pid_t zPid, int zBoundMs)
{
    kill(zPid, SIGTERM);
    const int lStatus = WaitForExit(zPid, zBoundMs);
    for (auto lAt = mPrograms.begin(); lAt != mPrograms.end(); ++lAt)
        if (lAt->mPid == zPid)
        {
            close(lAt->mErrors);
            // Taken off the list so that the destructor neither signals this pid again nor closes
            // the descriptor twice. The erase invalidates the iterator, hence the break.
            mPrograms.erase(lAt);
            break;
        }
    return lStatus;
}

// For steps that fail until the program under test is ready: up to 200 tries, with the time the
// tool itself takes not counted.
bool cDisplaySession::RunToolUntilDone(const std::vector<std::string>& zrArgs)
{
    for (int lWaited = 0; lWaited < TOOL_WAIT_MS; lWaited += TOOL_RETRY_MS)
    {
        if (RunTool(zrArgs))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(TOOL_RETRY_MS));
    }
    return false;
}

// The tool prints one window id per line and the first is taken. The result is empty when no
// visible window matched in time.
std::string cDisplaySession::FindWindow(const std::string& zTitlePattern, int zBoundMs)
{
    for (int lWaited = 0; lWaited < zBoundMs; lWaited += TOOL_RETRY_MS)
    {
        std::string lOutput;
        if (RunToolFor({"search", "--onlyvisible", "--name", zTitlePattern}, lOutput) &&
            lOutput.find('\n') != std::string::npos)
            return lOutput.substr(0, lOutput.find('\n'));
        std::this_thread::sleep_for(std::chrono::milliseconds(TOOL_RETRY_MS));
    }
    return "";
}

// True means the X server accepted the request, not that the window has closed; the program may
// still ask the user or refuse.
bool cDisplaySession::AskWindowManagerToClose(const std::string& zWindow)
{
    xcb_connection_t* lpConnection = xcb_connect(nullptr, nullptr);
    bool lSent = false;
    if (xcb_connection_has_error(lpConnection) == 0)
    {
        const char* const lpName = "_NET_CLOSE_WINDOW";
        xcb_intern_atom_reply_t* lpAtom = xcb_intern_atom_reply(
            lpConnection,
            xcb_intern_atom(lpConnection, 0, static_cast<uint16_t>(std::strlen(lpName)), lpName),
            nullptr);
        const xcb_screen_t* lpScreen = xcb_setup_roots_iterator(xcb_get_setup(lpConnection)).data;
        if (lpAtom != nullptr && lpScreen != nullptr)
        {
            xcb_client_message_event_t lMessage{};
            lMessage.response_type = XCB_CLIENT_MESSAGE;
            lMessage.format = 32;
            // The id is decimal text, as FindWindow returns it. std::stoul throws on an empty
            // string, so check that a window was found before calling.
            lMessage.window = static_cast<xcb_window_t>(std::stoul(zWindow));
            lMessage.type = lpAtom->atom;
            lMessage.data.data32[0] = XCB_CURRENT_TIME;
            lMessage.data.data32[1] = CLOSE_BY_USER;
            // Sent to the root window with the substructure masks, which is where a window manager
            // listens for such requests. Waiting for the check also makes sure the event has
            // reached the server before the connection is closed.
            xcb_generic_error_t* lpError = xcb_request_check(
                lpConnection, xcb_send_event_checked(lpConnection, 0, lpScreen->root,
                                                     XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                                                         XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                                     reinterpret_cast<const char*>(&lMessage)));
            lSent = lpError == nullptr;
            free(lpError);
        }
        free(lpAtom);
    }
    xcb_disconnect(lpConnection);
    return lSent;
}
