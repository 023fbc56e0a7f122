// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceRights.h"

#include "DevicePaths.h"

#include <utility>

// Decides what may be done at a relative path by comparing it with three lists of folders. The
// lists are set at construction, and the rights strings are put together from the same checks that
// allow or refuse an operation, so both follow one set of rules. An empty list protects nothing.
cDeviceRights::cDeviceRights(std::vector<std::string> zReadOnly, std::vector<std::string> zNoCreate,
                             std::vector<std::string> zNoDelete)
    : mReadOnly(std::move(zReadOnly)), mNoCreate(std::move(zNoCreate)),
      mNoDelete(std::move(zNoDelete))
{
}

bool cDeviceRights::IsCoveredBy(const std::string& zPath, const std::vector<std::string>& zrRules)
{
    for (const std::string& lRule : zrRules)
        if (IsSameOrInside(zPath, lRule))
            return true;
    return false;
}

bool cDeviceRights::IsReadOnly(const std::string& zFolder) const
{
    return IsCoveredBy(zFolder, mReadOnly);
}

bool cDeviceRights::CanCreateIn(const std::string& zFolder) const
{
    return !IsCoveredBy(zFolder, mNoCreate);
}

bool cDeviceRights::CanDelete(const std::string& zEntry) const
{
    // With no-delete on "Music", the entry "Music/a.wav" is refused here through its parent.
    // "Music" itself has the parent "", which that rule does not cover, so the loop below has to
    // refuse it.
    if (zEntry.empty() || IsCoveredBy(GetParentRelative(zEntry), mNoDelete))
        return false;
    // Deleting a folder deletes the protected entries below it too.
    for (const std::string& lRule : mNoDelete)
        if (IsSameOrInside(lRule, zEntry))
            return false;
    return true;
}

std::string cDeviceRights::GetFolderRights(const std::string& zFolder) const
{
    std::string lRights = "---";
    if (CanCreateIn(zFolder))
        lRights[0] = 'c';
    // The served folder itself keeps '-' here, since CanDelete refuses the empty path.
    if (CanDelete(zFolder))
        lRights[1] = 'd';
    if (IsReadOnly(zFolder))
        lRights[2] = 'r';
    return lRights;
}

std::string cDeviceRights::GetEntryRights(const std::string& zEntry, bool zIsDir) const
{
    if (zIsDir)
        return GetFolderRights(zEntry);
    // A file is as writable as the folder that holds it.
    std::string lRights = "---";
    if (CanDelete(zEntry))
        lRights[1] = 'd';
    if (IsReadOnly(GetParentRelative(zEntry)))
        lRights[2] = 'r';
    return lRights;
}

std::string GetParentRelative(const std::string& zEntry)
{
    const size_t lSlash = zEntry.rfind('/');
    // "a/b/c" gives "a/b"; a name without a slash gives "".
    return lSlash == std::string::npos ? std::string() : zEntry.substr(0, lSlash);
}
