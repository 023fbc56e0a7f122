// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/Clock.h"

#include <chrono>

// Reads the monotonic steady clock as seconds.
double GetCurrentTime()
{
    const auto lSinceStart = std::chrono::steady_clock::now().time_since_epoch();
    // A double keeps the fraction: 1500 ms gives 1.5.
    return std::chrono::duration<double>(lSinceStart).count();
}
