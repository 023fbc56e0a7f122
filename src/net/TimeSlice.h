// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The waiting loops serve the program's events in short slices: every event for up to
// SLICE_SECONDS, then a sleep of SLICE_PAUSE_SECONDS. A slice ends early as soon as its end
// condition holds, so no time is lost once what the caller waits for has happened.
constexpr double SLICE_SECONDS = 0.1;
constexpr float SLICE_PAUSE_SECONDS = 0.01f;

using tSliceEnd = std::function<bool()>;

// Handles every event for up to zSeconds (not returning once one is handled). The end
// condition, when given, is checked before the first event and after each batch of events.
// Answers true when the condition ended the slice, false when the time ran out.
bool RunTimeSlice(double zSeconds, const tSliceEnd& zEndEarly = nullptr);

// One turn of a waiting loop: RunTimeSlice(SLICE_SECONDS), then the pause; the pause is left
// out when the end condition ended the slice. Answers as RunTimeSlice.
bool WaitTimeSlice(const tSliceEnd& zEndEarly = nullptr);
