// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProtocolTestClient.h"

#include <algorithm>

// Replaces the transport with a record, so tests can see what the client sends and play in replies
// by hand. SendBytes logs the whole block as offered but only the taken part as accepted; a
// negative limit takes everything, and the limit counts per call, not in total. The free functions
// build reply bytes for Feed and FeedPieces.
int32_t cRecordingClient::SendBytes(const uint8_t* zpData, int32_t zLength)
{
    const char* lpText = reinterpret_cast<const char*>(zpData);
    const int32_t lAccepted = (mAcceptLimit < 0) ? zLength : std::min(zLength, mAcceptLimit);
    mOffered.emplace_back(lpText, static_cast<size_t>(zLength));
    mAccepted.emplace_back(lpText, static_cast<size_t>(lAccepted));
    return lAccepted;
}

std::string cRecordingClient::GetAcceptedText() const
{
    std::string lText;
    for (const std::string& lBlock : mAccepted)
        lText += lBlock;
    return lText;
}

void cRecordingClient::Feed(const std::string& zBytes)
{
    ReceiveBytes(reinterpret_cast<const uint8_t*>(zBytes.data()),
                 static_cast<int32_t>(zBytes.size()));
}

void cRecordingClient::FeedPieces(const std::string& zBytes, const std::vector<size_t>& zSizes)
{
    size_t lOffset = 0;
    for (size_t lIndex = 0; lIndex < zSizes.size() && lOffset < zBytes.size(); ++lIndex)
    {
        // The last size stands for all that remains: "abcdef" with sizes 2 and 1 arrives as "ab"
        // and "cdef". An empty size list feeds nothing.
        const bool lLast = lIndex + 1 == zSizes.size();
        const size_t lSize =
            lLast ? zBytes.size() - lOffset : std::min(zSizes[lIndex], zBytes.size() - lOffset);
        if (lSize > 0)
            Feed(zBytes.substr(lOffset, lSize));
        lOffset += lSize;
    }
}

void cRecordingClient::Connect(const std::string& zVersion)
{
    BeginSession();
    Feed(MakeWelcome("Recorder", zVersion, "ID-1"));
}

std::string MakeLengthBytes(uint32_t zLength)
{
    std::string lBytes;
    // Lowest byte first: a length of 5 becomes 05 00 00 00.
    for (int lShift = 0; lShift < 32; lShift += 8)
        lBytes += static_cast<char>((zLength >> lShift) & 0xFF);
    return lBytes;
}

std::string MakeDownloadBody(const std::string& zContent)
{
    return MakeLengthBytes(static_cast<uint32_t>(zContent.size())) + zContent;
}

std::string MakeWelcome(const std::string& zName, const std::string& zVersion,
                        const std::string& zId)
{
    return "<welcome>Name = \"" + zName + "\" Version = \"" + zVersion + "\" ID = \"" + zId +
           "\"</welcome>";
}
