// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Seconds on a clock that never jumps (not calendar time): only differences mean something.
// The waiting loops and the device list's ages are measured with it.
double GetCurrentTime();
