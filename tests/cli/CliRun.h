// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// What one run of the built quillbox-cli gave.
struct sCliResult
{
    // The exit code; -1 when it did not end by itself in time or died of a signal.
    int mExit = -1;
    std::string mOut;
    std::string mErr;
};

// Runs quillbox-cli with zArguments, stdin from /dev/null (no terminal), stdout and stderr
// read to their end. zWhileRunning, when given, is called every few milliseconds with the
// program's pid and the output so far, until the program ends; it may signal it.
sCliResult RunCli(const std::vector<std::string>& zArguments,
                  const std::function<void(pid_t, const sCliResult&)>& zWhileRunning = nullptr);

// Runs quillbox-cli on a terminal of its own: stdin, stdout and stderr are one pseudo-terminal,
// whose output comes back in mOut. zAnswer is typed once the output holds zPrompt.
sCliResult RunCliOnTerminal(const std::vector<std::string>& zArguments, const std::string& zPrompt,
                            const std::string& zAnswer);

// The lines of a text, without their line feeds.
std::vector<std::string> SplitLines(const std::string& zText);
