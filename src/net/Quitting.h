// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Once the program has begun to end, nothing new may start: every wait ends as failed, no
// connection is made and no dialog is shown (each answers as cancelled). Process-wide, like
// the application it describes.
void BeginQuitting();
bool IsQuitting();
// The window that was ending has gone; only a test makes another one.
void EndQuitting();
