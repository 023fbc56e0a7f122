// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/ClientProtocol.h"

#include <string>
#include <unordered_map>
#include <vector>

// A listing's entries by name, compared as EqualsNoCase compares: built once, so asking for
// many names costs one folding per name instead of one per name and entry. The listing must
// stay as it is while the index is used.
class cDirListIndex
{
  public:
    using cDeviceFileInfo = cClientProtocol::cDeviceFileInfo;

    explicit cDirListIndex(const cClientProtocol::cDeviceDirList& zrList);

    // The first entry, in listing order, of that name; null when there is none.
    const cDeviceFileInfo* Find(const std::string& zName) const;
    // Every entry of that name, in listing order.
    std::vector<const cDeviceFileInfo*> FindAll(const std::string& zName) const;

  private:
    const cClientProtocol::cDeviceDirList& mrList;
    std::unordered_map<std::string, std::vector<size_t>> mEntries;
};
