// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/DeviceLink.h"

#include <functional>
#include <string>

// Empty when the name stands for one entry inside its folder; otherwise why it does not.
std::string CheckEntryName(const std::string& zName);
// Empty when the name may be sent as a new entry of a folder; otherwise why it may not.
// Commands carry names unescaped, and a new name must stay one entry inside its folder.
std::string CheckNewFolderName(const std::string& zName);
// Why nothing was sent: another entry has the name zPath ends in, in some letter case.
std::string GetNameTakenText(const std::string& zPath);
// Why nothing was sent: the folder's listing holds no entry zPath names.
std::string GetNoEntryText(const std::string& zPath);
// The entry of exactly that name (a listing may hold names that differ only in case).
const cClientProtocol::cDeviceFileInfo* FindExactly(const cClientProtocol::cDeviceDirList& zrList,
                                                    const std::string& zName);

// Waits for a command the device does not answer, which the client started with the answer
// zRefusal, until it has gone. REPLY_DONE then (Cancel has no say: a command has gone once
// it is written), REPLY_REFUSED or REPLY_FAILED with the reason in zrError. zEachTurn, when
// given, runs before every turn of the wait.
int WaitForEditCommand(cDeviceLink& zrLink, const std::string& zRefusal, std::string& zrError,
                       const std::function<void()>& zEachTurn = {});

// What became of a new folder or a new name.
enum class eEditOutcome
{
    // Nothing is known yet.
    PENDING,
    // The listing afterwards shows it.
    DONE,
    // Another entry has the name: nothing was sent.
    TAKEN,
    // The client will not send it, or there is nothing to send it for: nothing was sent.
    REFUSED,
    // The connection failed or the wait was given up: it may not have reached the device.
    FAILED,
    // Sent, and the listing afterwards shows the device did not do it.
    NOT_DONE,
    // Sent, but the folder could not be listed afterwards to show what the device did.
    UNCONFIRMED,
    // The user stopped it before anything was sent.
    CANCELLED
};

// One new folder. A caller that holds the folder's listing checks with it, sends and judges
// by the listing it makes afterwards; Run does all of that with listings of its own.
class cNewDeviceFolder
{
  public:
    // zTyped as the user gave it; the device gets it as it keeps names (ASCII, cut).
    cNewDeviceFolder(std::string zFolder, const std::string& zTyped);

    // "" when nothing of the typed name can be kept on the device.
    const std::string& GetName() const { return mName; }
    std::string GetPath() const;
    // False, with the outcome REFUSED or TAKEN, when md must not be sent.
    bool Check(const cClientProtocol::cDeviceDirList& zrBefore);
    // Sends md and waits until it has gone: false (REFUSED or FAILED) when it did not.
    bool Send(cDeviceLink& zrLink);
    // The folder as listed afterwards shows whether the device made it: DONE or NOT_DONE.
    void Judge(const cClientProtocol::cDeviceDirList& zrAfter);
    // Lists the folder, checks, sends, and lists it again to judge.
    void Run(cDeviceLink& zrLink);

    eEditOutcome GetOutcome() const { return mOutcome; }
    // What the outcome says: "Created folder 'Takes'", or why not.
    const std::string& GetText() const { return mText; }

  private:
    std::string mFolder;
    std::string mTyped;
    std::string mName;
    eEditOutcome mOutcome = eEditOutcome::PENDING;
    std::string mText;
};

// A new name for one entry of a folder, checked, sent and judged as a new folder is.
class cDeviceRename
{
  public:
    cDeviceRename(std::string zFolder, std::string zOldName, std::string zTyped);

    // The new name as it is sent, once checked.
    const std::string& GetName() const { return mName; }
    std::string GetPath() const;
    // The name as sent differs from the old one (a rename to the same name sends nothing).
    bool ChangesName() const { return mName != mOldName; }
    // Makes the name as it would be sent: a folder's as a new folder's, a file's as an
    // upload's, so the extension stays whole. False, with the outcome REFUSED or TAKEN, when
    // rename must not be sent; another entry may hold the name only in the old one's case.
    bool Check(const cClientProtocol::cDeviceDirList& zrBefore, bool zIsFolder);
    // Sends rename, when the name changes, and waits until it has gone: false (REFUSED or
    // FAILED) when it did not.
    bool Send(cDeviceLink& zrLink);
    // The folder as listed afterwards shows whether the device did it: DONE or NOT_DONE.
    void Judge(const cClientProtocol::cDeviceDirList& zrAfter);
    // Lists the folder (the entry must be in it), checks, sends, and lists it again to judge.
    void Run(cDeviceLink& zrLink);

    eEditOutcome GetOutcome() const { return mOutcome; }
    // "Renamed 'b.aif' to 'c.aif'" ("" when the name stayed), or why not.
    const std::string& GetText() const { return mText; }

  private:
    std::string mFolder;
    std::string mOldName;
    std::string mTyped;
    std::string mName;
    eEditOutcome mOutcome = eEditOutcome::PENDING;
    std::string mText;
};

// Lists a folder for an edit that must know what it holds: REPLY_DONE, or another answer of
// ListDeviceFolder with the reason in zrError.
int ListForEdit(cDeviceLink& zrLink, const std::string& zFolder,
                cClientProtocol::cDeviceDirList& zrList, std::string& zrError);
// Why an edit that was sent could not be confirmed: zName, and the listing's failure.
std::string MakeUnconfirmedText(const std::string& zName, const std::string& zReason);
