// The real program, started as a user would, against a device announcing on this machine.
#include "support/DeviceProcess.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// Reads the program's standard error until zText shows up or the bound passes.
bool WaitForText(int zFd, const std::string& zText, std::string& zrSeen, int zBoundMs)
{
    const auto lEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(zBoundMs);
    while (zrSeen.find(zText) == std::string::npos && std::chrono::steady_clock::now() < lEnd)
    {
        pollfd lPoll = {zFd, POLLIN, 0};
        if (poll(&lPoll, 1, 100) <= 0)
            continue;
        char lBuffer[512];
        const ssize_t lRead = read(zFd, lBuffer, sizeof lBuffer);
        if (lRead <= 0)
            break;
        zrSeen.append(lBuffer, static_cast<size_t>(lRead));
    }
    return zrSeen.find(zText) != std::string::npos;
}

TEST(QuillboxProgram, FindsTheDeviceAndSavesItsSettingsWhenToldToQuit)
{
    cDeviceProcess lDevice;
    ASSERT_TRUE(lDevice.Start(MakeScratchFolder("smoke-device"),
                              {"--announce", "loopback", "--announce-interval", "1"}));
    const std::string lHome = MakeScratchFolder("smoke-home");
    const std::string lSettings = lHome + "/Documents/Quillbox/Settings.xml";
    setenv("HOME", lHome.c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (lHome + "/Documents").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    int lPipe[2];
    ASSERT_EQ(pipe(lPipe), 0);
    posix_spawn_file_actions_t lActions;
    posix_spawn_file_actions_init(&lActions);
    posix_spawn_file_actions_adddup2(&lActions, lPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&lActions, lPipe[0]);
    char lProgram[] = QUILLBOX_PROGRAM_PATH;
    char* lArgv[] = {lProgram, nullptr};
    pid_t lPid = 0;
    ASSERT_EQ(posix_spawn(&lPid, lProgram, &lActions, nullptr, lArgv, environ), 0);
    posix_spawn_file_actions_destroy(&lActions);
    close(lPipe[1]);

    std::string lSeen;
    const bool lFound = WaitForText(lPipe[0], "New device host: 127.0.0.1", lSeen, 15000);
    kill(lPid, SIGTERM);
    int lStatus = 0;
    ASSERT_EQ(waitpid(lPid, &lStatus, 0), lPid);
    close(lPipe[0]);

    EXPECT_TRUE(lFound) << lSeen;
    EXPECT_TRUE(WIFEXITED(lStatus) && WEXITSTATUS(lStatus) == 0) << lStatus;
    std::ifstream lFile(lSettings);
    const std::string lText((std::istreambuf_iterator<char>(lFile)), {});
    EXPECT_NE(lText.find("<Settings ConnectionAuto=\"true\""), std::string::npos) << lText;
}
} // namespace
