// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sndfile.h>

// libsndfile reaches the files only through these; the user data is the FILE handle.
sf_count_t VioGetFileLength(void* zpUserData);
sf_count_t VioSeek(sf_count_t zOffset, int zOrigin, void* zpUserData);
sf_count_t VioRead(void* zpBuffer, sf_count_t zCount, void* zpUserData);
sf_count_t VioWrite(const void* zpBuffer, sf_count_t zCount, void* zpUserData);
sf_count_t VioTell(void* zpUserData);

// The five callbacks above, ready for sf_open_virtual.
SF_VIRTUAL_IO* GetFileVirtualIo();
