// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/DirListIndex.h"

#include "local/Unicode.h"

// Groups the listing's positions by folded name, pushing them in ascending order so that entries
// sharing a name stay in listing order. FindAll folds the asked name the same way and turns
// positions into pointers into the caller's listing; Find takes the first. Positions past the
// listing's current end are skipped.
cDirListIndex::cDirListIndex(const cClientProtocol::cDeviceDirList& zrList) : mrList(zrList)
{
    mEntries.reserve(zrList.mFile.size());
    for (size_t lIndex = 0; lIndex < zrList.mFile.size(); ++lIndex)
        mEntries[GetCaselessKey(zrList.mFile[lIndex].mName)].push_back(lIndex);
}

std::vector<const cDirListIndex::cDeviceFileInfo*>
cDirListIndex::FindAll(const std::string& zName) const
{
    std::vector<const cDeviceFileInfo*> lFound;
    const auto lEntries = mEntries.find(GetCaselessKey(zName));
    if (lEntries == mEntries.end())
        return lFound;
    for (const size_t lIndex : lEntries->second)
        if (lIndex < mrList.mFile.size())
            lFound.push_back(&mrList.mFile[lIndex]);
    return lFound;
}

const cDirListIndex::cDeviceFileInfo* cDirListIndex::Find(const std::string& zName) const
{
    const std::vector<const cDeviceFileInfo*> lFound = FindAll(zName);
    return lFound.empty() ? nullptr : lFound.front();
}
