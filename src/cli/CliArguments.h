// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/NetworkNumbers.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr double CLI_DEFAULT_WAIT_SECONDS = 3.0;

enum class eCliCommand
{
    NONE,
    DEVICES,
    LS,
    DU,
    GET,
    PUT,
    RM,
    MKDIR,
    MV,
    IMPORT
};

// What to do with an item that exists already.
enum class eCliExisting
{
    // Not given: a prompt on a terminal, else the item is refused.
    UNSET,
    ASK,
    SKIP,
    SKIP_IDENTICAL,
    REPLACE,
    RENAME
};

// The command line as it was understood.
struct sCliOptions
{
    eCliCommand mCommand = eCliCommand::NONE;
    std::string mCommandName;
    std::vector<std::string> mArguments;
    bool mHelp = false;
    bool mVersion = false;
    bool mLong = false;
    bool mRecursive = false;
    bool mDryRun = false;
    bool mJson = false;
    bool mQuiet = false;
    bool mProgress = false;
    // "" when not given; mPort is then the default.
    std::string mHost;
    uint16_t mPort = DEVICE_PORT;
    std::string mDevice;
    double mWaitSeconds = CLI_DEFAULT_WAIT_SECONDS;
    eCliExisting mExisting = eCliExisting::UNSET;
    // import: "" when --library was not given.
    std::string mLibrary;
    bool mFetchDeleted = false;
    bool mRemoveVerified = false;
};

// Reads the arguments after the program's name into zrOptions: "" when they make a command
// line (or ask for --help or --version), else what is wrong with them, for the user.
std::string ParseCliArguments(const std::vector<std::string>& zrArguments, sCliOptions& zrOptions);
// "ADDRESS[:PORT]" into an IPv4 address and a port; false when it is none.
bool ParseHostPort(const std::string& zText, std::string& zrAddress, uint16_t& zrPort);
// The --help text.
std::string GetCliUsage();
