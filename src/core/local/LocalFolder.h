// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unordered_set>
#include <vector>

// A local folder held open. Everything below it is reached by name relative to the open
// folder, never by a path, so a link swapped in for one of its folders after a check leads
// nowhere else. The operations answer 0, or the errno of the failure.
class cLocalFolder
{
  public:
    // What stands at a name; links are not followed.
    enum eEntry
    {
        ENTRY_NONE,
        ENTRY_FILE,
        ENTRY_FOLDER,
        ENTRY_LINK,
        ENTRY_OTHER,
    };

    cLocalFolder() = default;
    ~cLocalFolder();
    cLocalFolder(cLocalFolder&& zrOther) noexcept;
    cLocalFolder& operator=(cLocalFolder&& zrOther) noexcept;
    cLocalFolder(const cLocalFolder&) = delete;
    cLocalFolder& operator=(const cLocalFolder&) = delete;

    // The folder the user chose; a link to it is followed, as the user chose it so.
    int OpenPath(const std::string& zPath);
    // A hold of its own on the folder zrOther holds.
    int Duplicate(const cLocalFolder& zrOther);
    void Close();
    bool IsOpen() const { return mFolder >= 0; }
    // The path the folder was reached by, for the texts the user reads.
    const std::string& GetPath() const { return mPath; }
    std::string GetPathOf(const std::string& zName) const;

    // The subfolder of that name, made first when zCreate is set and nothing stands there;
    // zpCreated tells whether it was made now. A link in its place is never followed (ELOOP
    // or ENOTDIR).
    int OpenSubfolder(const std::string& zName, bool zCreate, cLocalFolder& zrFolder,
                      bool* zpCreated = nullptr) const;
    eEntry Inspect(const std::string& zName, struct stat* zpInfo = nullptr) const;
    // This very folder still stands under that name in zrParent: it was not moved away, nor
    // swapped for a link or another folder.
    bool StandsIn(const cLocalFolder& zrParent, const std::string& zName) const;
    // The longest name this folder's file system takes, in bytes.
    size_t GetNameMax() const;

    // A new, empty temporary file for zTarget opened for writing, or -1 with errno. Its name
    // ("TARGET.tmp" when that fits) goes to zrTempName; zrNewFileMode is the mode a new file
    // gets here. Until it is placed the file has the mode of an unfinished download.
    int CreateTempFile(const std::string& zTarget, std::string& zrTempName,
                       mode_t& zrNewFileMode) const;
    // The names here now that a temporary file could carry (they end in ".tmp"): one read of
    // the folder, so that a walk need not try every temporary name of each of its files.
    std::unordered_set<std::string> ListTempNames() const;
    // Removes what a download of zTarget that never ended left behind: regular files of this
    // user's that carry one of its temporary names, still have the unfinished mode and are
    // not being written by a download running now (of this program or another window).
    // With zpPresent (what ListTempNames found) only those names are looked at; a download
    // that dies after that listing leaves its file to the next download of the target.
    // Answers the names removed.
    std::vector<std::string>
    RemoveStaleTempFiles(const std::string& zTarget,
                         const std::unordered_set<std::string>* zpPresent = nullptr) const;

    // Moves zFrom over zTo in one step.
    int Replace(const std::string& zFrom, const std::string& zTo) const;
    int RemoveFile(const std::string& zName) const;
    // Only an empty folder goes.
    int RemoveFolder(const std::string& zName) const;
    int SetMode(const std::string& zName, mode_t zMode) const;
    // The modification time, in seconds since 1970 (UTC); the access time becomes now.
    int SetModifiedTime(const std::string& zName, int64_t zSeconds) const;

  private:
    // The name of try zTry ("TARGET.tmp", "TARGET.1.tmp", ...); always at most zNameMax bytes.
    static std::string MakeTempName(const std::string& zTarget, int zTry, size_t zNameMax);
    // A download still writes the file zName: it holds the file's lock.
    bool IsHeldByADownload(const std::string& zName) const;

    int mFolder = -1;
    std::string mPath;
};
