// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's exit codes, as its manual page lists them.
constexpr int CLI_EXIT_DONE = 0;
constexpr int CLI_EXIT_USAGE = 1;
// No device reached, or the connection lost before anything was done.
constexpr int CLI_EXIT_NO_DEVICE = 2;
// Some items failed or were refused.
constexpr int CLI_EXIT_ITEMS = 3;
constexpr int CLI_EXIT_INTERRUPTED = 130;
