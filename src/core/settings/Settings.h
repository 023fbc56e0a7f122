// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What the program remembers between runs: the last device and the last transfer folders,
// kept in Settings.xml in the documents folder.
class cSettings
{
  public:
    // The object the program uses: made and loaded on the first call, never destroyed.
    static cSettings& Get();
    // The values the program saved last, for a reader that never saves them (the command
    // line): read on the first call, and no folder is made to find them.
    static const cSettings& GetSaved();

    // An object of its own on the given file, holding the defaults; nothing is read yet.
    explicit cSettings(const std::string& zFilePath);
    cSettings(const cSettings&) = delete;
    cSettings& operator=(const cSettings&) = delete;

    // False when the file cannot be read or holds no element; the values read replace the
    // ones held, the others stay. Only a regular file of bounded size is read.
    bool Load();
    // True when the whole new file is in place; otherwise the old file is left as it was. A
    // file the last Load found but could not read is never replaced. Values are written as
    // valid UTF-8 that XML can hold, and only once the text is known to read back as written.
    bool Save();

    bool mConnectionAuto;
    // The table lists folders before files. Kept in an element of its own, written only when
    // off, so the file stays as readers of the five values above know it.
    bool mFoldersFirst;
    // Where imports go ("" until the user chooses one: the default folder), and whether an
    // import that went cleanly removes the verified recordings from the device. Kept in an
    // element of their own, written only when either differs from its default.
    std::string mLibraryPath;
    bool mRemoveImported;
    std::string mRecentDeviceName, mRecentDeviceIP, mRecentUploadPath, mRecentDownloadPath,
        mFilePath;
    // Why the last Save left the file as it was: its path and the reason ("No space left on
    // device"); empty after a Save that wrote it.
    std::string mSaveFailure;

  private:
    bool mFileUnread;
};
