// SPDX-License-Identifier: GPL-3.0-or-later
// What the SHA-256 of a download costs: the file writer alone, and a whole download through
// the protocol client from a running device, each with and without the digest; prints the
// wall seconds, then the digest when there is one.
//   quillbox_bench_digest write PATH BYTES [digest]
//       BYTES of noise to PATH through the download's file writer, in the socket's 64 KiB reads
//   quillbox_bench_digest download HOST PORT NAME TARGET [digest]
//       the device's top-folder file NAME to TARGET, connecting excluded
//   quillbox_bench_digest hash PATH
//       the hash alone: PATH read and hashed as the proof before clearing the device does

#include "local/FileDigest.h"
#include "local/FileWriter.h"

#include "SocketDriver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <vector>

namespace
{
using tClock = std::chrono::steady_clock;

// What one read of the download's socket hands the client.
const size_t BENCH_READ_BYTES = 65536;

double SecondsSince(tClock::time_point zStart)
{
    return std::chrono::duration<double>(tClock::now() - zStart).count();
}

// The same noise over and over: 1 MiB of it, so the source is in the cache as a socket's is.
std::vector<uint8_t> MakeNoise()
{
    std::vector<uint8_t> lNoise(1 << 20);
    uint32_t lState = 12345;
    for (uint8_t& lrByte : lNoise)
    {
        lState = lState * 1664525u + 1013904223u;
        lrByte = static_cast<uint8_t>(lState >> 24);
    }
    return lNoise;
}

int Write(const std::string& zPath, uint64_t zBytes, bool zDigest)
{
    const std::vector<uint8_t> lNoise = MakeNoise();
    const auto lStart = tClock::now();
    cFileWriter lWriter;
    lWriter.Open(open(zPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), zDigest);
    for (uint64_t lDone = 0; lDone < zBytes;)
    {
        const size_t lCount =
            static_cast<size_t>(std::min<uint64_t>(BENCH_READ_BYTES, zBytes - lDone));
        const int lError = lWriter.Write(lNoise.data() + lDone % lNoise.size(), lCount);
        if (lError != 0)
        {
            std::fprintf(stderr, "%s: %s\n", zPath.c_str(), std::strerror(lError));
            return 1;
        }
        lDone += lCount;
    }
    if (lWriter.Finish() != 0)
        return 1;
    std::printf("%.4f %s\n", SecondsSince(lStart), lWriter.GetDigest().c_str());
    return 0;
}

int Download(const std::string& zHost, uint16_t zPort, const std::string& zName,
             const std::string& zTarget, bool zDigest)
{
    cSocketDriver lClient;
    if (!lClient.OpenSession(zHost, zPort))
    {
        std::fprintf(stderr, "no session: %s %s\n", lClient.mSocketError.c_str(),
                     lClient.mLastError.c_str());
        return 1;
    }
    lClient.SetDownloadDigest(zDigest);
    const auto lStart = tClock::now();
    const std::string lRefusal = lClient.DownloadFile(zTarget, "", zName);
    if (!lRefusal.empty() || !lClient.WaitForOperation(120000) ||
        lClient.mDownloadArrivedBytes == 0)
    {
        std::fprintf(stderr, "download failed: %s%s\n", lRefusal.c_str(),
                     lClient.mLastError.c_str());
        return 1;
    }
    std::printf("%.4f %s\n", SecondsSince(lStart), lClient.GetDownloadDigest().c_str());
    return 0;
}
int Hash(const std::string& zPath)
{
    const auto lStart = tClock::now();
    std::string lDigest;
    const int lError = HashLocalFile(zPath, lDigest);
    if (lError != 0)
    {
        std::fprintf(stderr, "%s: %s\n", zPath.c_str(), std::strerror(lError));
        return 1;
    }
    std::printf("%.4f %s\n", SecondsSince(lStart), lDigest.c_str());
    return 0;
}
} // namespace

int main(int zCount, char** zpArguments)
{
    const std::vector<std::string> lArguments(zpArguments + 1, zpArguments + zCount);
    if (lArguments.size() >= 3 && lArguments[0] == "write")
        return Write(lArguments[1], std::strtoull(lArguments[2].c_str(), nullptr, 10),
                     lArguments.size() > 3 && lArguments[3] == "digest");
    if (lArguments.size() >= 5 && lArguments[0] == "download")
        return Download(lArguments[1], static_cast<uint16_t>(std::atoi(lArguments[2].c_str())),
                        lArguments[3], lArguments[4],
                        lArguments.size() > 5 && lArguments[5] == "digest");
    if (lArguments.size() == 2 && lArguments[0] == "hash")
        return Hash(lArguments[1]);
    std::fprintf(stderr, "usage: quillbox_bench_digest write PATH BYTES [digest]\n"
                         "       quillbox_bench_digest download HOST PORT NAME TARGET [digest]\n"
                         "       quillbox_bench_digest hash PATH\n");
    return 2;
}
