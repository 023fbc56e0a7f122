// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

// Runs the substitute device (quillbox-device) as a child process for one test.
// Start serves zRoot on a free port of 127.0.0.1 with announcements off, unless the
// extra arguments choose --port or --announce themselves; the device is stopped by
// Stop or by the destructor at the latest.
class cDeviceProcess
{
  public:
    cDeviceProcess();
    ~cDeviceProcess();
    cDeviceProcess(const cDeviceProcess&) = delete;
    cDeviceProcess& operator=(const cDeviceProcess&) = delete;

    // The device's log (one line for every command it received) goes to zPath from the next
    // Start on, in place of the test's standard error.
    void SetLogFile(const std::string& zPath) { mLogPath = zPath; }
    // True once the device reports the address it listens on (within 10 s).
    bool Start(const std::string& zRoot, const std::vector<std::string>& zExtraArgs = {});
    // SIGTERM, then SIGKILL when it does not end in time; always reaps the child.
    void Stop();
    // Freezes the device (SIGSTOP) as a hung one would: no byte comes or goes, yet the system
    // still accepts connections on its port. Resume (or Stop) lets it run again.
    void Pause();
    void Resume();
    uint16_t GetPort() const;
    const std::string& GetAddress() const;

  private:
    pid_t mPid;
    uint16_t mPort;
    std::string mAddress;
    std::string mLogPath;
};
