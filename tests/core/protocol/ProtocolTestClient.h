// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/ClientProtocol.h"

#include <string>
#include <vector>

// A protocol client whose transport records what it is offered. It accepts everything unless
// told to accept at most mAcceptLimit bytes per call (0: nothing).
class cRecordingClient : public cClientProtocol
{
  public:
    int32_t SendBytes(const uint8_t* zpData, int32_t zLength) override;

    // Every block handed to SendBytes, and the part of it that was accepted.
    std::vector<std::string> mOffered;
    std::vector<std::string> mAccepted;
    int32_t mAcceptLimit = -1;

    std::string GetAcceptedText() const;
    void Feed(const std::string& zBytes);
    // Feeds the bytes in consecutive pieces of the given sizes (the last piece takes the rest).
    void FeedPieces(const std::string& zBytes, const std::vector<size_t>& zSizes);
    // Starts a session and completes it with a welcome of the given version.
    void Connect(const std::string& zVersion = "1.10");
};

// The 4-byte length of a download body, least significant byte first.
std::string MakeLengthBytes(uint32_t zLength);
std::string MakeDownloadBody(const std::string& zContent);
std::string MakeWelcome(const std::string& zName, const std::string& zVersion,
                        const std::string& zId);
