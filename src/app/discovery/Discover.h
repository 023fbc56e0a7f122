// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "discovery/DatagramParser.h"
#include "discovery/HostRecord.h"
#include "net/Log.h"
#include "net/RepeatingTimer.h"
#include "net/UdpSocket.h"
#include "protocol/NetworkNumbers.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <set>
#include <string>
#include <vector>

const int DISCOVER_TYPE_DESKTOP = 1;
const int DISCOVER_TYPE_DEVICE = 2;
const double DISCOVER_ANNOUNCE_SECONDS = 4.0;
// A host silent for longer than this is dropped at the next announcement.
const double DISCOVER_EXPIRY_SECONDS = 10.0;
// A list holds at most this many hosts, so spoofed senders cannot grow it: past it a new
// sender takes the place of the one heard least recently, never that of the kept host.
const size_t DISCOVER_MAX_HOSTS = 256;

// Finds the devices of the local network: announces this program to the discovery group and
// keeps the devices ("FileServer") and desktop programs ("ReziviZuzori") that announce
// themselves there, as long as they keep doing so.
class Discover : public cUdpSocketDelegate
{
  public:
    using cClock = std::function<double()>;

    // Type 1 announces "ReziviZuzori", type 2 "FileServer". None for any other type, or when
    // the interface list cannot be read. zClock stands in for GetCurrentTime when given.
    static std::unique_ptr<Discover> initWithType(int zType, int32_t zPort,
                                                  cClock zClock = nullptr);
    ~Discover() override;
    Discover(const Discover&) = delete;
    Discover& operator=(const Discover&) = delete;

    // Binds, joins the group, announces at once and then every 4 seconds, and listens.
    // False (and inactive until called again) when the socket cannot be bound or no join
    // succeeds; GetFailure then tells the user why. zPort is the discovery port unless a test says.
    bool connectSocket(uint16_t zPort = DISCOVER_UDP_PORT);
    // Why discovery is not running, in words for the user; "" while it runs.
    const std::string& GetFailure() const { return mFailure; }
    // The timer's handler: announces once, then drops the hosts that fell silent.
    void sendString();
    // Owned by this object; valid until the next turn of the event loop changes it.
    const std::vector<HostRecord>& GetDeviceList() const;
    // Called whenever a device comes, goes, or announces another name or port (not when it
    // only repeats itself). One listener at a time; none stops the calls.
    void SetDeviceListListener(std::function<void()> zListener);
    // The address of the device the user chose last: however many others announce, it keeps
    // its place while it announces. "" keeps none.
    void SetKeptHost(const std::string& zHost);
    // The IPv4 addresses of this machine's non-loopback interfaces: announcements from them
    // are this program's own (or another local program's) and are not taken.
    const std::set<std::string>& GetLocalIPs() const;
    void disconnectSocket();

    // The datagram handler.
    bool onUdpSocketDidReceiveData(cUdpSocket& zrSocket, const QByteArray& zData, long zTag,
                                   const std::string& zHost, uint16_t zPort) override;

  private:
    Discover(const std::string& zOptionName, int32_t zOptionPort, cClock zClock);
    bool GatherLocalAddresses();
    void FailToStart(const std::string& zText, const std::string& zLogLine);
    // True when the device list changed.
    bool FileRecord(const cAnnouncement& zrRecord, const std::string& zHost);
    // Room for one more host in a full list; false when every host there must stay.
    bool MakeRoom(std::vector<HostRecord>& zrList, const char* zpKind);
    bool ExpireHosts(std::vector<HostRecord>& zrList, double zNow, const char* zpKind);
    void TellDeviceListChanged();

    std::vector<HostRecord> deviceList;
    std::vector<HostRecord> desktopList;
    std::unique_ptr<cUdpSocket> socket;
    std::unique_ptr<cRepeatingTimer> timer;
    sockaddr_in address4;
    std::set<std::string> localIPs;
    std::string optionName;
    int32_t optionPort;
    cClock mClock;
    std::string mFailure;
    std::string mKeptHost;
    std::function<void()> mDeviceListListener;
    // Every datagram may bring these lines: a flood of records must not become one of lines.
    cLogThrottle mLog;
};
