// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DeviceDelete.h"

#include "engine/DeviceEdits.h"
#include "engine/DeviceFolders.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"

#include <algorithm>
#include <utility>

namespace
{
using cDeviceDirList = cClientProtocol::cDeviceDirList;

// Deletes entries on the device and finds out what really went by reading a later folder listing,
// not the answer to the command. Two ways lead through it: Send and Judge for a caller with its
// own listing, and Run, which checks the folders, walks each tree, sends the dels and lists again.
// The steps share mItems, where Walk appends what it finds and outcomes are stored by index. An
// item that is sent moves from NOT_REACHED to SENT, and a listing then settles it. mFailure and
// mCancelled record why a run stopped early, and the text methods at the end only read these
// results.
const char* const DELETE_STEP_FORMAT = QT_TRANSLATE_NOOP("Engine", "File %d of %d");
const char* const DELETE_DELETED_ONE_FORMAT = QT_TRANSLATE_NOOP("Engine", "Deleted '%s'");
const char* const DELETE_NOT_DELETED_FORMAT =
    QT_TRANSLATE_NOOP("Engine", "'%s' was not deleted: the device still lists it");
const char* const DELETE_DELETED_ALL_FORMAT = QT_TRANSLATE_NOOP("Engine", "Deleted %d items");
const char* const DELETE_DELETED_SOME_FORMAT =
    QT_TRANSLATE_NOOP("Engine", "Deleted %d of %d items; the device still lists the others");
const char* const DELETE_NOT_DELETED_BECAUSE_FORMAT =
    QT_TRANSLATE_NOOP("Engine", "'%s' was not deleted: %s");
// This reason and the next are fragments that MakeNotDeletedText puts after the colon, so they do
// not name the item themselves.
const char* const DELETE_NOT_EMPTY_TEXT = QT_TRANSLATE_NOOP("Engine", "it still holds entries");
const char* const DELETE_NOT_REACHED_TEXT =
    QT_TRANSLATE_NOOP("Engine", "the run had ended before it");
const char* const DELETE_NOT_LISTED_YET_TEXT =
    QT_TRANSLATE_NOOP("Engine", "its folder was not listed afterwards");
const char* const DELETE_IS_FOLDER_TEXT =
    QT_TRANSLATE_NOOP("Engine", "%s - is a folder; it is deleted only with all it holds");

// zpReason must be one of the untranslated constants: it is translated here on its own before it
// goes into the translated frame.
std::string MakeNotDeletedText(const std::string& zPath, const char* zpReason)
{
    return TranslateNamed("Engine", DELETE_NOT_DELETED_BECAUSE_FORMAT, zPath,
                          TranslateText("Engine", zpReason));
}
} // namespace

cDeviceDelete::cDeviceDelete(const std::string& zFolder, const std::vector<std::string>& zrNames)
{
    for (const std::string& lName : zrNames)
        mItems.push_back({zFolder, lName, false, eOutcome::NOT_REACHED, ""});
}

// Each path is split into folder and name because Judge matches on the two separately: the folder
// against the listing's mDir, the name against its entries. GetPath joins them again for the
// command.
cDeviceDelete::cDeviceDelete(const std::vector<std::string>& zrPaths)
{
    for (const std::string& lPath : zrPaths)
        mItems.push_back({GetParentFolder(lPath), GetLastPathComponent(lPath), false,
                          eOutcome::NOT_REACHED, ""});
}

std::string cDeviceDelete::GetPath(const sItem& zrItem) const
{
    return AppendPathComponent(zrItem.mFolder, zrItem.mName);
}

// Sends one del and stores SENT, REFUSED or FAILED in the item. SENT only says that the command
// was waited for; Judge has to settle it. zStep counts from 0 and is used for the progress display
// alone.
bool cDeviceDelete::SendItem(cDeviceLink& zrLink, cBatchProgress& zrProgress, size_t zItem,
                             size_t zStep, size_t zSteps)
{
    cClientProtocol& lrClient = zrLink.GetClient();
    const std::string lPath = GetPath(mItems[zItem]);
    // A name that is no entry of its folder ("..", "a/b") would delete another one.
    const std::string lRefusal = CheckEntryName(mItems[zItem].mName);
    std::string lError;
    // Delete is called only when the name passed the check. Its own answer is a refusal text too,
    // so both kinds reach WaitForEditCommand the same way, and an empty text means there is a
    // command to wait for.
    const int lCode = WaitForEditCommand(
        zrLink, lRefusal.empty() ? lrClient.Delete(lPath) : lRefusal, lError,
        [&]
        {
            // The steps already finished count as whole ones: with zStep 1, zSteps 4 and a client
            // progress of 0.5 the bar stands at 1.5 / 4 = 0.375, under the text "File 2 of 4".
            const float lFraction =
                (lrClient.GetProgress() + static_cast<float>(zStep)) / static_cast<float>(zSteps);
            zrProgress.ShowStep(TranslateFormat("Engine", DELETE_STEP_FORMAT,
                                                static_cast<int>(zStep + 1),
                                                static_cast<int>(zSteps)),
                                lFraction);
        });
    sItem& lrItem = mItems[zItem];
    lrItem.mReason = lCode == REPLY_DONE ? std::string() : lError;
    if (lCode == REPLY_DONE)
        lrItem.mOutcome = eOutcome::SENT;
    else if (lCode == REPLY_REFUSED)
        lrItem.mOutcome = eOutcome::REFUSED;
    else
    {
        // A failure is stored twice: in the item for its own line, and in mFailure as the reason
        // the whole run ended.
        lrItem.mOutcome = eOutcome::FAILED;
        mFailure = lError;
    }
    // A refusal also returns true, because it concerns this entry only and the next one can still
    // be sent.
    return lCode != REPLY_FAILED;
}

void cDeviceDelete::Send(cDeviceLink& zrLink, cBatchProgress& zrProgress)
{
    // The index serves as item and as step, so a refused entry uses up its number. After a failure
    // the remaining items stay NOT_REACHED.
    for (size_t lIndex = 0; lIndex < mItems.size(); ++lIndex)
        if (!SendItem(zrLink, zrProgress, lIndex, lIndex, mItems.size()))
            return;
}

void cDeviceDelete::Judge(const cDeviceDirList& zrAfter)
{
    // Only SENT items are touched, so refused or already judged ones keep their outcome. The
    // folder must match mDir character for character; items of other folders wait for their own
    // listing.
    for (sItem& lrItem : mItems)
        if (lrItem.mOutcome == eOutcome::SENT && lrItem.mFolder == zrAfter.mDir)
            lrItem.mOutcome = FindExactly(zrAfter, lrItem.mName) != nullptr ? eOutcome::STILL_LISTED
                                                                            : eOutcome::DELETED;
}

bool cDeviceDelete::GoesOn(const cDeviceLink& zrLink)
{
    // mCancelled is never reset here, so a request seen once keeps ending the run even after the
    // link's own flag has been cleared.
    if (zrLink.IsCancelled())
        mCancelled = true;
    return !mCancelled;
}

// One listing judges every SENT item of the folder, including files sent from it earlier in the
// run. The code is handed back so that the caller decides whether the run goes on.
int cDeviceDelete::ListAndJudge(cDeviceLink& zrLink, const std::string& zFolder,
                                cDeviceDirList& zrAfter, std::string& zrError)
{
    const int lCode = ListForEdit(zrLink, zFolder, zrAfter, zrError);
    if (lCode == REPLY_DONE)
        Judge(zrAfter);
    // A cancelled listing is made again once the run is over.
    else if (lCode != REPLY_CANCELLED)
        for (sItem& lrItem : mItems)
            if (lrItem.mOutcome == eOutcome::SENT && lrItem.mFolder == zFolder)
            {
                lrItem.mOutcome = eOutcome::UNCONFIRMED;
                lrItem.mReason = zrError;
            }
    if (lCode == REPLY_CANCELLED)
        mCancelled = true;
    // The first failure is kept: after a lost connection the listings of JudgeSent can fail as
    // well, and their text would hide what ended the run.
    if (lCode == REPLY_FAILED && mFailure.empty())
        mFailure = zrError;
    return lCode;
}

void cDeviceDelete::JudgeSent(cDeviceLink& zrLink)
{
    // What was sent is judged even when the user asked to stop.
    if (zrLink.IsCancelled())
    {
        mCancelled = true;
        // The old request is cleared after it has been noted in mCancelled, so that it does not
        // cut short the listings below.
        zrLink.ClearCancel();
    }
    for (;;)
    {
        const auto lSent =
            std::find_if(mItems.begin(), mItems.end(),
                         [](const sItem& zrItem) { return zrItem.mOutcome == eOutcome::SENT; });
        if (lSent == mItems.end())
            return;
        // One listing per folder is enough: with three items sent from the same folder, the first
        // one found leads to a listing that judges all three.
        const std::string lFolder = lSent->mFolder;
        cDeviceDirList lAfter;
        std::string lError;
        // ListAndJudge leaves the items SENT after a cancelled listing. They are settled here as
        // UNCONFIRMED, otherwise the search above would find the same folder again.
        if (ListAndJudge(zrLink, lFolder, lAfter, lError) == REPLY_CANCELLED)
            for (sItem& lrItem : mItems)
                if (lrItem.mOutcome == eOutcome::SENT && lrItem.mFolder == lFolder)
                {
                    lrItem.mOutcome = eOutcome::UNCONFIRMED;
                    lrItem.mReason = lError;
                }
    }
}

bool cDeviceDelete::CheckListed(cDeviceLink& zrLink, bool zFolders)
{
    // Each folder is collected once, in the order of its first item, so many items from one folder
    // cost a single listing.
    std::vector<std::string> lFolders;
    for (const sItem& lrItem : mItems)
        if (std::find(lFolders.begin(), lFolders.end(), lrItem.mFolder) == lFolders.end())
            lFolders.push_back(lrItem.mFolder);
    for (const std::string& lFolder : lFolders)
    {
        if (!GoesOn(zrLink))
            return false;
        cDeviceDirList lList;
        std::string lError;
        const int lCode = ListForEdit(zrLink, lFolder, lList, lError);
        if (lCode == REPLY_CANCELLED)
            mCancelled = true;
        if (lCode == REPLY_FAILED)
            mFailure = lError;
        // Without a connection or after a cancel there is no point in asking for further folders.
        // Items not yet checked stay NOT_REACHED, and Run and Plan send or walk nothing.
        if (lCode == REPLY_CANCELLED || lCode == REPLY_FAILED)
            return false;
        for (sItem& lrItem : mItems)
        {
            if (lrItem.mFolder != lFolder)
                continue;
            const cClientProtocol::cDeviceFileInfo* lpEntry = FindExactly(lList, lrItem.mName);
            // This case comes first because a refused listing shows nothing about the entries:
            // each item of the folder takes the refusal, not the "no such file" text. The other
            // folders are still checked.
            if (lCode == REPLY_REFUSED)
                lrItem.mReason = lError;
            else if (lpEntry == nullptr)
                lrItem.mReason = GetNoEntryText(GetPath(lrItem));
            else if (lpEntry->mIsDir && !zFolders)
                lrItem.mReason = TranslateNamed("Engine", DELETE_IS_FOLDER_TEXT, GetPath(lrItem));
            else
                lrItem.mIsDir = lpEntry->mIsDir;
            // A non-empty mReason is the sign of a refusal here; the constructors leave it empty.
            // Items that pass stay NOT_REACHED, which is what Run looks for.
            if (!lrItem.mReason.empty())
                lrItem.mOutcome = eOutcome::REFUSED;
        }
    }
    return true;
}

// Lists one folder, appends its entries to mItems and descends into its subfolders. False ends the
// whole run, on cancel or a failed connection. True can also mean that this folder was refused,
// which shows in mListed staying false.
bool cDeviceDelete::Walk(cDeviceLink& zrLink, cBatchProgress& zrProgress, sTreeFolder& zrFolder,
                         int zDepth)
{
    if (!GoesOn(zrLink))
        return false;
    const std::string lPath = GetPath(mItems[zrFolder.mItem]);
    zrProgress.ShowStep(ShownName(lPath), 0.0f);
    cDeviceDirList lList;
    std::string lError;
    const int lCode = ListForEdit(zrLink, lPath, lList, lError);
    if (lCode == REPLY_CANCELLED)
        mCancelled = true;
    if (lCode == REPLY_FAILED)
    {
        mFailure = lError;
        mItems[zrFolder.mItem].mOutcome = eOutcome::FAILED;
        mItems[zrFolder.mItem].mReason = lError;
    }
    if (lCode == REPLY_CANCELLED || lCode == REPLY_FAILED)
        return false;
    // mItems holds everything given and walked so far, so the limit applies to the run and not to
    // one folder. It is tested before anything is appended, so a folder over the limit adds no
    // items.
    if (lCode == REPLY_DONE && mItems.size() + lList.mFile.size() > DEVICE_WALK_MAX_ENTRIES)
        lError = GetTooManyText(lPath);
    // ListForEdit leaves lError empty after REPLY_DONE, so a text here comes from a refused
    // listing or from the limit above. Returning true lets the walk go on with the folder's
    // siblings.
    if (!lError.empty())
    {
        mItems[zrFolder.mItem].mOutcome = eOutcome::REFUSED;
        mItems[zrFolder.mItem].mReason = lError;
        return true;
    }
    zrFolder.mListed = true;
    zrFolder.mWhole = !lList.mIncomplete;
    for (const cClientProtocol::cDeviceFileInfo& lrEntry : lList.mFile)
    {
        // Items are remembered by index because push_back may move the vector's contents, and the
        // recursion below appends more. A reference into mItems would not survive that.
        const size_t lItem = mItems.size();
        mItems.push_back({lPath, lrEntry.mName, lrEntry.mIsDir, eOutcome::NOT_REACHED, ""});
        if (!lrEntry.mIsDir)
        {
            zrFolder.mFiles.push_back(lItem);
            continue;
        }
        zrFolder.mFolders.emplace_back();
        sTreeFolder& lrSub = zrFolder.mFolders.back();
        lrSub.mItem = lItem;
        const std::string lRefusal = CheckEntryName(lrEntry.mName);
        // The folder given by the user has depth 0 and its direct subfolders depth 1. A subfolder
        // refused here is never listed, so IsWalkedWhole fails for every folder above it.
        if (!lRefusal.empty() || zDepth + 1 > DEVICE_WALK_MAX_DEPTH)
        {
            mItems[lItem].mOutcome = eOutcome::REFUSED;
            mItems[lItem].mReason =
                lRefusal.empty() ? GetTooDeepText(GetPath(mItems[lItem])) : lRefusal;
        }
        else if (!Walk(zrLink, zrProgress, lrSub, zDepth + 1))
            return false;
    }
    return true;
}

// True only if this folder and each one below it was listed without gaps. A single refused or
// incomplete subfolder anywhere makes it false for the top, which rules out deleting the tree with
// one command. A folder without subfolders depends on its own two flags.
bool cDeviceDelete::IsWalkedWhole(const sTreeFolder& zrFolder) const
{
    return zrFolder.mListed && zrFolder.mWhole &&
           std::all_of(zrFolder.mFolders.begin(), zrFolder.mFolders.end(),
                       [this](const sTreeFolder& zrSub) { return IsWalkedWhole(zrSub); });
}

// Gives the whole tree one outcome after a single del of its top. It overwrites what the items
// had, which loses nothing because IsWalkedWhole has ruled out refused subfolders.
void cDeviceDelete::SetTreeOutcome(const sTreeFolder& zrFolder, eOutcome zOutcome,
                                   const std::string& zReason)
{
    mItems[zrFolder.mItem].mOutcome = zOutcome;
    mItems[zrFolder.mItem].mReason = zReason;
    for (const size_t lFile : zrFolder.mFiles)
    {
        mItems[lFile].mOutcome = zOutcome;
        mItems[lFile].mReason = zReason;
    }
    for (const sTreeFolder& lrSub : zrFolder.mFolders)
        SetTreeOutcome(lrSub, zOutcome, zReason);
}

// Walks the tree, tries one del for all of it if the walk had no gaps, and otherwise goes entry by
// entry. False ends the run.
bool cDeviceDelete::DeleteTree(cDeviceLink& zrLink, cBatchProgress& zrProgress, size_t zItem)
{
    sTreeFolder lTree;
    lTree.mItem = zItem;
    if (!Walk(zrLink, zrProgress, lTree, 0))
        return false;
    // The walk has added items, so the total is taken anew. One folder holding 3 files, given
    // together with one other file, makes 2 + 3 = 5 steps.
    mSteps = mItems.size();
    // The top folder was refused and already has its reason, so the run goes on with the next
    // item.
    if (!lTree.mListed)
        return true;
    // A device that takes the folder whole takes it in one command; all it held was listed.
    if (IsWalkedWhole(lTree))
    {
        if (!GoesOn(zrLink) || !SendItem(zrLink, zrProgress, zItem, mStep++, mSteps))
            return false;
        cDeviceDirList lAfter;
        std::string lError;
        const int lCode = ListAndJudge(zrLink, mItems[zItem].mFolder, lAfter, lError);
        const sItem& lrTop = mItems[zItem];
        if (lrTop.mOutcome == eOutcome::DELETED || lrTop.mOutcome == eOutcome::UNCONFIRMED)
        {
            // The top's fate is that of everything in it. The reason is passed as a copy, since
            // the call writes to the very items that hold it.
            SetTreeOutcome(lTree, lrTop.mOutcome, std::string(lrTop.mReason));
            return lCode == REPLY_DONE || lCode == REPLY_REFUSED;
        }
        // A cancelled listing leaves the folder SENT. Ending the run here hands it to JudgeSent.
        if (lCode != REPLY_DONE)
            return false;
        // Kept whole: what it holds goes one by one, and the folder, once it is empty, with a
        // del of its own.
        mItems[zItem].mOutcome = eOutcome::NOT_REACHED;
        // The folder needs a second del, so the total grows by one: in the example of 5 steps, the
        // whole try, 3 files, the folder again and the other file make 6.
        ++mSteps;
    }
    return DeleteEntries(zrLink, zrProgress, lTree);
}

bool cDeviceDelete::DeleteEntries(cDeviceLink& zrLink, cBatchProgress& zrProgress,
                                  sTreeFolder& zrFolder)
{
    // A refused file does not stop the loop. It stays in the folder, and the listing below then
    // keeps that folder from being deleted.
    for (const size_t lFile : zrFolder.mFiles)
        if (!GoesOn(zrLink) || !SendItem(zrLink, zrProgress, lFile, mStep++, mSteps))
            return false;
    // Unlisted subfolders are passed over with the refusal Walk gave them. They still stand in
    // their parent, which therefore ends as NOT_EMPTY.
    for (sTreeFolder& lrSub : zrFolder.mFolders)
        if (lrSub.mListed && !DeleteEntries(zrLink, zrProgress, lrSub))
            return false;
    if (!GoesOn(zrLink))
        return false;
    sItem& lrFolder = mItems[zrFolder.mItem];
    cDeviceDirList lAfter;
    std::string lError;
    // This listing does two jobs: it judges the files and subfolders sent from here, and it shows
    // whether the folder is empty. The reference lrFolder stays valid because nothing is appended
    // to mItems after the walk.
    const int lCode = ListAndJudge(zrLink, GetPath(lrFolder), lAfter, lError);
    if (lCode == REPLY_CANCELLED || lCode == REPLY_FAILED)
        return false;
    if (lCode == REPLY_REFUSED)
    {
        lrFolder.mOutcome = eOutcome::REFUSED;
        lrFolder.mReason = lError;
        return true;
    }
    // Only an empty folder goes: a device that deletes a folder with what it holds would
    // take entries nobody accounted for.
    if (!lAfter.mFile.empty() || lAfter.mIncomplete)
    {
        lrFolder.mOutcome = eOutcome::NOT_EMPTY;
        return true;
    }
    // The folder is now SENT and is judged by the listing of its parent: one level up in the
    // recursion, or in JudgeSent for the top.
    return SendItem(zrLink, zrProgress, zrFolder.mItem, mStep++, mSteps);
}

void cDeviceDelete::Run(cDeviceLink& zrLink, cBatchProgress& zrProgress, bool zFolders)
{
    // DeleteTree appends to mItems, so the count of given items is fixed beforehand. The loop must
    // not reach the appended ones, which DeleteTree handles itself.
    const size_t lGiven = mItems.size();
    mStep = 0;
    mSteps = lGiven;
    if (CheckListed(zrLink, zFolders))
        for (size_t lIndex = 0; lIndex < lGiven; ++lIndex)
        {
            if (mItems[lIndex].mOutcome != eOutcome::NOT_REACHED)
                continue;
            if (!GoesOn(zrLink))
                break;
            const bool lGoesOn = mItems[lIndex].mIsDir
                                     ? DeleteTree(zrLink, zrProgress, lIndex)
                                     : SendItem(zrLink, zrProgress, lIndex, mStep++, mSteps);
            if (!lGoesOn)
                break;
        }
    // This runs however the loop ended, because items sent before a cancel or a failure still need
    // an outcome.
    JudgeSent(zrLink);
}

// Uses the same checks and walks as Run, so limits and refusals come out alike. No item becomes
// SENT, and thus no judging follows.
void cDeviceDelete::Plan(cDeviceLink& zrLink, cBatchProgress& zrProgress, bool zFolders)
{
    const size_t lGiven = mItems.size();
    if (!CheckListed(zrLink, zFolders))
        return;
    for (size_t lIndex = 0; lIndex < lGiven; ++lIndex)
    {
        if (mItems[lIndex].mOutcome != eOutcome::NOT_REACHED || !mItems[lIndex].mIsDir)
            continue;
        sTreeFolder lTree;
        lTree.mItem = lIndex;
        if (!Walk(zrLink, zrProgress, lTree, 0))
            return;
    }
}

size_t cDeviceDelete::CountItems(eOutcome zOutcome) const
{
    return static_cast<size_t>(std::count_if(mItems.begin(), mItems.end(),
                                             [zOutcome](const sItem& zrItem)
                                             { return zrItem.mOutcome == zOutcome; }));
}

std::string cDeviceDelete::GetFailureText() const
{
    // Only REFUSED items are gathered. Entries that were sent and are still listed, or folders
    // that were not empty, show up in GetStatusText and MakeItemLine instead.
    std::vector<std::string> lRefused;
    for (const sItem& lrItem : mItems)
        if (lrItem.mOutcome == eOutcome::REFUSED)
            lRefused.push_back(lrItem.mReason);
    return MakeItemReport(mFailure, lRefused);
}

std::string cDeviceDelete::GetStatusText() const
{
    // Walked entries count as well: a deleted folder with 3 files gives "Deleted 4 items".
    const int lCount = static_cast<int>(mItems.size());
    const int lGone = static_cast<int>(CountItems(eOutcome::DELETED));
    if (lCount == 1)
        return TranslateFormat("Engine",
                               lGone == 1 ? DELETE_DELETED_ONE_FORMAT : DELETE_NOT_DELETED_FORMAT,
                               ShownName(mItems.front().mName).c_str());
    // Anything but DELETED lowers lGone, unconfirmed and unreached items included. With no items
    // at all both counts are 0 and the text says 0 items.
    if (lGone == lCount)
        return TranslateFormat("Engine", DELETE_DELETED_ALL_FORMAT, lCount);
    return TranslateFormat("Engine", DELETE_DELETED_SOME_FORMAT, lGone, lCount);
}

std::string cDeviceDelete::MakeItemLine(const sItem& zrItem)
{
    const std::string lPath = AppendPathComponent(zrItem.mFolder, zrItem.mName);
    // Each outcome has its case and there is no default, so a compiler that checks enum switches
    // can point out a new outcome without a text.
    switch (zrItem.mOutcome)
    {
    case eOutcome::NOT_REACHED:
        return MakeNotDeletedText(lPath, DELETE_NOT_REACHED_TEXT);
    case eOutcome::SENT:
        return MakeUnconfirmedText(lPath, TranslateText("Engine", DELETE_NOT_LISTED_YET_TEXT));
    case eOutcome::DELETED:
        return TranslateNamed("Engine", DELETE_DELETED_ONE_FORMAT, lPath);
    case eOutcome::STILL_LISTED:
        return TranslateNamed("Engine", DELETE_NOT_DELETED_FORMAT, lPath);
    case eOutcome::NOT_EMPTY:
        return MakeNotDeletedText(lPath, DELETE_NOT_EMPTY_TEXT);
    case eOutcome::REFUSED:
        // Returned without a frame, because refusal texts such as GetNoEntryText's already name
        // the entry.
        return zrItem.mReason;
    case eOutcome::FAILED:
        return TranslateNamed("Engine", DELETE_NOT_DELETED_BECAUSE_FORMAT, lPath, zrItem.mReason);
    case eOutcome::UNCONFIRMED:
        return MakeUnconfirmedText(lPath, zrItem.mReason);
    }
    return zrItem.mReason;
}
