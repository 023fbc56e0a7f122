// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedDevice.h"

#include "support/LoopbackConnect.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Runs a small TCP server on one thread that answers commands with scripted replies. The
// constructor opens the listener and starts the thread on Serve, which accepts a connection, hands
// it to ServeConnection and closes it when that returns; a second client waits in the listen
// backlog meanwhile. Received bytes gather until a closing tag completes a command, which is
// recorded, passed to the responder and answered. Waits for input and reply delays are cut into
// short slices so that mStop is noticed soon.
constexpr int SCRIPTED_POLL_MS = 20;
constexpr size_t SCRIPTED_READ_BYTES = 65536;
const std::string SCRIPTED_COMMAND_OPEN = "<cmd";
const std::string SCRIPTED_COMMAND_CLOSE = "</cmd>";

int OpenListener(uint16_t& zrPort)
{
    const int lSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (lSocket < 0)
        return -1;
    const int lOn = 1;
    setsockopt(lSocket, SOL_SOCKET, SO_REUSEADDR, &lOn, sizeof(lOn));
    // The zeroed port makes bind choose a free one, and getsockname then reads back which it was.
    sockaddr_in lAddress{};
    lAddress.sin_family = AF_INET;
    lAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lLength = sizeof(lAddress);
    if (bind(lSocket, reinterpret_cast<sockaddr*>(&lAddress), sizeof(lAddress)) != 0 ||
        listen(lSocket, 4) != 0 ||
        getsockname(lSocket, reinterpret_cast<sockaddr*>(&lAddress), &lLength) != 0)
    {
        close(lSocket);
        return -1;
    }
    zrPort = ntohs(lAddress.sin_port);
    return lSocket;
}

// Readable within one poll slice.
bool IsReadable(int zSocket)
{
    pollfd lPoll{zSocket, POLLIN, 0};
    return poll(&lPoll, 1, SCRIPTED_POLL_MS) > 0;
}
} // namespace

cScriptedDevice::cScriptedDevice(tResponder zResponder, std::string zName, std::string zVersion)
    : mResponder(std::move(zResponder)),
      mWelcome("<welcome>Version = \"" + zVersion + "\" ID = \"SCRIPTED\" Name = \"" + zName +
               "\"</welcome>")
{
    // Port and listener are set before the thread starts and not changed while it runs, so both
    // threads read them without a lock.
    mListener = OpenListener(mPort);
    if (mListener >= 0)
        mThread = std::thread([this] { Serve(); });
}

cScriptedDevice::~cScriptedDevice()
{
    // Set before the join, or Serve would loop on. The listener closes only after the join, as
    // Serve still polls and accepts on it.
    mStop = true;
    if (mThread.joinable())
        mThread.join();
    if (mListener >= 0)
        close(mListener);
}

std::vector<std::string> cScriptedDevice::GetCommands() const
{
    // The copy is made under the lock, since the server's thread may be appending.
    const std::lock_guard<std::mutex> lLock(mMutex);
    return mCommands;
}

std::string cScriptedDevice::GetValue(const std::string& zText, const std::string& zKey)
{
    const size_t lKey = zText.find(zKey + " = \"");
    if (lKey == std::string::npos)
        return "";
    // The 4 skips the space, '=', space and quote after the key: for Length = "12" lKey is 0,
    // lStart 10 and lEnd 12. Without a closing quote the rest of the text is the value.
    const size_t lStart = lKey + zKey.size() + 4;
    const size_t lEnd = zText.find('"', lStart);
    return zText.substr(lStart, lEnd == std::string::npos ? std::string::npos : lEnd - lStart);
}

std::string cScriptedDevice::FormatLength(uint32_t zLength)
{
    std::string lBytes(4, '\0');
    // 258 (0x102) becomes the bytes 02 01 00 00.
    for (int lIndex = 0; lIndex < 4; ++lIndex)
        lBytes[static_cast<size_t>(lIndex)] = static_cast<char>((zLength >> (8 * lIndex)) & 0xff);
    return lBytes;
}

void cScriptedDevice::Serve()
{
    while (!mStop)
    {
        if (!IsReadable(mListener))
            continue;
        const int lSocket = accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (lSocket < 0)
            continue;
        ++mConnections;
        ServeConnection(lSocket);
        close(lSocket);
    }
}

void cScriptedDevice::ServeConnection(int zSocket)
{
    if (!SendAllBytes(zSocket, mWelcome))
        return;
    std::string lInput;
    bool lStalled = false;
    char lBlock[SCRIPTED_READ_BYTES];
    while (!mStop)
    {
        if (!IsReadable(zSocket))
            continue;
        const ssize_t lRead = recv(zSocket, lBlock, sizeof(lBlock), 0);
        if (lRead < 0 && errno == EINTR)
            continue;
        if (lRead <= 0)
            return;
        // A stalled connection is still read and its bytes dropped, so the client's sends do not
        // block and its close is noticed.
        if (lStalled)
            continue;
        lInput.append(lBlock, static_cast<size_t>(lRead));
        size_t lClose = 0;
        // One recv may bring several commands or part of one: whole ones are taken in turn, and
        // the rest stays in lInput for the next read.
        while (!lStalled && (lClose = lInput.find(SCRIPTED_COMMAND_CLOSE)) != std::string::npos)
        {
            const size_t lEnd = lClose + SCRIPTED_COMMAND_CLOSE.size();
            // Searching back from the closing tag finds the nearest opening, which leaves out
            // stray bytes before it; without an opening, everything up to the tag counts as the
            // command.
            const size_t lOpen = lInput.rfind(SCRIPTED_COMMAND_OPEN, lClose);
            const std::string lCommand =
                lInput.substr(lOpen == std::string::npos ? 0 : lOpen,
                              lEnd - (lOpen == std::string::npos ? 0 : lOpen));
            lInput.erase(0, lEnd);
            {
                const std::lock_guard<std::mutex> lLock(mMutex);
                mCommands.push_back(lCommand);
            }
            // Called with mMutex released, so a responder may itself use GetCommands, which
            // already includes this command.
            const sReply lReply = mResponder(lCommand);
            const auto lDeadline =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(lReply.mDelayMs);
            while (!mStop && std::chrono::steady_clock::now() < lDeadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (!SendAllBytes(zSocket, lReply.mBytes) || lReply.mThenClose)
                return;
            // Also ends the inner loop, so commands buffered behind this one are neither recorded
            // nor answered.
            lStalled = lReply.mThenStall;
        }
    }
}
