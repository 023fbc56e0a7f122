// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/NameClashController.h"
#include "protocol/ClientProtocol.h"
#include "protocol/DirListIndex.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class Controller;
class cModalSession;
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
};

// A device folder as the user knows it: "Test Device:/Music".
std::string GetShownDeviceFolder(const std::string& zDeviceName, const std::string& zFolder);
// The device lists the entry with exactly zSize bytes (an entry with no size never has).
bool HasListedSize(const cClientProtocol::cDeviceFileInfo& zrListed, uint64_t zSize);

// Where the files of one upload go on the device, settled before any is sent: files that the
// ASCII form or the cut would give one name are shown, and the later ones named apart.
class cUploadPlan
{
  public:
    enum ePrepared
    {
        PLAN_READY,
        PLAN_CANCELLED,
        PLAN_FAILED,
    };

    // Lists the device folders the plan needs (those with a clash or with files under Skip
    // Identical) and asks about clashes, then about each file under Skip Identical whose
    // device copy the dates cannot call identical. PLAN_FAILED with zrError when the
    // connection went.
    ePrepared Prepare(Controller& zrController, const std::string& zrDevicePath,
                      const std::vector<sPlannedFile>& zrFiles, cOverwriteAnswers& zrAnswers,
                      std::string& zrError);
    // The name below the target folder the file goes under: zDeviceName, or the distinct
    // name the user chose for it.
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
    bool ListFolder(Controller& zrController, const std::string& zrDevicePath,
                    const std::string& zFolder, std::unique_ptr<cModalSession>& zrpSession,
                    std::string& zrError);
    const sListedFolder* FindListed(const std::string& zFolder) const;
    // The listed files of that name below the target folder, in listing order.
    std::vector<const cClientProtocol::cDeviceFileInfo*>
    FindListedFiles(const std::string& zDeviceName) const;
    // Asks about the files under Skip Identical whose device copy is older than the local
    // file, or has a date that cannot be read. False when the user cancelled.
    bool AskAboutUndated(Controller& zrController, const std::string& zrDevicePath,
                         const std::vector<sPlannedFile>& zrFiles, cOverwriteAnswers& zrAnswers);
    // Names the later files of each clash in the folder apart; a row for each file of a clash.
    void NameClashesApart(const std::string& zFolder,
                          const std::vector<const sPlannedFile*>& zrFiles, tClashRows& zrRows);

    std::map<std::string, sListedFolder> mListed;
    std::map<std::string, std::string> mDistinctNames;
    std::set<std::string> mCheckIdentical;
    std::set<std::string> mKept;
};
