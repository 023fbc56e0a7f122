// SPDX-License-Identifier: GPL-3.0-or-later
// Any answer another program writes at a drop: the folder taken is always an existing local
// folder, written without steps up or aside, and the offered name is what the answer ends in.
#include "local/DropFolder.h"
#include "local/LocalFiles.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
const char* const OFFERED_NAME = "take 1.wav";

void Require(bool zCondition)
{
    if (!zCondition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* zpData, size_t zSize)
{
    const std::string lAnswer(reinterpret_cast<const char*>(zpData), zSize);
    std::string lFolder = "left over";
    const std::string lRefusal = GetDropFolderRefusal(lAnswer, OFFERED_NAME, "studio-pc", lFolder);
    if (!lRefusal.empty())
    {
        Require(lFolder.empty());
        return 0;
    }
    Require(!lFolder.empty() && lFolder[0] == '/' && IsLocalFolder(lFolder));
    Require(lFolder.find('\0') == std::string::npos);
    const std::string lSlashed = lFolder + "/";
    Require(lSlashed.find("/../") == std::string::npos &&
            lSlashed.find("/./") == std::string::npos);
    return 0;
}
