// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LoopbackConnect.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Opens IPv4 TCP connections and sends whole byte strings over them. The caller owns the socket
// ConnectTcp returns and must close it; on failure none stays open.
int ConnectTcp(const std::string& zAddress, uint16_t zPort, std::string& zrError)
{
    sockaddr_in lAddress{};
    lAddress.sin_family = AF_INET;
    lAddress.sin_port = htons(zPort);
    if (inet_pton(AF_INET, zAddress.c_str(), &lAddress.sin_addr) != 1)
        return -1;
    const int lSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (lSocket < 0)
        return -1;
    if (connect(lSocket, reinterpret_cast<const sockaddr*>(&lAddress), sizeof(lAddress)) != 0)
    {
        // Read before close, which may change errno.
        zrError = std::strerror(errno);
        close(lSocket);
        return -1;
    }
    return lSocket;
}

bool SendAllBytes(int zSocket, const std::string& zBytes)
{
    size_t lSent = 0;
    while (lSent < zBytes.size())
    {
        // send may take only part of the bytes, so lSent advances by what it took. MSG_NOSIGNAL
        // turns a broken connection into an error instead of a SIGPIPE.
        const ssize_t lCount =
            send(zSocket, zBytes.data() + lSent, zBytes.size() - lSent, MSG_NOSIGNAL);
        if (lCount < 0 && errno == EINTR)
            continue;
        if (lCount <= 0)
            return false;
        lSent += static_cast<size_t>(lCount);
    }
    return true;
}
