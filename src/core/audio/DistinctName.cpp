// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/DistinctName.h"

#include "audio/UploadFile.h"

std::string MakeDistinctUploadName(const std::string& zName,
                                   const std::function<bool(const std::string&)>& zIsTaken)
{
    const size_t lDot = zName.rfind('.');
    const std::string lBase = lDot == std::string::npos ? zName : zName.substr(0, lDot);
    const std::string lExtension = lDot == std::string::npos ? "" : zName.substr(lDot);
    // Each try takes a new number, so as many tries as there are taken names end it.
    for (unsigned long lNumber = 2;; ++lNumber)
    {
        const std::string lEnd = "~" + std::to_string(lNumber);
        const size_t lKept =
            UPLOAD_NAME_MAX_BASE > lEnd.size() ? UPLOAD_NAME_MAX_BASE - lEnd.size() : 0;
        const std::string lCandidate = lBase.substr(0, lKept) + lEnd + lExtension;
        if (!zIsTaken(lCandidate))
            return lCandidate;
    }
}
