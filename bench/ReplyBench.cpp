// SPDX-License-Identifier: GPL-3.0-or-later
// A listing reply fed to the protocol client in reads of one size, against copying the same
// reads into a buffer and searching it once for the closing tag. Prints the CPU seconds of
// each (the median of RUNS, the two taking turns) and what the client made of the reply.
//   quillbox_bench_reply [REPLY_BYTES [RUNS [READ_SIZE...]]]
//       (524000 bytes, 5 runs; reads of 1 byte, 16 KiB and the whole reply)

#include "protocol/ClientProtocol.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace
{
class cBenchClient : public cClientProtocol
{
  public:
    int32_t SendBytes(const uint8_t*, int32_t zLength) override { return zLength; }
};

// A listing of about zBytes bytes: entries as a device sends them, then the closing tag.
std::string MakeListing(size_t zBytes, size_t& zrEntries)
{
    std::string lReply = "<dir>Rights = \"cd-\"";
    zrEntries = 0;
    for (;;)
    {
        const std::string lEntry = "<Name = \"take " + std::to_string(zrEntries) +
                                   ".wav\" Type = \"File\" Date = \"2026-12-18 10:00:00\" "
                                   "Size = \"1000\" Rights = \"cd-\">";
        if (lReply.size() + lEntry.size() + 6 > zBytes)
            break;
        lReply += lEntry;
        ++zrEntries;
    }
    return lReply + "</dir>";
}

double CpuSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The client's CPU seconds for the reply; zrResult tells what became of it.
double FeedClient(const std::string& zReply, size_t zReadSize, std::string& zrResult)
{
    cBenchClient lClient;
    lClient.BeginSession();
    const std::string lWelcome =
        "<welcome>Name = \"Bench\" Version = \"1.10\" ID = \"B\"</welcome>";
    lClient.ReceiveBytes(reinterpret_cast<const uint8_t*>(lWelcome.data()),
                         static_cast<int32_t>(lWelcome.size()));
    cClientProtocol::cDeviceDirList lList;
    lClient.GetDirectory("", &lList);
    const double lStart = CpuSeconds();
    for (size_t lOffset = 0;
         lOffset < zReply.size() && lClient.mState == cClientProtocol::FTS_WAIT_DIR;
         lOffset += zReadSize)
    {
        const size_t lCount = std::min(zReadSize, zReply.size() - lOffset);
        lClient.ReceiveBytes(reinterpret_cast<const uint8_t*>(zReply.data() + lOffset),
                             static_cast<int32_t>(lCount));
    }
    const double lSeconds = CpuSeconds() - lStart;
    if (lClient.mState == cClientProtocol::FTS_IDLE)
        zrResult = std::to_string(lList.mFile.size()) + " entries";
    else
        zrResult = "refused: " + lClient.mLastError;
    return lSeconds;
}

// The floor: the same reads appended to a buffer, which is then searched once.
double FeedBaseline(const std::string& zReply, size_t zReadSize)
{
    const double lStart = CpuSeconds();
    std::string lBuffer;
    for (size_t lOffset = 0; lOffset < zReply.size(); lOffset += zReadSize)
        lBuffer.append(zReply, lOffset, std::min(zReadSize, zReply.size() - lOffset));
    const bool lFound = lBuffer.find("</dir>") != std::string::npos;
    const double lSeconds = CpuSeconds() - lStart;
    if (!lFound)
        std::fprintf(stderr, "baseline lost the closing tag\n");
    return lSeconds;
}

double Median(std::vector<double> zValues)
{
    std::sort(zValues.begin(), zValues.end());
    const size_t lMiddle = zValues.size() / 2;
    return zValues.size() % 2 ? zValues[lMiddle] : (zValues[lMiddle - 1] + zValues[lMiddle]) / 2;
}
} // namespace

int main(int zArgCount, char** zpArgs)
{
    const size_t lBytes = zArgCount > 1 ? std::strtoul(zpArgs[1], nullptr, 10) : 524000;
    const int lRuns = std::max(1, zArgCount > 2 ? std::atoi(zpArgs[2]) : 5);
    size_t lEntries = 0;
    const std::string lReply = MakeListing(lBytes, lEntries);
    std::vector<size_t> lReadSizes;
    for (int lArg = 3; lArg < zArgCount; ++lArg)
        lReadSizes.push_back(std::max<size_t>(1, std::strtoul(zpArgs[lArg], nullptr, 10)));
    if (lReadSizes.empty())
        lReadSizes = {1, 16384, lReply.size()};
    std::printf("reply of %zu bytes, %zu entries, median of %d runs (CPU seconds)\n", lReply.size(),
                lEntries, lRuns);
    std::printf("%10s %12s %12s %8s  %s\n", "read size", "client", "baseline", "ratio", "result");
    for (const size_t lReadSize : lReadSizes)
    {
        std::vector<double> lClient;
        std::vector<double> lBaseline;
        std::string lResult;
        for (int lRun = 0; lRun < lRuns; ++lRun)
        {
            if (lRun % 2 == 0)
                lClient.push_back(FeedClient(lReply, lReadSize, lResult));
            lBaseline.push_back(FeedBaseline(lReply, lReadSize));
            if (lRun % 2 != 0)
                lClient.push_back(FeedClient(lReply, lReadSize, lResult));
        }
        const double lClientMedian = Median(lClient);
        const double lBaselineMedian = Median(lBaseline);
        std::printf("%10zu %12.4f %12.4f %8.1f  %s\n", std::min(lReadSize, lReply.size()),
                    lClientMedian, lBaselineMedian,
                    lBaselineMedian > 0 ? lClientMedian / lBaselineMedian : 0.0, lResult.c_str());
    }
    return 0;
}
