// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/UploadPlan.h"

#include "audio/DistinctName.h"
#include "audio/UploadFile.h"
#include "engine/DeviceFolders.h"
#include "engine/OverwriteAnswers.h"
#include "local/DeviceDate.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "local/Unicode.h"

#include <algorithm>
#include <unordered_map>

namespace
{
// The two reasons FindDateDoubt can give. It returns one of these untranslated, and the prompt's
// text is translated when the question is made.
const char* const PLAN_OLDER_TEXT =
    QT_TRANSLATE_NOOP("Engine", "The device's copy is older than yours.");
const char* const PLAN_NO_DATE_TEXT =
    QT_TRANSLATE_NOOP("Engine", "The date of the device's copy cannot be compared with yours.");

using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;
using cDeviceDirList = cClientProtocol::cDeviceDirList;

std::string JoinDeviceName(const std::string& zFolder, const std::string& zName)
{
    // An empty folder stands for the target itself, so a file directly in it keeps its bare name,
    // without a leading slash.
    return zFolder.empty() ? zName : AppendPathComponent(zFolder, zName);
}

// The folder part and the name of a device name below the target folder.
void SplitDeviceName(const std::string& zDeviceName, std::string& zrFolder, std::string& zrName)
{
    // "a/b/c.wav" parts into "a/b" and "c.wav". Without a slash the folder is "", which is the key
    // the target folder is listed under.
    const size_t lSlash = zDeviceName.rfind('/');
    zrFolder = lSlash == std::string::npos ? "" : zDeviceName.substr(0, lSlash);
    zrName = lSlash == std::string::npos ? zDeviceName : zDeviceName.substr(lSlash + 1);
}

// One folder's files by the name the device gives them, without regard to case, in the order
// they were collected.
std::vector<std::vector<const sPlannedFile*>>
GroupByName(const std::vector<const sPlannedFile*>& zrFiles)
{
    std::vector<std::vector<const sPlannedFile*>> lGroups;
    // Holds positions in lGroups, not pointers to groups, as these would dangle when the vector
    // grows.
    std::unordered_map<std::string, size_t> lByKey;
    for (const sPlannedFile* lpFile : zrFiles)
    {
        // The size is the position a new group is about to get. For a key already known,
        // try_emplace changes nothing and returns the earlier position.
        const auto [lFound, lIsNew] =
            lByKey.try_emplace(GetCaselessKey(lpFile->mDeviceFileName), lGroups.size());
        if (lIsNew)
            lGroups.emplace_back();
        // A file handed over twice (a folder and a file in it) sends the same bytes: no clash.
        std::vector<const sPlannedFile*>& lrGroup = lGroups[lFound->second];
        if (std::none_of(lrGroup.begin(), lrGroup.end(),
                         [lpFile](const sPlannedFile* zpOther)
                         { return zpOther->mLocalPath == lpFile->mLocalPath; }))
            lrGroup.push_back(lpFile);
    }
    return lGroups;
}

// One device folder with the planned files that go into it.
struct sFolderFiles
{
    // Spelled as in the first file met; later files may write it in another case.
    std::string mFolder;
    // These point into the vector given to GroupByFolder, which must stay alive and unchanged
    // while they are used.
    std::vector<const sPlannedFile*> mFiles;
};

// The files by device folder, which compare as the device's names do, without regard to case.
std::vector<sFolderFiles> GroupByFolder(const std::vector<sPlannedFile>& zrFiles)
{
    std::vector<sFolderFiles> lFolders;
    std::unordered_map<std::string, size_t> lByKey;
    for (const sPlannedFile& lFile : zrFiles)
    {
        // The same scheme as in GroupByName: folders come out in the order their first files were
        // collected, which fixes the order of listing and asking.
        const auto [lFound, lIsNew] =
            lByKey.try_emplace(GetCaselessKey(lFile.mDeviceFolder), lFolders.size());
        if (lIsNew)
            lFolders.push_back({lFile.mDeviceFolder, {}});
        lFolders[lFound->second].mFiles.push_back(&lFile);
    }
    return lFolders;
}

// The device's copy is as new as the local file, or newer: a date that cannot be read, on
// either side, never is.
bool IsDeviceCopyAsNew(const cDeviceFileInfo& zrListed, const std::string& zLocalPath)
{
    sDeviceDate lDeviceDate;
    int64_t lLocalSeconds = 0;
    // The order matters: lDeviceDate.mSeconds and lLocalSeconds are compared only after both reads
    // succeeded. Equal times count as new enough.
    return ParseDeviceDate(zrListed.mDate, lDeviceDate) &&
           GetLocalModifiedTime(zLocalPath, lLocalSeconds) && lDeviceDate.mSeconds >= lLocalSeconds;
}

// Why the dates cannot call the file identical to its device copy; null when they can, or
// when the sizes tell the two apart already (a converted copy's size is known only once it
// is made).
const char* FindDateDoubt(const cDeviceFileInfo& zrListed, const sPlannedFile& zrFile)
{
    // The dates already allow a skip here, so the sizes alone can decide later, in
    // IsIdenticalOnDevice.
    if (IsDeviceCopyAsNew(zrListed, zrFile.mLocalPath))
        return nullptr;
    // The sizes are known to differ, so the file is certain to be sent and a question about its
    // date would change nothing.
    if (!cUploadFile::WillConvert(zrFile.mLocalPath) &&
        !HasListedSize(zrListed, GetLocalFileSize(zrFile.mLocalPath)))
        return nullptr;
    sDeviceDate lDeviceDate;
    return ParseDeviceDate(zrListed.mDate, lDeviceDate) ? PLAN_OLDER_TEXT : PLAN_NO_DATE_TEXT;
}

// Any group of two or more means different local files would land on one name, as GroupByName has
// already dropped repeats of the same path.
bool HasClash(const std::vector<const sPlannedFile*>& zrFiles)
{
    for (const std::vector<const sPlannedFile*>& lGroup : GroupByName(zrFiles))
        if (lGroup.size() > 1)
            return true;
    return false;
}

// The folder's device listing tells how its files are named: they clash, or one of them is
// to be named apart from the device's copy.
bool NeedsNaming(const sFolderFiles& zrFolder)
{
    return HasClash(zrFolder.mFiles) ||
           std::any_of(zrFolder.mFiles.begin(), zrFolder.mFiles.end(),
                       [](const sPlannedFile* zpFile) { return zpFile->mKeepExisting; });
}
} // namespace

bool HasListedSize(const cDeviceFileInfo& zrListed, uint64_t zSize)
{
    // The sign is tested first, because casting a negative size to unsigned would turn it into a
    // huge count.
    return zrListed.mSize >= 0 && static_cast<uint64_t>(zrListed.mSize) == zSize;
}

std::string GetShownDeviceFolder(const std::string& zDeviceName, const std::string& zFolder)
{
    return ShownName(zDeviceName) + ":/" + ShownName(zFolder);
}

sOverwritePrompt MakeUploadPrompt(const std::string& zLocalPath, const std::string& zShownName,
                                  const std::string& zDeviceName, const cDeviceFileInfo& zrEntry,
                                  const std::string& zWhere)
{
    sOverwritePrompt lPrompt;
    lPrompt.mFolder = zrEntry.mIsDir;
    lPrompt.mName = zShownName;
    lPrompt.mWhere = zWhere;
    lPrompt.mToDevice = true;
    lPrompt.mExisting = GetDeviceFacts(zrEntry.mSize, zrEntry.mDate);
    lPrompt.mIncoming = GetLocalFacts(zLocalPath);
    // True only when the entry was met under the name the item will have on the device, not under
    // the name shown. With "Kick.aif" arriving as "Kick.wav", an existing "Kick.wav" is then named
    // in the prompt, since the user could not tell it from the item's own name.
    if (!zrEntry.mIsDir && !EqualsNoCase(zrEntry.mName, zShownName) &&
        EqualsNoCase(zrEntry.mName, zDeviceName))
    {
        lPrompt.mReplacedName = zrEntry.mName;
        lPrompt.mConverted = cUploadFile::WillConvert(zLocalPath);
    }
    return lPrompt;
}

// Gathers what the later steps look up. Ask and IsIdenticalOnDevice send no listing request
// themselves: they see only the folders stored here.
cUploadPlan::ePrepared cUploadPlan::ListFolders(cDeviceLink& zrLink,
                                                const std::string& zrDevicePath,
                                                const cDeviceDirList& zrTarget,
                                                const std::vector<sPlannedFile>& zrFiles,
                                                std::string& zrError)
{
    // Copied into a set by local path, because IsIdenticalOnDevice is asked by path and
    // AskAboutUndated withdraws files from it.
    for (const sPlannedFile& lFile : zrFiles)
        if (lFile.mCheckIdentical)
            mCheckIdentical.insert(lFile.mLocalPath);
    // Stored under the key of "" before any other folder, as this is where the recursion in
    // ListFolder ends.
    sListedFolder& lrTarget = mListed[GetCaselessKey("")];
    lrTarget.mList = zrTarget;
    // Built from the plan's own copy, after the assignment, so the index does not depend on the
    // caller's listing.
    lrTarget.mpIndex = std::make_unique<cDirListIndex>(lrTarget.mList);
    for (const sFolderFiles& lFolder : GroupByFolder(zrFiles))
    {
        const bool lChecks =
            std::any_of(lFolder.mFiles.begin(), lFolder.mFiles.end(),
                        [](const sPlannedFile* zpFile) { return zpFile->mCheckIdentical; });
        // A folder with no clash, no file to be named apart and no identity check needs no
        // listing, which saves a request to the device.
        if (!NeedsNaming(lFolder) && !lChecks)
            continue;
        // ListFolder fills zrError only when the connection is lost, so false with an empty text
        // is read as a cancel. This relies on zrError being empty on entry.
        if (!ListFolder(zrLink, zrDevicePath, lFolder.mFolder, zrError))
            return zrError.empty() ? PLAN_CANCELLED : PLAN_FAILED;
    }
    return PLAN_READY;
}

// Settles the names first and the dates second, since the second round looks files up under their
// final names. False means the user cancelled.
bool cUploadPlan::Ask(cBatchQuestions& zrQuestions, const std::string& zDeviceName,
                      const std::string& zrDevicePath, const std::vector<sPlannedFile>& zrFiles,
                      cOverwriteAnswers& zrAnswers)
{
    tClashRows lRows;
    for (const sFolderFiles& lFolder : GroupByFolder(zrFiles))
        if (NeedsNaming(lFolder))
            NameFilesApart(lFolder.mFolder, lFolder.mFiles, lRows);
    // There are rows only for clashes within the upload. Files merely named apart from the
    // device's copy get their new names without this question.
    if (!lRows.empty() && !zrQuestions.AskNameClash(lRows))
    {
        // The proposed names were not accepted, so GetDeviceName goes back to the ordinary ones.
        mDistinctNames.clear();
        return false;
    }
    return AskAboutUndated(zrQuestions, zDeviceName, zrDevicePath, zrFiles, zrAnswers);
}

bool cUploadPlan::AskAboutUndated(cBatchQuestions& zrQuestions, const std::string& zDeviceName,
                                  const std::string& zrDevicePath,
                                  const std::vector<sPlannedFile>& zrFiles,
                                  cOverwriteAnswers& zrAnswers)
{
    for (const sPlannedFile& lFile : zrFiles)
    {
        // A file handed over twice is asked about once.
        if (mCheckIdentical.count(lFile.mLocalPath) == 0)
            continue;
        // A file that was named apart is looked up under its new name, so the copy it was moved
        // away from raises no question.
        const std::string lDeviceName = GetDeviceName(
            lFile.mLocalPath, JoinDeviceName(lFile.mDeviceFolder, lFile.mDeviceFileName));
        const std::vector<const cDeviceFileInfo*> lListed = FindListedFiles(lDeviceName);
        // Nothing of that name is known on the device, so there is no copy to compare with.
        if (lListed.empty())
            continue;
        // If several entries match, the first one stands for them in the doubt and in the prompt.
        const char* lpDoubt = FindDateDoubt(*lListed.front(), lFile);
        if (lpDoubt == nullptr)
            continue;
        // Taken out before asking, which does two things: a second entry for the same path is
        // passed over, and after a yes IsIdenticalOnDevice cannot skip the file the user chose to
        // send.
        mCheckIdentical.erase(lFile.mLocalPath);
        const std::string lWhere = GetShownDeviceFolder(
            zDeviceName, lFile.mDeviceFolder.empty()
                             ? zrDevicePath
                             : JoinDeviceName(zrDevicePath, lFile.mDeviceFolder));
        // The prompt shows bare names, as lWhere already carries the folder.
        sOverwritePrompt lPrompt =
            MakeUploadPrompt(lFile.mLocalPath, GetLastPathComponent(lFile.mRelativePath),
                             GetLastPathComponent(lDeviceName), *lListed.front(), lWhere);
        lPrompt.mDoubt = TranslateText("Engine", lpDoubt);
        const int32_t lAnswer = zrAnswers.DecideDoubtful(zrQuestions, lPrompt);
        if (lAnswer == COPY_CANCEL)
            return false;
        // Any answer but COPY_YES leaves the device's copy in place; the file then counts as kept
        // and is dropped from the batch.
        if (lAnswer != COPY_YES)
            mKept.insert(lFile.mLocalPath);
    }
    return true;
}

// Makes sure a folder and its parents have an entry in mListed. For "a/b" it handles "a" first,
// whose parent "" is the target. True does not mean the folder exists: a missing one is stored
// with an empty list.
bool cUploadPlan::ListFolder(cDeviceLink& zrLink, const std::string& zrDevicePath,
                             const std::string& zFolder, std::string& zrError)
{
    // The target folder is listed before the walk begins.
    const std::string lKey = GetCaselessKey(zFolder);
    if (mListed.count(lKey) != 0)
        return true;
    // The recursive call below adds entries while this reference is held, so the container must
    // keep references valid on insertion, as std::map does.
    sListedFolder& lrListed = mListed[lKey];
    // An index over the empty list is set at once, because the early returns below leave the entry
    // in place and its readers use mpIndex without a null check.
    lrListed.mpIndex = std::make_unique<cDirListIndex>(lrListed.mList);
    // Only a folder its parent lists is asked for; the others are made by the upload.
    std::string lParent;
    std::string lName;
    SplitDeviceName(zFolder, lParent, lName);
    if (!ListFolder(zrLink, zrDevicePath, lParent, zrError))
        return false;
    // Not null: the call above returned true, so the parent has an entry.
    const sListedFolder* lpParent = FindListed(lParent);
    const cDeviceFileInfo* lpEntry = lpParent->mpIndex->Find(lName);
    // The entry stays empty, so later lookups find no file in this folder.
    if (lpEntry == nullptr || !lpEntry->mIsDir)
        return true;
    std::string lRefusal;
    // The refusal text goes into a local string and is dropped, so a folder the device will not
    // list does not look like a failed batch to the caller.
    const int lCode = ListDeviceFolder(zrLink, AppendPathComponent(zrDevicePath, zFolder),
                                       lrListed.mList, lRefusal);
    // The list was just handed out to be filled, so the index over it is built anew, before the
    // result is examined, to match it on every path.
    lrListed.mpIndex = std::make_unique<cDirListIndex>(lrListed.mList);
    if (lCode == REPLY_CANCELLED)
        return false;
    // A folder that cannot be listed is taken as empty, unless the connection went with it.
    if (lCode == REPLY_FAILED && !zrLink.IsConnected())
    {
        zrError = zrLink.GetTransferFailure();
        return false;
    }
    return true;
}

const cUploadPlan::sListedFolder* cUploadPlan::FindListed(const std::string& zFolder) const
{
    // Null means the folder was never looked at; an entry with an empty list means it was, and
    // nothing was found.
    const auto lFound = mListed.find(GetCaselessKey(zFolder));
    return lFound == mListed.end() ? nullptr : &lFound->second;
}

// Chooses names for one folder's files and records them in mDistinctNames. Adds a row for each
// file of a clash, for the user to confirm.
void cUploadPlan::NameFilesApart(const std::string& zFolder,
                                 const std::vector<const sPlannedFile*>& zrFiles,
                                 tClashRows& zrRows)
{
    const sListedFolder* lpListed = FindListed(zFolder);
    const std::vector<std::vector<const sPlannedFile*>> lGroups = GroupByName(zrFiles);
    // A new name must be free on the device and among the upload's own names.
    std::set<std::string> lTaken;
    // All the upload's own names are reserved before the first new one is made. Otherwise a
    // renamed file could take the name of a file in a later group.
    for (const std::vector<const sPlannedFile*>& lGroup : lGroups)
        lTaken.insert(GetCaselessKey(lGroup.front()->mDeviceFileName));
    const auto lIsListed = [lpListed](const std::string& zName)
    { return lpListed != nullptr && lpListed->mpIndex->Find(zName) != nullptr; };
    const auto lIsTaken = [&](const std::string& zName)
    { return lTaken.count(GetCaselessKey(zName)) != 0 || lIsListed(zName); };
    // Gives one file a free name, records it under its local path and returns it with its folder.
    const auto lNameApart = [&](const sPlannedFile& zrFile)
    {
        const std::string lName = MakeDistinctUploadName(zrFile.mDeviceFileName, lIsTaken);
        // Reserved at once, so the next file of the same group cannot be given the same name.
        lTaken.insert(GetCaselessKey(lName));
        const std::string lDistinct = JoinDeviceName(zFolder, lName);
        mDistinctNames[zrFile.mLocalPath] = lDistinct;
        return lDistinct;
    };
    for (const std::vector<const sPlannedFile*>& lGroup : lGroups)
    {
        const sPlannedFile& lrFirst = *lGroup.front();
        // The device keeps its copy: the first of the name goes apart from it too.
        const std::string lFirstName =
            lrFirst.mKeepExisting && lIsListed(lrFirst.mDeviceFileName) ? lNameApart(lrFirst) : "";
        // A lone file moved away from the device's copy has its new name by now but makes no row,
        // as nothing in the upload clashes with it.
        if (lGroup.size() < 2)
            continue;
        const std::string lShared = JoinDeviceName(zFolder, lrFirst.mDeviceFileName);
        // An empty third value means the first file keeps the shared name.
        zrRows.push_back({lrFirst.mRelativePath, lShared, lFirstName});
        // Starts at 1 because the first file is already dealt with. Three files of one name give
        // three rows, and the second and third are always renamed.
        for (size_t lIndex = 1; lIndex < lGroup.size(); ++lIndex)
            zrRows.push_back({lGroup[lIndex]->mRelativePath, lShared, lNameApart(*lGroup[lIndex])});
    }
}

std::string cUploadPlan::GetDeviceName(const std::string& zLocalPath,
                                       const std::string& zDeviceName) const
{
    // Keyed by local path, so a file handed over twice gets the same name both times.
    const auto lFound = mDistinctNames.find(zLocalPath);
    return lFound == mDistinctNames.end() ? zDeviceName : lFound->second;
}

std::vector<const cDeviceFileInfo*>
cUploadPlan::FindListedFiles(const std::string& zDeviceName) const
{
    std::string lFolder;
    std::string lName;
    SplitDeviceName(zDeviceName, lFolder, lName);
    const sListedFolder* lpListed = FindListed(lFolder);
    // The caller sees no difference between a folder that was not listed and one without such a
    // file: both give an empty result.
    if (lpListed == nullptr)
        return {};
    // The pointers lead to the plan's stored listings and must not be used after those change.
    std::vector<const cDeviceFileInfo*> lFiles = lpListed->mpIndex->FindAll(lName);
    // A folder of the same name is no copy of the file. Removing it here lets callers use each
    // result as a file, and the rest keep their order.
    lFiles.erase(std::remove_if(lFiles.begin(), lFiles.end(),
                                [](const cDeviceFileInfo* zpEntry) { return zpEntry->mIsDir; }),
                 lFiles.end());
    return lFiles;
}

bool cUploadPlan::IsIdenticalOnDevice(const std::string& zLocalPath, const std::string& zDeviceName,
                                      uint64_t zSize) const
{
    // False for files that were never to be checked and for those AskAboutUndated has withdrawn
    // after a question.
    if (mCheckIdentical.count(zLocalPath) == 0)
        return false;
    const std::vector<const cDeviceFileInfo*> lListed = FindListedFiles(zDeviceName);
    // The size comes from the caller, since a converted copy's size is not that of the local file.
    return std::any_of(lListed.begin(), lListed.end(),
                       [&](const cDeviceFileInfo* zpEntry) {
                           // Both must hold for the same entry. One with the right size but an old
                           // date and another with a new date but the wrong size do not add up to
                           // a match.
                           return HasListedSize(*zpEntry, zSize) &&
                                  IsDeviceCopyAsNew(*zpEntry, zLocalPath);
                       });
}
