// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/AppFolders.h"

#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Checks where the application keeps its documents and temporary files, and that the temporary
// folder is a real one open to its owner alone. Tests that need other environment variables run in
// a child process, because the folders are cached once found and a changed variable would have no
// effect here. The child reports its verdict through its exit code.
bool IsPrivateRealFolder(const std::string& zPath)
{
    // lstat looks at the entry itself, so a symbolic link to a folder fails S_ISDIR. The mask 077
    // covers all group and other permissions: mode 0700 passes, while 0750 leaves 050 and fails.
    struct stat lInfo;
    return lstat(zPath.c_str(), &lInfo) == 0 && S_ISDIR(lInfo.st_mode) &&
           lInfo.st_uid == geteuid() && (lInfo.st_mode & 077) == 0;
}

TEST(AppFolders, DocumentsFolderIsQuillboxInXdgDocumentsAndCached)
{
    const std::string lExpected = TestHomeFolder() + "/Documents/Quillbox";
    EXPECT_EQ(GetAppDocumentsFolder(), lExpected);
    struct stat lInfo;
    EXPECT_EQ(stat(lExpected.c_str(), &lInfo), 0);
    // A different setting after the first call must not move the folder, which shows that the
    // cached path is used.
    setenv("XDG_DOCUMENTS_DIR", "/elsewhere", 1);
    EXPECT_EQ(GetAppDocumentsFolder(), lExpected);
    // The environment is shared by the whole process, so later tests need the test home's folder
    // back.
    setenv("XDG_DOCUMENTS_DIR", (TestHomeFolder() + "/Documents").c_str(), 1);
}

// The folders are cached per process: these run in a freshly started copy of the test binary.
TEST(AppFolders, DocumentsFolderComesFromUserDirsFileAndIsMadeWhenMissing)
{
    // The threadsafe style starts the binary anew for the child, whereas a plain fork would
    // inherit a path already cached by an earlier test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string lHome = MakeScratchFolder("userdirs");
            mkdir((lHome + "/.config").c_str(), 0700);
            FILE* lpFile = fopen((lHome + "/.config/user-dirs.dirs").c_str(), "w");
            fputs("# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
                  lpFile);
            fclose(lpFile);
            setenv("HOME", lHome.c_str(), 1);
            unsetenv("XDG_CONFIG_HOME");
            const bool lOk = GetAppDocumentsFolder() == lHome + "/Dokumente/Quillbox" &&
                             access((lHome + "/Dokumente/Quillbox").c_str(), W_OK) == 0;
            std::exit(lOk ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(AppFolders, TempFolderIsPrivateInsideRuntimeFolder)
{
    const std::string lTemp = GetAppTempFolder();
    EXPECT_EQ(lTemp, TestHomeFolder() + "/runtime/Quillbox");
    EXPECT_TRUE(IsPrivateRealFolder(lTemp));
}

TEST(AppFolders, TempFolderNeverUsesAPlantedLinkInSharedTemp)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A link to a folder open to everyone waits under the usual name. The result must be a private
    // folder whose name continues the usual one with "-", and nothing may appear behind the link.
    // Exit code 2 means the link could not be made, 1 that a check failed.
    EXPECT_EXIT(
        {
            unsetenv("XDG_RUNTIME_DIR");
            const std::string lShared = MakeScratchFolder("sharedtmp");
            const std::string lTrap = MakeScratchFolder("trap");
            chmod(lTrap.c_str(), 0777);
            setenv("TMPDIR", lShared.c_str(), 1);
            const std::string lUsual = lShared + "/quillbox-" + std::to_string(geteuid());
            if (symlink(lTrap.c_str(), lUsual.c_str()) != 0)
                std::exit(2);
            const std::string lTemp = GetAppTempFolder();
            const bool lOk = lTemp.compare(0, lUsual.size() + 1, lUsual + "-") == 0 &&
                             IsPrivateRealFolder(lTemp) &&
                             access((lTrap + "/Quillbox").c_str(), F_OK) != 0;
            std::exit(lOk ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
} // namespace
