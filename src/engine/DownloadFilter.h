// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/DownloadPlan.h"

#include <cstdint>
#include <string>

// A job built on the download (the import) says which planned files are fetched, and hears of
// each one that stands complete under its final name. With a filter the download never writes
// over a file already here: a fetched file whose name is taken gets a free one beside it.
class cDownloadFilter
{
  public:
    virtual ~cDownloadFilter() = default;
    // Asked once for each planned file once the walk is done, before anything is fetched; a
    // file it does not want leaves the plan, and the job tells why in its own report.
    virtual bool WantsFile(const sDownloadEntry& zrEntry) = 0;
    // The file of zrEntry stands complete as zLocalPath: zArrivedBytes were written, zDigest
    // is their SHA-256 when the client hashed them ("" otherwise).
    virtual void FilePlaced(const sDownloadEntry& zrEntry, const std::string& zLocalPath,
                            uint64_t zArrivedBytes, const std::string& zDigest) = 0;
};
