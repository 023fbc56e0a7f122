// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BatchQuestions.h"
#include "engine/DeviceLink.h"
#include "protocol/ClientProtocol.h"
#include "protocol/DirListIndex.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class cOverwriteAnswers;

// One collected file of an upload, named as the device will name it.
struct sPlannedFile
{
    std::string mLocalPath;
    // As the user knows it: the path below the folder the items came from.
    std::string mRelativePath;
    // ASCII folders below the target folder ("" for the target itself) and the pipeline's name.
    std::string mDeviceFolder;
    std::string mDeviceFileName;
    // Skip Identical holds for the file.
    bool mCheckIdentical = false;
    // The user chose to keep what the device holds under the file's name: the file goes under
    // a distinct one.
    bool mKeepExisting = false;
};

// A device folder as the user knows it: "Test Device:/Music".
std::string GetShownDeviceFolder(const std::string& zDeviceName, const std::string& zFolder);
// The device lists the entry with exactly zSize bytes (an entry with no size never has).
bool HasListedSize(const cClientProtocol::cDeviceFileInfo& zrListed, uint64_t zSize);
// The overwrite question about the listed entry zrEntry in zWhere that the local item would
// replace: zShownName is the item as the user knows it, zDeviceName the name the upload gives
// it. A file the device holds under that name, not under the item's own, is named as the
// device names it.
sOverwritePrompt MakeUploadPrompt(const std::string& zLocalPath, const std::string& zShownName,
                                  const std::string& zDeviceName,
                                  const cClientProtocol::cDeviceFileInfo& zrEntry,
                                  const std::string& zWhere);

// Where the files of one upload go on the device, settled before any is sent: files that the
// ASCII form or the cut would give one name are shown, and the later ones named apart; a file
// whose device name the user keeps for the device's copy is named apart from it.
class cUploadPlan
{
  public:
    enum ePrepared
    {
        PLAN_READY,
        PLAN_CANCELLED,
        PLAN_FAILED,
    };

    // Lists the device folders the plan needs (those with a clash, with files under Skip
    // Identical or with files kept apart from the device's copies) through zrLink; zrTarget
    // is the target folder's listing. PLAN_FAILED with zrError when the connection went.
    ePrepared ListFolders(cDeviceLink& zrLink, const std::string& zrDevicePath,
                          const cClientProtocol::cDeviceDirList& zrTarget,
                          const std::vector<sPlannedFile>& zrFiles, std::string& zrError);
    // Names files apart and asks about clashes, then about each file under Skip Identical
    // whose device copy the dates cannot call identical. False when the user cancelled.
    bool Ask(cBatchQuestions& zrQuestions, const std::string& zDeviceName,
             const std::string& zrDevicePath, const std::vector<sPlannedFile>& zrFiles,
             cOverwriteAnswers& zrAnswers);
    // The name below the target folder the file goes under: zDeviceName, or the distinct
    // name the plan gave it.
    std::string GetDeviceName(const std::string& zLocalPath, const std::string& zDeviceName) const;
    // Skip Identical holds for the file, the device lists a file of that name and size, and
    // the device's copy is not older than the local file.
    bool IsIdenticalOnDevice(const std::string& zLocalPath, const std::string& zDeviceName,
                             uint64_t zSize) const;
    // The user kept the device's copy when asked about the file.
    bool IsKept(const std::string& zLocalPath) const { return mKept.count(zLocalPath) != 0; }

  private:
    struct sListedFolder
    {
        cClientProtocol::cDeviceDirList mList;
        std::unique_ptr<cDirListIndex> mpIndex;
    };
    using tClashRows = std::vector<sClashRow>;

    // Lists a device folder below the target once, when it is there; a folder the device has
    // not got lists nothing. False when the user cancelled or the connection went.
    bool ListFolder(cDeviceLink& zrLink, const std::string& zrDevicePath,
                    const std::string& zFolder, std::string& zrError);
    const sListedFolder* FindListed(const std::string& zFolder) const;
    // The listed files of that name below the target folder, in listing order.
    std::vector<const cClientProtocol::cDeviceFileInfo*>
    FindListedFiles(const std::string& zDeviceName) const;
    // Asks about the files under Skip Identical whose device copy is older than the local
    // file, or has a date that cannot be read. False when the user cancelled.
    bool AskAboutUndated(cBatchQuestions& zrQuestions, const std::string& zDeviceName,
                         const std::string& zrDevicePath, const std::vector<sPlannedFile>& zrFiles,
                         cOverwriteAnswers& zrAnswers);
    // Names the later files of each clash in the folder apart, and a file kept apart from the
    // device's copy; a row for each file of a clash.
    void NameFilesApart(const std::string& zFolder, const std::vector<const sPlannedFile*>& zrFiles,
                        tClashRows& zrRows);

    std::map<std::string, sListedFolder> mListed;
    std::map<std::string, std::string> mDistinctNames;
    std::set<std::string> mCheckIdentical;
    std::set<std::string> mKept;
};
