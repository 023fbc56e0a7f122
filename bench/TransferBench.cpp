// SPDX-License-Identifier: GPL-3.0-or-later
// One large transfer through the protocol client and the app's socket layer, and the same
// bytes copied over a plain loopback TCP connection. Each prints the transfer's wall seconds.
//   quillbox_bench_transfer download HOST PORT NAME LOCAL   device file NAME to LOCAL
//   quillbox_bench_transfer upload HOST PORT LOCAL NAME DEVICE_FILE
//                                    LOCAL to NAME, timed until DEVICE_FILE is complete
//   quillbox_bench_transfer raw SOURCE TARGET               SOURCE to TARGET over loopback

#include "protocol/ClientProtocol.h"
#include "toolkit/TcpSocket.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <arpa/inet.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
using tClock = std::chrono::steady_clock;

double SecondsSince(tClock::time_point zStart)
{
    return std::chrono::duration<double>(tClock::now() - zStart).count();
}

// The protocol client wired to a cTcpSocket as the main window wires it: data read goes to
// ReceiveBytes, data written to ProcessSend, outgoing bytes to Write.
class cBenchClient : public cClientProtocol, public cTcpSocketDelegate
{
public:
    cBenchClient() : mpLink(std::make_unique<cTcpSocket>(*this)) {}

    int32_t SendBytes(const uint8_t* zpData, int32_t zLength) override
    {
        if (mpLink == nullptr || !mpLink->Write(zpData, zLength))
            return 0;
        return zLength;
    }

    void OnConnectionOpened(cTcpSocket*, const std::string&, uint16_t) override {}
    void OnDataReceived(cTcpSocket*, const uint8_t* zpData, int32_t zLength) override
    {
        if (zLength > 0)
            ReceiveBytes(zpData, zLength);
    }
    void OnDataSent(cTcpSocket*) override { ProcessSend(); }
    void OnConnectionError(cTcpSocket*, const std::string& zError) override
    {
        mSocketError = zError;
    }
    void OnConnectionClosed(cTcpSocket*) override { mClosed = true; }

    // Serves events until zEnd holds (checked after every batch) or the connection is gone.
    void RunUntil(const std::function<bool()>& zEnd)
    {
        while (!zEnd() && !mClosed)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }

    bool IsOperationOver() const { return mState == FTS_IDLE || mState == FTS_ERROR; }

    // Connects and waits for the welcome; false with a message when it does not come.
    bool Open(const std::string& zHost, uint16_t zPort)
    {
        mpLink->Connect(zHost, zPort);
        BeginSession();
        RunUntil([this] { return IsOperationOver(); });
        return Report("connect");
    }

    void Close()
    {
        mpLink->Disconnect();
        while (!mClosed)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }

    // True when the last operation ended well; otherwise says why on standard error.
    bool Report(const char* zpWhat) const
    {
        if (mState == FTS_IDLE && !mClosed && mSocketError.empty())
            return true;
        std::fprintf(stderr, "%s failed: state %d, client '%s', socket '%s'%s\n", zpWhat,
                     static_cast<int>(mState), mLastError.c_str(), mSocketError.c_str(),
                     mClosed ? ", connection closed" : "");
        return false;
    }

    std::unique_ptr<cTcpSocket> mpLink;
    std::string mSocketError;
    bool mClosed = false;
};

int Download(const std::string& zHost, uint16_t zPort, const std::string& zName,
             const std::string& zLocal)
{
    cBenchClient lClient;
    if (!lClient.Open(zHost, zPort))
        return 1;
    const tClock::time_point lStart = tClock::now();
    const std::string lRefusal = lClient.DownloadFile(zLocal, "", zName);
    if (!lRefusal.empty())
    {
        std::fprintf(stderr, "download refused: %s\n", lRefusal.c_str());
        return 1;
    }
    lClient.RunUntil([&lClient] { return lClient.IsOperationOver(); });
    const double lSeconds = SecondsSince(lStart);
    if (!lClient.Report("download"))
        return 1;
    lClient.Close();
    std::printf("%.3f\n", lSeconds);
    return 0;
}

long long GetFileSize(const std::string& zPath)
{
    struct stat lStat;
    return stat(zPath.c_str(), &lStat) == 0 ? static_cast<long long>(lStat.st_size) : -1;
}

int Upload(const std::string& zHost, uint16_t zPort, const std::string& zLocal,
           const std::string& zName, const std::string& zDeviceFile)
{
    const long long lSize = GetFileSize(zLocal);
    cBenchClient lClient;
    if (!lClient.Open(zHost, zPort))
        return 1;
    const tClock::time_point lStart = tClock::now();
    // Opens the file and reads its first piece before the command goes.
    const std::string lRefusal = lClient.UploadFile(zLocal, "", zName);
    const double lReadSeconds = SecondsSince(lStart);
    if (!lRefusal.empty())
    {
        std::fprintf(stderr, "upload refused: %s\n", lRefusal.c_str());
        return 1;
    }
    // The client is done once the last piece is queued; the device has the file only when it
    // renames its temporary file into place.
    lClient.RunUntil([&lClient] { return lClient.IsOperationOver(); });
    const double lQueuedSeconds = SecondsSince(lStart);
    if (!lClient.Report("upload"))
        return 1;
    while (GetFileSize(zDeviceFile) != lSize)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        usleep(200);
    }
    const double lSeconds = SecondsSince(lStart);
    lClient.Close();
    std::printf("%.3f\n", lSeconds);
    std::fprintf(stderr, "upload: file read after %.3f s, last piece queued after %.3f s\n",
                 lReadSeconds, lQueuedSeconds);
    return 0;
}

const size_t RAW_BLOCK_BYTES = 1 << 20;

bool WriteAll(int zFd, const char* zpData, size_t zLength)
{
    while (zLength > 0)
    {
        const ssize_t lDone = write(zFd, zpData, zLength);
        if (lDone <= 0)
            return false;
        zpData += lDone;
        zLength -= static_cast<size_t>(lDone);
    }
    return true;
}

// Reads zFrom to its end and writes it all to zTo.
bool CopyStream(int zFrom, int zTo)
{
    std::vector<char> lBlock(RAW_BLOCK_BYTES);
    for (;;)
    {
        const ssize_t lRead = read(zFrom, lBlock.data(), lBlock.size());
        if (lRead == 0)
            return true;
        if (lRead < 0 || !WriteAll(zTo, lBlock.data(), static_cast<size_t>(lRead)))
            return false;
    }
}

// A sender process reads the file into a loopback connection; this process writes what
// arrives to the target, as the device and the client do.
int RawCopy(const std::string& zSource, const std::string& zTarget)
{
    const int lListener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in lAddress = sockaddr_in();
    lAddress.sin_family = AF_INET;
    lAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lLength = sizeof(lAddress);
    if (lListener < 0 || bind(lListener, reinterpret_cast<sockaddr*>(&lAddress), lLength) != 0 ||
        listen(lListener, 1) != 0 ||
        getsockname(lListener, reinterpret_cast<sockaddr*>(&lAddress), &lLength) != 0)
    {
        std::perror("listen");
        return 1;
    }
    const pid_t lSender = fork();
    if (lSender == 0)
    {
        close(lListener);
        const int lSocket = socket(AF_INET, SOCK_STREAM, 0);
        const int lFile = open(zSource.c_str(), O_RDONLY);
        const bool lDone =
            lSocket >= 0 && lFile >= 0 &&
            connect(lSocket, reinterpret_cast<sockaddr*>(&lAddress), sizeof(lAddress)) == 0 &&
            CopyStream(lFile, lSocket);
        _exit(lDone ? 0 : 1);
    }
    const int lConnection = accept(lListener, nullptr, nullptr);
    const tClock::time_point lStart = tClock::now();
    const int lTarget = open(zTarget.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool lCopied = lConnection >= 0 && lTarget >= 0 && CopyStream(lConnection, lTarget) &&
                         close(lTarget) == 0;
    const double lSeconds = SecondsSince(lStart);
    int lStatus = 0;
    waitpid(lSender, &lStatus, 0);
    if (!lCopied || !WIFEXITED(lStatus) || WEXITSTATUS(lStatus) != 0)
    {
        std::fprintf(stderr, "raw copy failed\n");
        return 1;
    }
    std::printf("%.3f\n", lSeconds);
    return 0;
}

int Usage()
{
    std::fprintf(stderr, "usage: quillbox_bench_transfer download HOST PORT NAME LOCAL\n"
                         "       quillbox_bench_transfer upload HOST PORT LOCAL NAME DEVICE_FILE\n"
                         "       quillbox_bench_transfer raw SOURCE TARGET\n");
    return 2;
}
} // namespace

int main(int zArgc, char** zpArgv)
{
    const std::vector<std::string> lArgs(zpArgv + 1, zpArgv + zArgc);
    if (lArgs.size() == 3 && lArgs[0] == "raw")
        return RawCopy(lArgs[1], lArgs[2]);
    if (lArgs.size() < 5)
        return Usage();
    QCoreApplication lApplication(zArgc, zpArgv);
    const uint16_t lPort = static_cast<uint16_t>(std::atoi(lArgs[2].c_str()));
    if (lArgs.size() == 5 && lArgs[0] == "download")
        return Download(lArgs[1], lPort, lArgs[3], lArgs[4]);
    if (lArgs.size() == 6 && lArgs[0] == "upload")
        return Upload(lArgs[1], lPort, lArgs[3], lArgs[4], lArgs[5]);
    return Usage();
}
