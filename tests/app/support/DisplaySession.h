// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A virtual X display of its own (Xvfb on a free display number, with openbox when it is
// installed) and the programs started on it, each in a process group of its own. Everything
// started here is ended when the session goes.
class cDisplaySession
{
  public:
    cDisplaySession() = default;
    ~cDisplaySession();
    cDisplaySession(const cDisplaySession&) = delete;
    cDisplaySession& operator=(const cDisplaySession&) = delete;

    // Moves this test process, and all it starts from now on, to a network of its own with
    // only a loopback interface: no device of another test run is heard or reached. False
    // when the system allows no such namespace.
    static bool UseOwnNetwork();
    // A loopback address of this test process's own, so that suites run side by side never
    // meet on the fixed device port.
    static std::string OwnLoopbackAddress();
    // Every named tool is on the PATH.
    static bool HasTools(const std::vector<std::string>& zrTools);
    // Starts the display and points DISPLAY at it; false when it does not come up.
    bool Start();
    // Starts a headless Wayland compositor (weston) instead, and points WAYLAND_DISPLAY at it;
    // its log, every request of its clients among it, goes to zLogPath. False when it does
    // not come up.
    bool StartWayland(const std::string& zLogPath);
    // Starts a program on the display; its standard error is read through ReadErrors.
    // 0 when it cannot be started.
    pid_t Run(const std::vector<std::string>& zrArgs);
    // Reads what the program zPid wrote to standard error until zText is among it, for at most
    // zBoundMs; everything read so far is in zrSeen.
    bool WaitForText(pid_t zPid, const std::string& zText, std::string& zrSeen, int zBoundMs);
    // SIGTERM to zPid, then all it writes on standard error until it ends, for at most
    // zBoundMs.
    std::string EndAndReadErrors(pid_t zPid, int zBoundMs);
    // The program is still running.
    static bool IsRunning(pid_t zPid);
    // The exit status of zPid, or -1 when it is still there after the bound (it is killed).
    static int WaitForExit(pid_t zPid, int zBoundMs);
    // SIGTERM to a program started by Run: its exit status, as WaitForExit gives it.
    int End(pid_t zPid, int zBoundMs);

    // Runs a program to its end, at most zBoundMs (it is killed then): its exit status, as
    // WaitForExit gives it, and in zrOutput what it wrote on standard output.
    static int RunAndRead(const std::vector<std::string>& zrArgs, std::string& zrOutput,
                          int zBoundMs);
    // xdotool with the arguments; true when it exits with 0.
    static bool RunTool(const std::vector<std::string>& zrArgs);
    // The same, asked again until it succeeds: a window search gives up on a window that
    // goes while it looks.
    static bool RunToolUntilDone(const std::vector<std::string>& zrArgs);
    // Asks the window manager to close the window, as its close button does: false when the
    // request cannot be sent.
    static bool AskWindowManagerToClose(const std::string& zWindow);
    // The first visible window whose title matches the pattern, once it is there; "" when
    // none comes within zBoundMs.
    static std::string FindWindow(const std::string& zTitlePattern, int zBoundMs = 20000);

  private:
    struct sProgram
    {
        pid_t mPid;
        int mErrors;
    };
    static pid_t Spawn(const std::vector<std::string>& zrArgs, int zOutFd, int& zrReadFd);
    static bool RunToolFor(const std::vector<std::string>& zrArgs, std::string& zrOutput);

    pid_t mXvfb = 0;
    std::vector<sProgram> mPrograms;
};
