// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/DistinctName.h"

#include "audio/UploadFile.h"

#include <algorithm>

namespace
{
using tIsTaken = std::function<bool(const std::string&)>;

// The first of zName's numbered names that is not taken: zMakeEnd gives what follows the
// base for a number, and base and end together keep within zMaxBase bytes.
std::string MakeNumberedName(const std::string& zName, size_t zMaxBase,
                             const std::function<std::string(unsigned long)>& zMakeEnd,
                             const tIsTaken& zIsTaken)
{
    const size_t lDot = zName.rfind('.');
    const std::string lBase = lDot == std::string::npos ? zName : zName.substr(0, lDot);
    const std::string lExtension = lDot == std::string::npos ? "" : zName.substr(lDot);
    // Each try takes a new number, so as many tries as there are taken names end it.
    for (unsigned long lNumber = 2;; ++lNumber)
    {
        const std::string lEnd = zMakeEnd(lNumber);
        size_t lKept = std::min(lBase.size(), zMaxBase > lEnd.size() ? zMaxBase - lEnd.size() : 0);
        // A cut inside a UTF-8 character would leave half of it.
        while (lKept > 0 && lKept < lBase.size() &&
               (static_cast<unsigned char>(lBase[lKept]) & 0xC0) == 0x80)
            --lKept;
        const std::string lCandidate = lBase.substr(0, lKept) + lEnd + lExtension;
        if (!zIsTaken(lCandidate))
            return lCandidate;
    }
}
} // namespace

std::string MakeDistinctUploadName(const std::string& zName, const tIsTaken& zIsTaken)
{
    return MakeNumberedName(
        zName, UPLOAD_NAME_MAX_BASE,
        [](unsigned long zNumber) { return "~" + std::to_string(zNumber); }, zIsTaken);
}

std::string MakeDistinctLocalName(const std::string& zName, size_t zNameMax,
                                  const tIsTaken& zIsTaken)
{
    const size_t lDot = zName.rfind('.');
    const size_t lExtension = lDot == std::string::npos ? 0 : zName.size() - lDot;
    const size_t lMaxBase = zNameMax > lExtension ? zNameMax - lExtension : 0;
    return MakeNumberedName(
        zName, lMaxBase, [](unsigned long zNumber) { return " (" + std::to_string(zNumber) + ")"; },
        zIsTaken);
}
