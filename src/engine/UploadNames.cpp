// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/UploadNames.h"

#include "audio/UploadFile.h"
#include "local/LocalPaths.h"
#include "local/Unicode.h"

#include <algorithm>

namespace
{
// Where the base length starts; local paths this long cannot be opened anyway.
const size_t UPLOAD_FIRST_BASE_LENGTH = 1024;
} // namespace

size_t GetBaseLength(const std::vector<std::string>& zrItems)
{
    size_t lBase = UPLOAD_FIRST_BASE_LENGTH;
    for (const std::string& lItem : zrItems)
    {
        // Local paths part at "/" only: a folder whose name ends in "\" keeps its name.
        const std::string lParent = GetParentFolder(lItem);
        const size_t lLength = lParent == "/" ? 1 : lParent.size() + 1;
        lBase = std::min(lBase, lLength);
    }
    return lBase;
}

std::string GetRelativePath(const std::string& zPath, size_t zBaseLength)
{
    return zPath.substr(std::min(zBaseLength, zPath.size()));
}

std::string MakeDeviceName(const std::string& zRelativePath, const std::string& zUploadName)
{
    std::string lFolder;
    ToAsciiFileName(GetParentFolder(zRelativePath), lFolder);
    return AppendPathComponent(lFolder, zUploadName);
}

std::string GetExpectedUploadName(const std::string& zPath)
{
    cUploadFile lFile(zPath);
    lFile.SetUploadNameForSource();
    return lFile.mUploadName;
}

std::string JoinDevicePath(const std::string& zFolder, const std::string& zSubFolder)
{
    return zSubFolder.empty() ? zFolder : AppendPathComponent(zFolder, zSubFolder);
}
