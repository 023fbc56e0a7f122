// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Quitting.h"

namespace
{
// One flag for the whole process, raised by BeginQuitting and cleared by EndQuitting.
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
