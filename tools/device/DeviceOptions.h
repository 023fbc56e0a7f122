// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/NetworkNumbers.h"

#include <cstdint>
#include <string>
#include <vector>

enum eAnnounceMode
{
    ANNOUNCE_OFF,
    ANNOUNCE_LOOPBACK,
    ANNOUNCE_LAN,
};

// Everything the command line can choose; the defaults are a well-behaved device.
struct cDeviceOptions
{
    std::string mRoot;
    std::string mListenAddress = "127.0.0.1";
    uint16_t mPort = DEVICE_PORT;
    std::string mName = "Quillbox Test Device";
    std::string mVersion = "1.10";
    std::string mId = "QBX-0001";
    eAnnounceMode mAnnounce = ANNOUNCE_LOOPBACK;
    double mAnnounceIntervalSeconds = 3.0;
    // Folders relative to the root, "" for the root itself.
    std::vector<std::string> mReadOnly;
    std::vector<std::string> mNoCreate;
    std::vector<std::string> mNoDelete;
    // Faults asked for by tests and demos.
    bool mNoWelcome = false;
    bool mBadWelcome = false;
    bool mBadListing = false;
    bool mGarbageAfterReply = false;
    bool mCloseAfterBytes = false;
    uint64_t mCloseAfterBytesCount = 0;
    uint64_t mSlowBytesPerSecond = 0;     // 0: as fast as the socket takes it
    uint64_t mSlowReadBytesPerSecond = 0; // 0: reads whatever arrives
    bool mHelp = false;
    bool mShowVersion = false;
    // Remarks for standard error, such as an old spelling that still works.
    std::vector<std::string> mNotes;
};

// Parses the arguments after the program name. Returns an empty text on success, else
// what is wrong with them.
std::string ParseDeviceOptions(const std::vector<std::string>& zrArgs, cDeviceOptions& zrOptions);
// The --help text; its option lines ("  OPTION  meaning") also make the manual's option list.
std::string GetDeviceUsage();
