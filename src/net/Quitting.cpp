// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/Quitting.h"

namespace
{
// One flag, not a count: a single EndQuitting undoes any number of BeginQuitting calls.
bool gQuitting = false;
} // namespace

void BeginQuitting()
{
    gQuitting = true;
}

bool IsQuitting()
{
    return gQuitting;
}

void EndQuitting()
{
    gQuitting = false;
}
