// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/UploadPlan.h"

#include "controller/WindowBatch.h"

#include "audio/DistinctName.h"
#include "audio/UploadFile.h"
#include "controller/Controller.h"
#include "engine/OverwriteAnswers.h"
#include "local/DeviceDate.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "local/Unicode.h"
#include "toolkit/ModalSession.h"

#include <algorithm>
#include <unordered_map>

namespace
{
// Settles, before an upload, which name each file gets on the device and which files may be
// skipped as identical. Prepare reads the device folders that matter into mListed, gives clashing
// files distinct names, then asks about files whose dates leave a doubt. Its findings stay in
// mDistinctNames, mCheckIdentical and mKept, all keyed by local path. GetDeviceName and
// IsIdenticalOnDevice answer from that state, so Prepare has to run first.
const char* const PLAN_READING_TITLE = QT_TRANSLATE_NOOP("Controller", "Reading Folder Contents");
const char* const PLAN_OLDER_TEXT =
    QT_TRANSLATE_NOOP("Controller", "The device's copy is older than yours.");
const char* const PLAN_NO_DATE_TEXT =
    QT_TRANSLATE_NOOP("Controller", "The date of the device's copy cannot be compared with yours.");

using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;

// An empty folder stands for the upload's target folder, whose files go by their bare name without
// a leading slash.
std::string JoinDeviceName(const std::string& zFolder, const std::string& zName)
{
    return zFolder.empty() ? zName : AppendPathComponent(zFolder, zName);
}

// The folder part and the name of a device name below the target folder.
void SplitDeviceName(const std::string& zDeviceName, std::string& zrFolder, std::string& zrName)
{
    // "a/b/c.wav" splits into "a/b" and "c.wav"; "c.wav" has no slash and gives an empty folder,
    // the target itself.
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
    std::unordered_map<std::string, size_t> lByKey;
    for (const sPlannedFile* lpFile : zrFiles)
    {
        // The value offered is the index the next group will have, and it is stored only for a new
        // key. A.wav, b.wav, a.wav thus give two groups: A.wav with a.wav at 0, b.wav at 1.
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

// The pointers lead into the vector given to GroupByFolder, which must stay unchanged while these
// are in use.
struct sFolderFiles
{
    // Spelled as in the first file found for the folder; later spellings that differ in case join
    // it.
    std::string mFolder;
    std::vector<const sPlannedFile*> mFiles;
};

// The files by device folder, which compare as the device's names do, without regard to case.
std::vector<sFolderFiles> GroupByFolder(const std::vector<sPlannedFile>& zrFiles)
{
    std::vector<sFolderFiles> lFolders;
    std::unordered_map<std::string, size_t> lByKey;
    for (const sPlannedFile& lFile : zrFiles)
    {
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
    // Equal seconds count as new enough: with a local time of 1000, a device date of 1000 passes
    // and 999 does not.
    sDeviceDate lDeviceDate;
    int64_t lLocalSeconds = 0;
    return ParseDeviceDate(zrListed.mDate, lDeviceDate) &&
           GetLocalModifiedTime(zLocalPath, lLocalSeconds) && lDeviceDate.mSeconds >= lLocalSeconds;
}

// Why the dates cannot call the file identical to its device copy; null when they can, or
// when the sizes tell the two apart already (a converted copy's size is known only once it
// is made).
const char* FindDateDoubt(const cDeviceFileInfo& zrListed, const sPlannedFile& zrFile)
{
    if (IsDeviceCopyAsNew(zrListed, zrFile.mLocalPath))
        return nullptr;
    if (!cUploadFile::WillConvert(zrFile.mLocalPath) &&
        !HasListedSize(zrListed, GetLocalFileSize(zrFile.mLocalPath)))
        return nullptr;
    sDeviceDate lDeviceDate;
    return ParseDeviceDate(zrListed.mDate, lDeviceDate) ? PLAN_OLDER_TEXT : PLAN_NO_DATE_TEXT;
}

// GroupByName keeps each local path once per group, so a second member is a different local file
// wanting the same name.
bool HasClash(const std::vector<const sPlannedFile*>& zrFiles)
{
    for (const std::vector<const sPlannedFile*>& lGroup : GroupByName(zrFiles))
        if (lGroup.size() > 1)
            return true;
    return false;
}
} // namespace

// A negative listed size matches nothing. It is tested before the cast, which would turn -1 into
// the largest uint64_t.
bool HasListedSize(const cDeviceFileInfo& zrListed, uint64_t zSize)
{
    return zrListed.mSize >= 0 && static_cast<uint64_t>(zrListed.mSize) == zSize;
}

std::string GetShownDeviceFolder(const std::string& zDeviceName, const std::string& zFolder)
{
    return ShownName(zDeviceName) + ":/" + ShownName(zFolder);
}

// Works in a fixed order: collect the files to check, list folders and name clashes apart, then
// ask the user. The questions come last because they look files up by their final device names.
// zrError must come in empty, as its text is what tells PLAN_FAILED from PLAN_CANCELLED when a
// listing stops.
cUploadPlan::ePrepared cUploadPlan::Prepare(Controller& zrController,
                                            const std::string& zrDevicePath,
                                            const std::vector<sPlannedFile>& zrFiles,
                                            cOverwriteAnswers& zrAnswers, std::string& zrError)
{
    for (const sPlannedFile& lFile : zrFiles)
        if (lFile.mCheckIdentical)
            mCheckIdentical.insert(lFile.mLocalPath);
    // Stays null until ListFolder first has to read from the device; the folders after that share
    // the one dialogue.
    std::unique_ptr<cModalSession> lpSession;
    tClashRows lRows;
    bool lGoesOn = true;
    for (const sFolderFiles& lFolder : GroupByFolder(zrFiles))
    {
        const bool lClashes = HasClash(lFolder.mFiles);
        const bool lChecks =
            std::any_of(lFolder.mFiles.begin(), lFolder.mFiles.end(),
                        [](const sPlannedFile* zpFile) { return zpFile->mCheckIdentical; });
        // Nothing later depends on what such a folder holds, so no request is spent on it here. It
        // may still be listed as the parent of another.
        if (!lClashes && !lChecks)
            continue;
        lGoesOn = ListFolder(zrController, zrDevicePath, lFolder.mFolder, lpSession, zrError);
        if (!lGoesOn)
            break;
        if (lClashes)
            NameClashesApart(lFolder.mFolder, lFolder.mFiles, lRows);
    }
    // Ended whether the listing succeeded or not, and before the name and overwrite questions are
    // put.
    if (lpSession != nullptr)
        zrController.EndProgressDialogue(lpSession);
    if (!lGoesOn)
        return zrError.empty() ? PLAN_CANCELLED : PLAN_FAILED;
    if (!lRows.empty() && !NameClashController::Ask(zrController, lRows))
    {
        // With the new names dropped, GetDeviceName returns the names it is given again.
        mDistinctNames.clear();
        return PLAN_CANCELLED;
    }
    return AskAboutUndated(zrController, zrDevicePath, zrFiles, zrAnswers) ? PLAN_READY
                                                                           : PLAN_CANCELLED;
}

// Goes through the files marked for the identity check that have a copy on the device, and asks
// where the dates settle nothing. Returns false only when the user cancels; answers given before
// that remain recorded.
bool cUploadPlan::AskAboutUndated(Controller& zrController, const std::string& zrDevicePath,
                                  const std::vector<sPlannedFile>& zrFiles,
                                  cOverwriteAnswers& zrAnswers)
{
    for (const sPlannedFile& lFile : zrFiles)
    {
        // A file handed over twice is asked about once.
        if (mCheckIdentical.count(lFile.mLocalPath) == 0)
            continue;
        // A file renamed by NameClashesApart is looked up by its new name, which was chosen to be
        // free on the device, so it raises no question.
        const std::string lDeviceName = GetDeviceName(
            lFile.mLocalPath, JoinDeviceName(lFile.mDeviceFolder, lFile.mDeviceFileName));
        const std::vector<const cDeviceFileInfo*> lListed = FindListedFiles(lDeviceName);
        if (lListed.empty())
            continue;
        const char* lpDoubt = FindDateDoubt(*lListed.front(), lFile);
        if (lpDoubt == nullptr)
            continue;
        // Done whatever the answer will be: IsIdenticalOnDevice then returns false for this path,
        // and a second entry with the same path is passed over above.
        mCheckIdentical.erase(lFile.mLocalPath);
        const cDeviceFileInfo& lrListed = *lListed.front();
        sOverwritePrompt lPrompt;
        lPrompt.mName = GetLastPathComponent(lFile.mRelativePath);
        // The device's name is given only where it differs in more than case: memo.mp3 against
        // memo.wav, but not Memo.wav.
        if (!EqualsNoCase(lrListed.mName, lPrompt.mName))
            lPrompt.mReplacedName = lrListed.mName;
        lPrompt.mWhere = GetShownDeviceFolder(
            zrController.mDeviceName, lFile.mDeviceFolder.empty()
                                          ? zrDevicePath
                                          : JoinDeviceName(zrDevicePath, lFile.mDeviceFolder));
        lPrompt.mToDevice = true;
        lPrompt.mExisting = GetDeviceFacts(lrListed.mSize, lrListed.mDate);
        lPrompt.mIncoming = GetLocalFacts(lFile.mLocalPath);
        lPrompt.mConverted = cUploadFile::WillConvert(lFile.mLocalPath);
        lPrompt.mDoubt = TranslateText("Controller", lpDoubt);
        cWindowQuestions lQuestions(zrController);
        const int32_t lAnswer = zrAnswers.DecideDoubtful(lQuestions, lPrompt);
        if (lAnswer == COPY_CANCEL)
            return false;
        // Any answer but yes or cancel leaves the device's copy in place and marks the file as
        // kept.
        if (lAnswer != COPY_YES)
            mKept.insert(lFile.mLocalPath);
    }
    return true;
}

// Lists a folder once, parents first: "a/b" calls for "a", which calls for the target folder. True
// means the folder now has an entry in mListed, perhaps an empty one, not that it exists on the
// device. False means the user cancelled or the connection was lost.
bool cUploadPlan::ListFolder(Controller& zrController, const std::string& zrDevicePath,
                             const std::string& zFolder, std::unique_ptr<cModalSession>& zrpSession,
                             std::string& zrError)
{
    const std::string lKey = GetCaselessKey(zFolder);
    if (mListed.count(lKey) != 0)
        return true;
    // This reference is held across the recursive call, which adds entries of its own, so mListed
    // must be a container that leaves its elements in place as it grows, as std::map does.
    sListedFolder& lrListed = mListed[lKey];
    if (zFolder.empty())
    {
        // The target folder costs no request: the controller's current listing is used, which
        // therefore has to be that of zrDevicePath.
        lrListed.mList = zrController.mCurrentDirList;
        lrListed.mpIndex = std::make_unique<cDirListIndex>(lrListed.mList);
        return true;
    }
    // An index over the empty list comes first, because the early returns below leave the entry in
    // mListed and later lookups use mpIndex without a null test.
    lrListed.mpIndex = std::make_unique<cDirListIndex>(lrListed.mList);
    // Only a folder its parent lists is asked for; the others are made by the upload.
    std::string lParent;
    std::string lName;
    SplitDeviceName(zFolder, lParent, lName);
    if (!ListFolder(zrController, zrDevicePath, lParent, zrpSession, zrError))
        return false;
    // Not null here, as the successful call above has put the parent into mListed.
    const sListedFolder* lpParent = FindListed(lParent);
    const cDeviceFileInfo* lpEntry = lpParent->mpIndex->Find(lName);
    if (lpEntry == nullptr || !lpEntry->mIsDir)
        return true;
    if (zrpSession == nullptr)
        zrpSession =
            zrController.InitProgressDialogue(TranslateText("Controller", PLAN_READING_TITLE));
    std::string lRefusal;
    const int lCode = zrController.ReadDirectory(
        zrpSession.get(), AppendPathComponent(zrDevicePath, zFolder), &lrListed.mList, lRefusal);
    // Built anew, since the earlier index was made while the list was still empty.
    lrListed.mpIndex = std::make_unique<cDirListIndex>(lrListed.mList);
    // zrError is left alone, which Prepare reads as a cancel.
    if (lCode == REPLY_CANCELLED)
        return false;
    // A folder that cannot be listed is taken as empty, unless the connection went with it.
    if (lCode == REPLY_FAILED && !zrController.IsConnected())
    {
        zrError = zrController.GetTransferFailure();
        return false;
    }
    return true;
}

// Null means the folder was never listed; a folder absent from the device but asked for has an
// entry with an empty list.
const cUploadPlan::sListedFolder* cUploadPlan::FindListed(const std::string& zFolder) const
{
    const auto lFound = mListed.find(GetCaselessKey(zFolder));
    return lFound == mListed.end() ? nullptr : &lFound->second;
}

// The first file of each group keeps the shared name and the others get new ones, each recorded in
// mDistinctNames and shown as a row. Groups of one are left as they are.
void cUploadPlan::NameClashesApart(const std::string& zFolder,
                                   const std::vector<const sPlannedFile*>& zrFiles,
                                   tClashRows& zrRows)
{
    const sListedFolder* lpListed = FindListed(zFolder);
    const std::vector<std::vector<const sPlannedFile*>> lGroups = GroupByName(zrFiles);
    // A new name must be free on the device and among the upload's own names.
    std::set<std::string> lTaken;
    // The names of all groups go in before any new name is made, so a name made for the first
    // group cannot be one that a later group uses.
    for (const std::vector<const sPlannedFile*>& lGroup : lGroups)
        lTaken.insert(GetCaselessKey(lGroup.front()->mDeviceFileName));
    const auto lIsTaken = [&](const std::string& zName)
    {
        return lTaken.count(GetCaselessKey(zName)) != 0 ||
               (lpListed != nullptr && lpListed->mpIndex->Find(zName) != nullptr);
    };
    for (const std::vector<const sPlannedFile*>& lGroup : lGroups)
    {
        if (lGroup.size() < 2)
            continue;
        const std::string lShared = JoinDeviceName(zFolder, lGroup.front()->mDeviceFileName);
        // The empty last field marks the file that keeps its name.
        zrRows.push_back({lGroup.front()->mRelativePath, lShared, ""});
        for (size_t lIndex = 1; lIndex < lGroup.size(); ++lIndex)
        {
            const sPlannedFile& lrFile = *lGroup[lIndex];
            const std::string lName = MakeDistinctUploadName(lrFile.mDeviceFileName, lIsTaken);
            // Without this, a third file of the same name could be given the second one's new
            // name.
            lTaken.insert(GetCaselessKey(lName));
            const std::string lDistinct = JoinDeviceName(zFolder, lName);
            // Holds folder and name together, the same form as the zDeviceName that GetDeviceName
            // returns for files without an entry.
            mDistinctNames[lrFile.mLocalPath] = lDistinct;
            zrRows.push_back({lrFile.mRelativePath, lShared, lDistinct});
        }
    }
}

std::string cUploadPlan::GetDeviceName(const std::string& zLocalPath,
                                       const std::string& zDeviceName) const
{
    const auto lFound = mDistinctNames.find(zLocalPath);
    return lFound == mDistinctNames.end() ? zDeviceName : lFound->second;
}

// Empty for a folder never listed as well as for a name not found in it. Folders of that name are
// dropped, and the remaining files keep their order, so the first one stays in front for
// AskAboutUndated.
std::vector<const cDeviceFileInfo*>
cUploadPlan::FindListedFiles(const std::string& zDeviceName) const
{
    std::string lFolder;
    std::string lName;
    SplitDeviceName(zDeviceName, lFolder, lName);
    const sListedFolder* lpListed = FindListed(lFolder);
    if (lpListed == nullptr)
        return {};
    std::vector<const cDeviceFileInfo*> lFiles = lpListed->mpIndex->FindAll(lName);
    lFiles.erase(std::remove_if(lFiles.begin(), lFiles.end(),
                                [](const cDeviceFileInfo* zpEntry) { return zpEntry->mIsDir; }),
                 lFiles.end());
    return lFiles;
}

// One listed file with the same size and a date no older than the local one is enough. For 4096
// bytes changed at second 900, a copy of 4096 bytes dated 1000 is identical; one of 4095 bytes, or
// one dated 899, is not. Files never marked for the check, or already asked about, give false.
bool cUploadPlan::IsIdenticalOnDevice(const std::string& zLocalPath, const std::string& zDeviceName,
                                      uint64_t zSize) const
{
    if (mCheckIdentical.count(zLocalPath) == 0)
        return false;
    const std::vector<const cDeviceFileInfo*> lListed = FindListedFiles(zDeviceName);
    return std::any_of(lListed.begin(), lListed.end(),
                       [&](const cDeviceFileInfo* zpEntry) {
                           return HasListedSize(*zpEntry, zSize) &&
                                  IsDeviceCopyAsNew(*zpEntry, zLocalPath);
                       });
}
