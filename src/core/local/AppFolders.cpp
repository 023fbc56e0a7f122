// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/AppFolders.h"

#include "local/LocalFiles.h"
#include "local/LocalPaths.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Finds the program's documents, scratch and data folders from the environment, with fallbacks
// where it gives nothing usable, and creates them. Each of the three getters works its path out on
// the first call and afterwards answers from its own sCachedFolder, so a later change of the
// environment has no effect. FindAppDocumentsFolder bypasses the cache and creates nothing.
const char* const APP_FOLDER_NAME = "Quillbox";
// Beside the other programs' folders in the data folder, in their manner.
const char* const APP_DATA_FOLDER_NAME = "quillbox";

// The flag is kept apart from the path because an empty path can be a cached answer too:
// GetAppDataFolder stores "" when its folder could not be made, and does not try again.
struct sCachedFolder
{
    bool mComputed = false;
    std::string mPath;
};

sCachedFolder gDocumentsFolder;
sCachedFolder gTempFolder;
sCachedFolder gDataFolder;

// The value of XDG_DOCUMENTS_DIR in user-dirs.dirs: "$HOME/..." or an absolute path.
std::string ReadUserDirsDocuments(const std::string& zHome)
{
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules ask.
    const char* zpConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string lConfig =
        (zpConfig != nullptr && zpConfig[0] == '/') ? zpConfig : zHome + "/.config";
    std::ifstream lFile(lConfig + "/user-dirs.dirs");
    const std::string lKey = "XDG_DOCUMENTS_DIR=\"";
    std::string lLine;
    while (std::getline(lFile, lLine))
    {
        // An empty line already differs from the key, so back() is not reached for it.
        if (lLine.compare(0, lKey.size(), lKey) != 0 || lLine.back() != '"')
            continue;
        // Takes what stands between the quotes. With the home "/home/user", the line
        // XDG_DOCUMENTS_DIR="$HOME/Papers" gives "$HOME/Papers" here and "/home/user/Papers" after
        // the next step.
        std::string lValue = lLine.substr(lKey.size(), lLine.size() - lKey.size() - 1);
        if (lValue.compare(0, 5, "$HOME") == 0)
            lValue = zHome + lValue.substr(5);
        // A value that is not absolute does not end the search; a later line may still give a
        // usable one.
        if (!lValue.empty() && lValue[0] == '/')
            return lValue;
    }
    return "";
}

std::string FindDocumentsFolder()
{
    const std::string lHome = GetHomeFolder();
    std::string lFolder = ReadUserDirsDocuments(lHome);
    if (lFolder.empty())
    {
        const char* zpDocuments = std::getenv("XDG_DOCUMENTS_DIR");
        lFolder =
            (zpDocuments != nullptr && zpDocuments[0] == '/') ? zpDocuments : lHome + "/Documents";
    }
    return lFolder;
}

std::string FindDataHome()
{
    const char* zpData = std::getenv("XDG_DATA_HOME");
    if (zpData != nullptr && zpData[0] == '/')
        return zpData;
    return GetHomeFolder() + "/.local/share";
}

// Each missing folder of an absolute path, from the top down.
void CreateLocalFolders(const std::string& zPath)
{
    // The search starts at 1 to step over the root slash. "/a/b/c" creates "/a" and "/a/b" in the
    // loop, then "/a/b/c" after it.
    for (size_t lEnd = zPath.find('/', 1); lEnd != std::string::npos;
         lEnd = zPath.find('/', lEnd + 1))
        CreateLocalFolder(zPath.substr(0, lEnd));
    CreateLocalFolder(zPath);
}

bool MakePrivateFolder(const std::string& zPath)
{
    // A folder left by an earlier run is fine, but mode 0700 applies only to one made now, so
    // IsPrivateFolder has the last word on either.
    if (mkdir(zPath.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return IsPrivateFolder(zPath);
}

// Per-user scratch space that no other user can plant files or links in.
std::string FindPrivateTempBase()
{
    const char* zpRuntime = std::getenv("XDG_RUNTIME_DIR");
    if (zpRuntime != nullptr && zpRuntime[0] == '/' && IsPrivateFolder(zpRuntime))
        return zpRuntime;
    const char* zpTemp = std::getenv("TMPDIR");
    const std::string lSystemTemp = (zpTemp != nullptr && zpTemp[0] == '/') ? zpTemp : "/tmp";
    // The effective user id keeps users who share one temporary folder apart, for instance
    // "/tmp/quillbox-1000".
    const std::string lNamed = lSystemTemp + "/quillbox-" + std::to_string(geteuid());
    if (MakePrivateFolder(lNamed))
        return lNamed;
    // Someone else holds the usual name: take a fresh unique folder instead.
    std::string lTemplate = lNamed + "-XXXXXX";
    // mkdtemp replaces the six X in place and creates the folder with mode 0700, so lTemplate
    // holds the real path afterwards.
    if (mkdtemp(lTemplate.data()) != nullptr)
        return lTemplate;
    return lNamed;
}

const std::string& Compute(sCachedFolder& zrCache, std::string zBase, bool zPrivate)
{
    zBase = JoinLocalPath(zBase, APP_FOLDER_NAME);
    if (zPrivate)
        MakePrivateFolder(zBase);
    else
        CreateLocalFolder(zBase);
    zrCache.mPath = zBase;
    zrCache.mComputed = true;
    return zrCache.mPath;
}
} // namespace

std::string GetAppDocumentsFolder()
{
    if (gDocumentsFolder.mComputed)
        return gDocumentsFolder.mPath;
    // A new account may have no documents folder yet; without it nothing could be saved.
    const std::string lDocuments = FindDocumentsFolder();
    // Made first because the app's own folder is created inside it by Compute.
    CreateLocalFolder(lDocuments);
    return Compute(gDocumentsFolder, lDocuments, false);
}

std::string FindAppDocumentsFolder()
{
    return JoinLocalPath(FindDocumentsFolder(), APP_FOLDER_NAME);
}

std::string GetAppTempFolder()
{
    if (gTempFolder.mComputed)
        return gTempFolder.mPath;
    return Compute(gTempFolder, FindPrivateTempBase(), true);
}

std::string GetHomeFolder()
{
    const char* zpHome = std::getenv("HOME");
    if (zpHome != nullptr && zpHome[0] != '\0')
        return zpHome;
    const passwd* lpUser = getpwuid(getuid());
    return (lpUser != nullptr && lpUser->pw_dir != nullptr) ? lpUser->pw_dir : "/";
}

std::string GetAppDataFolder()
{
    if (gDataFolder.mComputed)
        return gDataFolder.mPath;
    const std::string lBase = FindDataHome();
    CreateLocalFolders(lBase);
    const std::string lFolder = JoinLocalPath(lBase, APP_DATA_FOLDER_NAME);
    // Either outcome is cached, so callers have to expect "" for the rest of the process once this
    // has failed.
    gDataFolder.mPath = MakePrivateFolder(lFolder) ? lFolder : "";
    gDataFolder.mComputed = true;
    return gDataFolder.mPath;
}
