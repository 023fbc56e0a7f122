// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestHome.h"

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
pid_t gOwnerProcess = 0;
// A plain copy: the exit handler runs after the static string is gone.
char gHomeToRemove[4096];

int RemoveEntry(const char* zpPath, const struct stat*, int, struct FTW*)
{
    remove(zpPath);
    return 0;
}

// Only the process that made the home removes it: forked children share its path.
void RemoveTestHome()
{
    if (getpid() == gOwnerProcess && std::getenv("QUILLBOX_KEEP_TEST_TMP") == nullptr)
        nftw(gHomeToRemove, RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::string MakeTestHome()
{
    const char* zpBase = std::getenv("QUILLBOX_TEST_TMP");
    std::string lTemplate = std::string(zpBase ? zpBase : "/tmp") + "/quillbox-test-XXXXXX";
    if (mkdtemp(lTemplate.data()) == nullptr)
        throw std::runtime_error("cannot create the test home folder");
    const std::string lHome = lTemplate;
    for (const char* zpSub : {"/Documents", "/runtime", "/tmp", "/config", "/data", "/cache"})
        mkdir((lHome + zpSub).c_str(), 0700);
    setenv("HOME", lHome.c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (lHome + "/Documents").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (lHome + "/runtime").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (lHome + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (lHome + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (lHome + "/cache").c_str(), 1);
    setenv("TMPDIR", (lHome + "/tmp").c_str(), 1);
    gOwnerProcess = getpid();
    snprintf(gHomeToRemove, sizeof gHomeToRemove, "%s", lHome.c_str());
    std::atexit(RemoveTestHome);
    return lHome;
}

// Set up before any test (and before any cached folder) can be computed.
const std::string& gTestHome = TestHomeFolder();
} // namespace

const std::string& TestHomeFolder()
{
    static const std::string sHome = MakeTestHome();
    return sHome;
}

std::string MakeScratchFolder(const std::string& zHint)
{
    std::string lTemplate = TestHomeFolder() + "/" + zHint + "-XXXXXX";
    if (mkdtemp(lTemplate.data()) == nullptr)
        throw std::runtime_error("cannot create a scratch folder");
    return lTemplate;
}
