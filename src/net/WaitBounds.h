// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How long the program waits on a device before it gives up. Every wait on the device ends
// within one of these, whatever the device does or fails to do.

// A connect and its welcome together: a host that drops the connect, and a device that
// accepts it but never greets, both end here.
constexpr double WAIT_CONNECT_SECONDS = 10.0;
// An operation under way with no byte in either direction for this long has stalled: it
// fails, and the connection is closed.
constexpr double WAIT_STALL_SECONDS = 30.0;
// From this much silence on, the progress dialog counts it for the user.
constexpr double WAIT_SILENCE_SHOWN_SECONDS = 4.0;
// A cancelled reply still gets this long to come in.
constexpr double REPLY_GRACE_SECONDS = 4.0;
// Bytes still queued when a graceful close starts get this long to leave.
constexpr int SOCKET_CLOSE_BOUND_MS = 2000;

// The bounds a window waits by; tests shorten them to run in seconds.
struct sWaitBounds
{
    double mConnectSeconds = WAIT_CONNECT_SECONDS;
    double mStallSeconds = WAIT_STALL_SECONDS;
    double mSilenceShownSeconds = WAIT_SILENCE_SHOWN_SECONDS;
};
