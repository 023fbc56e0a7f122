#include "support/LoopbackConnect.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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
        zrError = std::strerror(errno);
        close(lSocket);
        return -1;
    }
    return lSocket;
}
