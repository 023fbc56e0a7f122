// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliArguments.h"
#include "engine/DeviceLink.h"

#include <memory>
#include <string>

class cCliConnection;

// The device one command works on: chosen as the options say, connected through the
// program's connection (its connect and stall bounds), and closed when the command ends.
// Ctrl+C cancels what is awaited through it.
class cCliSession
{
  public:
    explicit cCliSession(const sCliOptions& zrOptions);
    ~cCliSession();
    cCliSession(const cCliSession&) = delete;
    cCliSession& operator=(const cCliSession&) = delete;

    // Chooses the device and connects: "" once connected, else why not.
    std::string Open();
    cDeviceLink& GetLink();
    // The device as the user knows it: the name its welcome gave.
    std::string GetDeviceName() const;
    // The address it was reached at.
    std::string GetDeviceAddress() const;
    // The exit code of a command that found zProblems (items failed or refused) and did
    // something or nothing (zAnythingDone): 130 after Ctrl+C, 2 when the connection was lost
    // before anything was done.
    int GetExitCode(bool zProblems, bool zAnythingDone) const;

  private:
    const sCliOptions& mrOptions;
    std::unique_ptr<cCliConnection> mpConnection;
};

// Ctrl+C: what is awaited is cancelled, and the command ends with CLI_EXIT_INTERRUPTED.
void InterruptCliSession();
bool WasCliInterrupted();
