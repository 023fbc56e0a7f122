// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/OverwritePrompt.h"

#include <functional>

// Whether questions can be asked: stdin and stderr are both terminals.
bool CanAskOnTerminal();

// Asks on the terminal what to do with an item that exists already, and reads the answer
// from stdin while the event loop runs (so Ctrl+C still stops the program): one of the COPY_
// answers, COPY_CANCEL when the user quits, stdin ends or zIsStopped turns true.
int32_t AskOverwriteOnTerminal(const sOverwritePrompt& zrPrompt,
                               const std::function<bool()>& zIsStopped);
