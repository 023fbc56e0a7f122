// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/UploadJob.h"

#include "engine/UploadNames.h"
#include "local/LocalFiles.h"
#include "local/LocalPaths.h"
#include "local/Translation.h"
#include "local/Unicode.h"
#include "protocol/DirListIndex.h"

#include <algorithm>

namespace
{
using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;

const size_t UPLOAD_LOOKUP_LENGTH = 24;
const char* const UPLOAD_FOLDER_IN_PLACE_TEXT =
    QT_TRANSLATE_NOOP("Engine", "a folder of that name is on the device, so the file was not sent");
const char* const UPLOAD_FILE_IN_PLACE_TEXT =
    QT_TRANSLATE_NOOP("Engine", "a file of that name is on the device, so the folder was not sent");

// What the item will be called on the device: an audio file arrives as .wav, a long name
// cut, a name without extension with a final dot.
std::string GetItemDeviceName(const std::string& zItem, const std::string& zRelativePath,
                              bool zIsFolder)
{
    std::string lAscii;
    ToAsciiFileName(zRelativePath, lAscii);
    return zIsFolder ? lAscii : MakeDeviceName(zRelativePath, GetExpectedUploadName(zItem));
}

// The listed entry an item would replace: the one named as the item is looked up, or as the
// item will be called on the device. Without the second name such an entry would be replaced
// without a question.
const cDeviceFileInfo* FindListedEntry(const cDirListIndex& zrListing,
                                       const std::string& zRelativePath,
                                       const std::string& zDeviceName)
{
    std::string lAscii;
    ToAsciiFileName(zRelativePath, lAscii);
    const std::string lLookup = lAscii.substr(0, UPLOAD_LOOKUP_LENGTH);
    const cDeviceFileInfo* lpByLookup = zrListing.Find(lLookup);
    const cDeviceFileInfo* lpByDeviceName = zrListing.Find(zDeviceName);
    // The earlier in listing order, as a walk through the listing would meet them.
    if (lpByLookup == nullptr || (lpByDeviceName != nullptr && lpByDeviceName < lpByLookup))
        return lpByDeviceName;
    return lpByLookup;
}

void AddFile(const std::string& zPath, bool zKeepExisting, sUploadJob& zrJob)
{
    if (zrJob.mOverwrite.IsSkippingIdentical())
        zrJob.mCheckIdentical.insert(zPath);
    if (zKeepExisting)
        zrJob.mKeepExisting.insert(zPath);
    zrJob.mFiles.push_back(zPath);
    zrJob.mTotalSize += GetLocalFileSize(zPath);
}

// Depth-first, in the folder reader's order; empty folders add nothing.
void WalkFolder(const std::string& zFolder, bool zKeepExisting, sUploadJob& zrJob)
{
    cDirectory lDirectory(zFolder);
    if (!lDirectory.First())
        return;
    do
    {
        const std::string lPath = JoinLocalPath(zFolder, lDirectory.GetName());
        if (lDirectory.IsFolder())
            WalkFolder(lPath, zKeepExisting, zrJob);
        else
            AddFile(lPath, zKeepExisting, zrJob);
    } while (lDirectory.Next());
}
} // namespace

bool AskAndCollect(cBatchQuestions& zrQuestions, const cClientProtocol::cDeviceDirList& zrListing,
                   const std::string& zWhere, const std::vector<std::string>& zrItems,
                   sUploadJob& zrJob)
{
    const cDirListIndex lListing(zrListing);
    for (const std::string& lItem : zrItems)
    {
        const std::string lRelative = GetRelativePath(lItem, zrJob.mBaseLength);
        const bool lIsFolder = IsLocalFolder(lItem);
        const std::string lDeviceName = GetItemDeviceName(lItem, lRelative, lIsFolder);
        const cDeviceFileInfo* lpEntry = FindListedEntry(lListing, lRelative, lDeviceName);
        bool lKeepExisting = false;
        if (lpEntry != nullptr)
        {
            // A file meeting a folder of its name, or the reverse, is passed over.
            if (lpEntry->mIsDir != lIsFolder)
            {
                zrJob.mRefused.push_back(
                    {lRelative, TranslateText("Engine", lIsFolder ? UPLOAD_FILE_IN_PLACE_TEXT
                                                                  : UPLOAD_FOLDER_IN_PLACE_TEXT)});
                continue;
            }
            const int32_t lAnswer = zrJob.mOverwrite.Decide(
                zrQuestions, MakeUploadPrompt(lItem, lRelative, lDeviceName, *lpEntry, zWhere));
            if (lAnswer == COPY_CANCEL)
                return false;
            if (lAnswer == COPY_NO)
            {
                zrJob.mKept.push_back(lRelative);
                continue;
            }
            if (lAnswer == COPY_REFUSE)
            {
                zrJob.mRefused.push_back({lItem, zrQuestions.GetRefusal()});
                continue;
            }
            lKeepExisting = lAnswer == COPY_RENAME;
        }
        if (lIsFolder)
            WalkFolder(lItem, lKeepExisting, zrJob);
        else
            AddFile(lItem, lKeepExisting, zrJob);
    }
    return true;
}

std::vector<sPlannedFile> GetPlannedFiles(const sUploadJob& zrJob)
{
    std::vector<sPlannedFile> lFiles;
    lFiles.reserve(zrJob.mFiles.size());
    for (const std::string& lPath : zrJob.mFiles)
    {
        sPlannedFile lFile;
        lFile.mLocalPath = lPath;
        lFile.mRelativePath = GetRelativePath(lPath, zrJob.mBaseLength);
        ToAsciiFileName(GetParentFolder(lFile.mRelativePath), lFile.mDeviceFolder);
        lFile.mDeviceFileName = GetExpectedUploadName(lPath);
        lFile.mCheckIdentical = zrJob.mCheckIdentical.count(lPath) != 0;
        lFile.mKeepExisting = zrJob.mKeepExisting.count(lPath) != 0;
        lFiles.push_back(std::move(lFile));
    }
    return lFiles;
}

void LeaveOutKeptFiles(sUploadJob& zrJob)
{
    std::vector<std::string> lFiles;
    for (const std::string& lPath : zrJob.mFiles)
    {
        if (!zrJob.mPlan.IsKept(lPath))
        {
            lFiles.push_back(lPath);
            continue;
        }
        zrJob.mKept.push_back(GetRelativePath(lPath, zrJob.mBaseLength));
        zrJob.mTotalSize -= std::min(zrJob.mTotalSize, GetLocalFileSize(lPath));
    }
    zrJob.mFiles = std::move(lFiles);
}
