// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/VirtualIo.h"

#include <cstdio>
#include <sys/types.h>

namespace
{
// Lets libsndfile work on a stdio FILE through a table of callbacks, with the handle passed as
// user data. The callbacks hold no state: the position lives in the FILE, and nothing here closes
// it, so that stays with whoever opened it.
FILE* AsFile(void* zpUserData)
{
    return static_cast<FILE*>(zpUserData);
}

SF_VIRTUAL_IO gFileVirtualIo = {VioGetFileLength, VioSeek, VioRead, VioWrite, VioTell};
} // namespace

sf_count_t VioGetFileLength(void* zpUserData)
{
    // Leaves the position at the start: libsndfile keeps its own position across this.
    FILE* lpFile = AsFile(zpUserData);
    fseeko(lpFile, 0, SEEK_END);
    const sf_count_t lLength = ftello(lpFile);
    fseeko(lpFile, 0, SEEK_SET);
    return lLength;
}

sf_count_t VioSeek(sf_count_t zOffset, int zOrigin, void* zpUserData)
{
    FILE* lpFile = AsFile(zpUserData);
    fseeko(lpFile, static_cast<off_t>(zOffset), zOrigin);
    // libsndfile expects the new position as the answer, not fseeko's status.
    return ftello(lpFile);
}

sf_count_t VioRead(void* zpBuffer, sf_count_t zCount, void* zpUserData)
{
    // An item size of 1 makes fread count bytes, so a short read reports exactly what was got.
    return static_cast<sf_count_t>(
        std::fread(zpBuffer, 1, static_cast<size_t>(zCount), AsFile(zpUserData)));
}

sf_count_t VioWrite(const void* zpBuffer, sf_count_t zCount, void* zpUserData)
{
    return static_cast<sf_count_t>(
        std::fwrite(zpBuffer, 1, static_cast<size_t>(zCount), AsFile(zpUserData)));
}

sf_count_t VioTell(void* zpUserData)
{
    return ftello(AsFile(zpUserData));
}

SF_VIRTUAL_IO* GetFileVirtualIo()
{
    return &gFileVirtualIo;
}
