// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DeviceEdits.h"

#include "audio/UploadFile.h"
#include "engine/DeviceFolders.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "protocol/DirListIndex.h"

#include <algorithm>
#include <utility>

namespace
{
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;
using cDeviceDirList = cClientProtocol::cDeviceDirList;

// Creates and renames folders and files on the device, and supplies the checks, waiting and
// listing that deleting uses too. Both edits run the same course: list the folder, Check the new
// name against it, Send the command, list again and Judge by what is there. Each step that ends an
// edit leaves its outcome in mOutcome and a text for the user in mText. The helpers return
// refusals as text, where an empty string means no objection, and pass on REPLY_ codes for the
// rest.
const char* const EDIT_DOT_NAME_TEXT =
    QT_TRANSLATE_NOOP("Engine", "%s - is not a valid folder name");
const char* const EDIT_SLASH_TEXT =
    QT_TRANSLATE_NOOP("Engine", "%s - a folder name cannot hold '/'");
const char* const EDIT_NOTHING_KEPT_TEXT =
    QT_TRANSLATE_NOOP("Engine", "%s - no character of the name can be kept on the device");
const char* const EDIT_EXISTS_TEXT = QT_TRANSLATE_NOOP(
    "Engine", "A file or folder called '%s' already exists.  Please try another name.");
const char* const EDIT_NO_ENTRY_TEXT =
    QT_TRANSLATE_NOOP("Engine", "%s - no such file or folder on the device");
const char* const EDIT_NOT_CONNECTED_TEXT =
    QT_TRANSLATE_NOOP("Engine", "The device is not connected");
const char* const EDIT_LISTING_CANCELLED_TEXT =
    QT_TRANSLATE_NOOP("Engine", "the listing was cancelled");
const char* const EDIT_UNCONFIRMED_FORMAT =
    QT_TRANSLATE_NOOP("Engine", "'%s' could not be confirmed: %s");
const char* const EDIT_CREATED_FORMAT = QT_TRANSLATE_NOOP("Engine", "Created folder '%s'");
const char* const EDIT_NOT_CREATED_FORMAT =
    QT_TRANSLATE_NOOP("Engine", "The device did not create the folder '%s'");
const char* const EDIT_RENAMED_FORMAT = QT_TRANSLATE_NOOP("Engine", "Renamed '%s' to '%s'");
const char* const EDIT_NOT_RENAMED_FORMAT =
    QT_TRANSLATE_NOOP("Engine", "The device did not rename '%s' to '%s'.");

// Another entry already has the name in some letter case; the entry itself may change case.
bool IsNameTakenBesides(const cDeviceDirList& zrList, const std::string& zName,
                        const cDeviceFileInfo& zrEntry)
{
    // Entries are compared by address, so zrEntry must be an element of zrList itself; a copy
    // would count as another entry. Renaming "song" to "Song" finds only the entry itself and is
    // allowed.
    for (const cDeviceFileInfo* lpFound : cDirListIndex(zrList).FindAll(zName))
        if (lpFound != &zrEntry)
            return true;
    return false;
}

// What a listing an edit could not go on without answered instead of REPLY_DONE.
eEditOutcome GetListingOutcome(int zCode)
{
    // Call it only with a code other than REPLY_DONE, which would come out as FAILED.
    if (zCode == REPLY_CANCELLED)
        return eEditOutcome::CANCELLED;
    return zCode == REPLY_REFUSED ? eEditOutcome::REFUSED : eEditOutcome::FAILED;
}

// The command is on its way: what it did is only known from the folder listed afterwards,
// which runs even when the user asked to stop meanwhile.
bool ListAfterEdit(cDeviceLink& zrLink, const std::string& zFolder, const std::string& zName,
                   cDeviceDirList& zrAfter, std::string& zrText)
{
    zrLink.ClearCancel();
    std::string lError;
    if (ListForEdit(zrLink, zFolder, zrAfter, lError) == REPLY_DONE)
        return true;
    // zrText is written only when the listing did not succeed. After a success Judge supplies the
    // text.
    zrText = MakeUnconfirmedText(ShownName(zName), lError);
    return false;
}
} // namespace

// Returns the reason why the name cannot stand for one entry of a folder, or "" if it can. The
// dots are compared with the whole name, so "a..b" passes while ".." does not.
std::string CheckEntryName(const std::string& zName)
{
    if (zName.empty() || zName == "." || zName == "..")
        return TranslateFormat("Engine", EDIT_DOT_NAME_TEXT, zName.c_str());
    if (zName.find('/') != std::string::npos)
        return TranslateFormat("Engine", EDIT_SLASH_TEXT, zName.c_str());
    return "";
}

// Adds the client's own limits to the general rules. It is used for every new name, so renamed
// files go through it as well.
std::string CheckNewFolderName(const std::string& zName)
{
    const std::string lRefusal = CheckEntryName(zName);
    return lRefusal.empty() ? cClientProtocol::GetUnsendableRefusal(zName) : lRefusal;
}

std::string GetNameTakenText(const std::string& zPath)
{
    return TranslateFormat("Engine", EDIT_EXISTS_TEXT, zPath.c_str());
}

std::string GetNoEntryText(const std::string& zPath)
{
    return TranslateNamed("Engine", EDIT_NO_ENTRY_TEXT, zPath);
}

// Compares the exact spelling, letter case included, which lets a rename from "song" to "Song" be
// told apart afterwards. The pointer leads into zrList.mFile and is valid only as long as that
// list lives unchanged; nullptr means not listed.
const cDeviceFileInfo* FindExactly(const cDeviceDirList& zrList, const std::string& zName)
{
    const auto lFound =
        std::find_if(zrList.mFile.begin(), zrList.mFile.end(),
                     [&zName](const cDeviceFileInfo& zrEntry) { return zrEntry.mName == zName; });
    return lFound != zrList.mFile.end() ? &*lFound : nullptr;
}

// zRefusal is what the client returned when the command was given, so the command is already under
// way when this starts. It blocks until there is a reply. REPLY_DONE says that the wait is over,
// not that the device did what was asked.
int WaitForEditCommand(cDeviceLink& zrLink, const std::string& zRefusal, std::string& zrError,
                       const std::function<void()>& zEachTurn)
{
    zrError = zRefusal;
    if (!zRefusal.empty())
        return REPLY_REFUSED;
    int lReply = REPLY_WAITING;
    do
    {
        // The callback is optional, and calling an empty std::function would throw. It runs before
        // each check, so progress is shown at least once.
        if (zEachTurn)
            zEachTurn();
        lReply = zrLink.CheckForReply();
    } while (lReply == REPLY_WAITING);
    // Every reply but a failure counts as done, a cancel included, since the command cannot be
    // taken back. The caller learns the result from a listing.
    if (lReply != REPLY_FAILED)
        return REPLY_DONE;
    zrError = zrLink.GetTransferFailure();
    return REPLY_FAILED;
}

// Lists a folder and turns each way it can go wrong into a text. zrError is cleared first and
// stays empty after REPLY_DONE; cDeviceDelete::Walk relies on that to recognise a good listing.
int ListForEdit(cDeviceLink& zrLink, const std::string& zFolder, cDeviceDirList& zrList,
                std::string& zrError)
{
    zrError.clear();
    // Tested before anything is asked of the device, so a missing connection gets a text of its
    // own instead of the link's last transfer failure.
    if (!zrLink.IsConnected())
    {
        zrError = TranslateText("Engine", EDIT_NOT_CONNECTED_TEXT);
        return REPLY_FAILED;
    }
    std::string lRefusal;
    const int lCode = ListDeviceFolder(zrLink, zFolder, zrList, lRefusal);
    if (lCode == REPLY_REFUSED)
        zrError = lRefusal;
    else if (lCode == REPLY_FAILED)
        zrError = zrLink.GetTransferFailure();
    else if (lCode == REPLY_CANCELLED)
        zrError = TranslateText("Engine", EDIT_LISTING_CANCELLED_TEXT);
    return lCode;
}

std::string MakeUnconfirmedText(const std::string& zName, const std::string& zReason)
{
    return TranslateNamed("Engine", EDIT_UNCONFIRMED_FORMAT, zName, zReason);
}

// Both names are kept: mName is the form made for the device and goes into the path, while mTyped
// is needed for the message when nothing of it could be kept.
cNewDeviceFolder::cNewDeviceFolder(std::string zFolder, const std::string& zTyped)
    : mFolder(std::move(zFolder)), mTyped(zTyped), mName(MakeDeviceBaseName(zTyped))
{
}

std::string cNewDeviceFolder::GetPath() const
{
    return AppendPathComponent(mFolder, mName);
}

// Returns true if the folder may be created. zrBefore must be a listing of mFolder, as the name is
// looked up in it.
bool cNewDeviceFolder::Check(const cDeviceDirList& zrBefore)
{
    // An empty mName gets a separate text with the typed name, because CheckNewFolderName could
    // only show the empty one.
    mText = mName.empty() ? TranslateNamed("Engine", EDIT_NOTHING_KEPT_TEXT, mTyped)
                          : CheckNewFolderName(mName);
    if (!mText.empty())
        mOutcome = eEditOutcome::REFUSED;
    else if (cDirListIndex(zrBefore).Find(mName) != nullptr)
    {
        mOutcome = eEditOutcome::TAKEN;
        mText = GetNameTakenText(GetPath());
    }
    return mText.empty();
}

// True means that the command was waited for; mOutcome is not set then and Judge must follow.
// WaitForEditCommand puts the refusal or failure into mText.
bool cNewDeviceFolder::Send(cDeviceLink& zrLink)
{
    const int lCode =
        WaitForEditCommand(zrLink, zrLink.GetClient().MakeDirectory(GetPath()), mText);
    if (lCode == REPLY_DONE)
        return true;
    mOutcome = lCode == REPLY_REFUSED ? eEditOutcome::REFUSED : eEditOutcome::FAILED;
    return false;
}

// Presence alone counts as success. That holds only because Check has found the name free before;
// without it a folder that was there already would be reported as created.
void cNewDeviceFolder::Judge(const cDeviceDirList& zrAfter)
{
    const bool lMade = FindExactly(zrAfter, mName) != nullptr;
    mOutcome = lMade ? eEditOutcome::DONE : eEditOutcome::NOT_DONE;
    mText = TranslateFormat("Engine", lMade ? EDIT_CREATED_FORMAT : EDIT_NOT_CREATED_FORMAT,
                            ShownName(mName).c_str());
}

void cNewDeviceFolder::Run(cDeviceLink& zrLink)
{
    cDeviceDirList lBefore;
    const int lCode = ListForEdit(zrLink, mFolder, lBefore, mText);
    if (lCode != REPLY_DONE)
    {
        mOutcome = GetListingOutcome(lCode);
        return;
    }
    // Whichever step returns false has set mOutcome and mText already. The order matters: nothing
    // may be sent before Check has passed.
    if (!Check(lBefore) || !Send(zrLink))
        return;
    cDeviceDirList lAfter;
    if (ListAfterEdit(zrLink, mFolder, mName, lAfter, mText))
        Judge(lAfter);
    else
        mOutcome = eEditOutcome::UNCONFIRMED;
}

// mName is not made here, because its form depends on whether the entry is a folder, which only
// Check is told. GetPath, Send and Judge therefore need Check first.
cDeviceRename::cDeviceRename(std::string zFolder, std::string zOldName, std::string zTyped)
    : mFolder(std::move(zFolder)), mOldName(std::move(zOldName)), mTyped(std::move(zTyped))
{
}

std::string cDeviceRename::GetPath() const
{
    return AppendPathComponent(mFolder, mName);
}

// Makes mName from what was typed and decides whether it may be used. zrBefore should be the
// current listing of mFolder.
bool cDeviceRename::Check(const cDeviceDirList& zrBefore, bool zIsFolder)
{
    // Every typed character leaves at least one; a name holding "/" is refused as typed,
    // never taken apart as a path.
    const bool lHasExtension = !zIsFolder && mTyped.find('/') == std::string::npos &&
                               GetFileNameNoExtension(mTyped) != mTyped;
    // For a file typed as "kick.wav", the name "kick" and its extension are converted separately,
    // so the extension stays one. A folder typed as "v1.2" is converted as a single name, since a
    // dot there starts no extension.
    mName = lHasExtension
                ? MakeDeviceFileName(GetFileNameNoExtension(mTyped), GetFileExtension(mTyped))
                : MakeDeviceBaseName(mTyped);
    mText = mName.empty() ? TranslateNamed("Engine", EDIT_NOTHING_KEPT_TEXT, mTyped)
                          : CheckNewFolderName(mName);
    if (!mText.empty())
    {
        mOutcome = eEditOutcome::REFUSED;
        return false;
    }
    // The entry itself is looked up so that it can be left out of the search for the new name. If
    // the old name is not listed, this test is skipped; Run has refused that case before.
    const cDeviceFileInfo* lpEntry = FindExactly(zrBefore, mOldName);
    if (ChangesName() && lpEntry != nullptr && IsNameTakenBesides(zrBefore, mName, *lpEntry))
    {
        mOutcome = eEditOutcome::TAKEN;
        mText = GetNameTakenText(GetPath());
        return false;
    }
    return true;
}

bool cDeviceRename::Send(cDeviceLink& zrLink)
{
    // With the name unchanged nothing is sent, yet true is returned, so Run still lists the folder
    // and judges.
    if (!ChangesName())
        return true;
    const int lCode = WaitForEditCommand(
        zrLink, zrLink.GetClient().Rename(AppendPathComponent(mFolder, mOldName), GetPath()),
        mText);
    if (lCode == REPLY_DONE)
        return true;
    mOutcome = lCode == REPLY_REFUSED ? eEditOutcome::REFUSED : eEditOutcome::FAILED;
    return false;
}

// Looks for the new name only, in its exact spelling; the old one is not searched for. As in
// cNewDeviceFolder, this relies on Check having ruled out another entry of that name.
void cDeviceRename::Judge(const cDeviceDirList& zrAfter)
{
    const std::string lOld = ShownName(mOldName);
    const std::string lNew = ShownName(mName);
    if (FindExactly(zrAfter, mName) == nullptr)
    {
        mOutcome = eEditOutcome::NOT_DONE;
        mText = TranslateFormat("Engine", EDIT_NOT_RENAMED_FORMAT, lOld.c_str(), lNew.c_str());
        return;
    }
    mOutcome = eEditOutcome::DONE;
    // An unchanged name ends as DONE with an empty text, since there is nothing to report.
    mText = ChangesName()
                ? TranslateFormat("Engine", EDIT_RENAMED_FORMAT, lOld.c_str(), lNew.c_str())
                : std::string();
}

void cDeviceRename::Run(cDeviceLink& zrLink)
{
    cDeviceDirList lBefore;
    const int lCode = ListForEdit(zrLink, mFolder, lBefore, mText);
    if (lCode != REPLY_DONE)
    {
        mOutcome = GetListingOutcome(lCode);
        return;
    }
    // The entry is needed twice: to refuse a name the device no longer lists, and to tell Check
    // whether it is a folder. It points into lBefore, which lives until the end of Run.
    const cDeviceFileInfo* lpEntry = FindExactly(lBefore, mOldName);
    if (lpEntry == nullptr)
    {
        mOutcome = eEditOutcome::REFUSED;
        mText = GetNoEntryText(AppendPathComponent(mFolder, mOldName));
        return;
    }
    if (!Check(lBefore, lpEntry->mIsDir) || !Send(zrLink))
        return;
    cDeviceDirList lAfter;
    // The command has gone by now, so a listing that does not succeed makes the result UNCONFIRMED
    // and not FAILED: the rename may have happened.
    if (ListAfterEdit(zrLink, mFolder, mName, lAfter, mText))
        Judge(lAfter);
    else
        mOutcome = eEditOutcome::UNCONFIRMED;
}
