// SPDX-License-Identifier: GPL-3.0-or-later
#include "discovery/Discover.h"

#include "local/TextFormat.h"
#include "local/Translation.h"
#include "net/Clock.h"
#include "net/Log.h"

#include <algorithm>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace
{
// Finds other hosts on the local network by UDP multicast and keeps one list of desktops and one
// of devices. initWithType builds the object and notes this machine's own addresses; connectSocket
// then binds the port, joins the group and starts a repeating timer. Each tick runs sendString,
// which announces this program and drops hosts that have gone silent. Incoming datagrams pass
// through ParseAnnouncements, and FileRecord enters each record in its list under the sender's
// address. The listener hears only of changes to the device list.
const char* const DISCOVER_OWN_NAME = "mac";
const char* const DISCOVER_NAME_DESKTOP = "ReziviZuzori";
const char* const DISCOVER_NAME_DEVICE = "FileServer";
const char* const DISCOVER_UNKNOWN_TEXT = "Unknown option name received";

// The pointer leads into the vector itself, so it holds only until an entry is added or erased.
HostRecord* FindHost(std::vector<HostRecord>& zrList, const std::string& zHost)
{
    for (HostRecord& lRecord : zrList)
        if (lRecord.hostValue == zHost)
            return &lRecord;
    return nullptr;
}
} // namespace

// Null for an unknown type or when the interface list cannot be read. An empty zClock is replaced
// here because mClock is later called without a check.
std::unique_ptr<Discover> Discover::initWithType(int zType, int32_t zPort, cClock zClock)
{
    if (zType != DISCOVER_TYPE_DESKTOP && zType != DISCOVER_TYPE_DEVICE)
        return nullptr;
    if (!zClock)
        zClock = GetCurrentTime;
    const char* lpName =
        zType == DISCOVER_TYPE_DESKTOP ? DISCOVER_NAME_DESKTOP : DISCOVER_NAME_DEVICE;
    std::unique_ptr<Discover> lpDiscover(new Discover(lpName, zPort, std::move(zClock)));
    if (!lpDiscover->GatherLocalAddresses())
        return nullptr;
    return lpDiscover;
}

// mLog takes mClock, as zClock has been moved from by then. Members are initialised in the order
// of their declaration, so mClock must stay declared before mLog.
Discover::Discover(const std::string& zOptionName, int32_t zOptionPort, cClock zClock)
    : address4{}, optionName(zOptionName), optionPort(zOptionPort), mClock(std::move(zClock)),
      mLog(mClock)
{
}

Discover::~Discover()
{
    disconnectSocket();
    // disconnectSocket leaves the socket object in place with this object as its delegate, so the
    // link is cut before the members go.
    if (socket)
        socket->SetDelegate(nullptr);
}

// Loopback is told by its flag, not by its name: a local device announces from 127.0.0.1
// and must not be taken for this machine's own announcement.
bool Discover::GatherLocalAddresses()
{
    ifaddrs* lpList = nullptr;
    if (getifaddrs(&lpList) != 0)
        return false;
    for (const ifaddrs* lpEntry = lpList; lpEntry != nullptr; lpEntry = lpEntry->ifa_next)
    {
        // An interface can be listed without an address, so the null test must come before the
        // family is read.
        if (lpEntry->ifa_addr == nullptr || lpEntry->ifa_addr->sa_family != AF_INET ||
            (lpEntry->ifa_flags & IFF_LOOPBACK))
            continue;
        char lText[INET_ADDRSTRLEN] = {};
        const auto* lpAddress = reinterpret_cast<const sockaddr_in*>(lpEntry->ifa_addr);
        if (inet_ntop(AF_INET, &lpAddress->sin_addr, lText, sizeof lText) != nullptr)
            localIPs.insert(lText);
    }
    freeifaddrs(lpList);
    return true;
}

bool Discover::connectSocket(uint16_t zPort)
{
    mFailure.clear();
    socket = std::make_unique<cUdpSocket>(this);
    std::string lError;
    if (!socket->BindToPort(zPort, lError))
    {
        // Taken without address reuse by another program: nothing else can have the port.
        const unsigned lPort = zPort;
        // IsAddressInUse is read while the arguments are built, before FailToStart destroys the
        // socket.
        FailToStart(socket->IsAddressInUse()
                        ? TranslateFormat("Discover",
                                          QT_TRANSLATE_NOOP(
                                              "Discover",
                                              "Another program on this computer holds UDP port %u, "
                                              "so no device can be found. Close that program, or "
                                              "enter the device's address."),
                                          lPort)
                        : TranslateFormat(
                              "Discover",
                              QT_TRANSLATE_NOOP("Discover",
                                                "No device can be found: UDP port %u could not be "
                                                "opened (%s)."),
                              lPort, lError.c_str()),
                    "Discover: Can't bind socket, " + lError);
        return false;
    }
    if (!socket->JoinMulticastGroup(DISCOVER_GROUP, lError))
    {
        FailToStart(
            TranslateFormat("Discover",
                            QT_TRANSLATE_NOOP("Discover", "No device can be found: the discovery "
                                                          "group could not be joined (%s)."),
                            lError.c_str()),
            "Discover: Can't join group, " + lError);
        return false;
    }
    // The destination must be complete before sendString uses it. That direct call announces at
    // once; the timer's first tick comes an interval later.
    address4.sin_family = AF_INET;
    address4.sin_port = htons(zPort);
    inet_aton(DISCOVER_GROUP, &address4.sin_addr);
    sendString();
    timer = std::make_unique<cRepeatingTimer>(DISCOVER_ANNOUNCE_SECONDS, [this] { sendString(); });
    socket->ReceiveWithTag(0);
    LogLine("Discover: Socket created");
    return true;
}

// With the socket gone, sendString skips the sending and disconnectSocket returns at once.
void Discover::FailToStart(const std::string& zText, const std::string& zLogLine)
{
    LogLine(zLogLine);
    mFailure = zText;
    socket.reset();
}

void Discover::sendString()
{
    // The record has the form ParseAnnouncements reads: a device type with port 5000 gives
    // "mac:FileServer:5000;".
    const std::string lText =
        std::string(DISCOVER_OWN_NAME) + ":" + optionName + ":" + std::to_string(optionPort) + ";";
    if (socket)
        socket->SendData(QByteArray::fromStdString(lText), address4, 0);
    // One reading of the clock serves both lists. Expiry is checked only here, so a silent host
    // can outstay its limit until the next call.
    const double lNow = mClock();
    ExpireHosts(desktopList, lNow, "desktop");
    const bool lDevicesGone = ExpireHosts(deviceList, lNow, "device");
    mLog.Flush();
    if (lDevicesGone)
        TellDeviceListChanged();
}

// A host that keeps announcing stays only as long as others leave room: a flood of senders
// cannot hide for good a device that came after it.
bool Discover::MakeRoom(std::vector<HostRecord>& zrList, const char* zpKind)
{
    // Finds the oldest dateValue, passing over mKeptHost. With dates 10, 4 and 7, where 4 is the
    // kept host, the entry with 7 goes. If no other host is in the list, nothing is dropped and
    // the answer is false.
    auto lStalest = zrList.end();
    for (auto lIt = zrList.begin(); lIt != zrList.end(); ++lIt)
        if (lIt->hostValue != mKeptHost &&
            (lStalest == zrList.end() || lIt->dateValue < lStalest->dateValue))
            lStalest = lIt;
    if (lStalest == zrList.end())
        return false;
    const std::string lText = "Discover - Dropping " + std::string(zpKind) + " host for room";
    mLog.LogLine(lText, lText + ": " + lStalest->nameValue);
    zrList.erase(lStalest);
    return true;
}

bool Discover::ExpireHosts(std::vector<HostRecord>& zrList, double zNow, const char* zpKind)
{
    // A partition, unlike remove_if, leaves the expired records whole at the end, so their names
    // can still be logged. A host exactly at the limit stays.
    const auto lExpired =
        std::stable_partition(zrList.begin(), zrList.end(),
                              [&](const HostRecord& zrRecord)
                              { return zNow - zrRecord.dateValue <= DISCOVER_EXPIRY_SECONDS; });
    for (auto lIt = lExpired; lIt != zrList.end(); ++lIt)
        LogLine("Discover - Removing " + std::string(zpKind) + " host: " + lIt->nameValue);
    // Taken before the erase, which invalidates lExpired.
    const bool lAnyGone = lExpired != zrList.end();
    zrList.erase(lExpired, zrList.end());
    return lAnyGone;
}

// This is the live list, not a copy: later datagrams and expiry change it.
const std::vector<HostRecord>& Discover::GetDeviceList() const
{
    return deviceList;
}

void Discover::SetDeviceListListener(std::function<void()> zListener)
{
    mDeviceListListener = std::move(zListener);
}

// Spares the host in MakeRoom only; ExpireHosts still removes it once it falls silent.
void Discover::SetKeptHost(const std::string& zHost)
{
    mKeptHost = zHost;
}

// The listener may change the listener or read the list, so it gets a copy of itself.
void Discover::TellDeviceListChanged()
{
    if (const std::function<void()> lListener = mDeviceListListener)
        lListener();
}

const std::set<std::string>& Discover::GetLocalIPs() const
{
    return localIPs;
}

void Discover::disconnectSocket()
{
    if (!socket)
        return;
    if (timer)
        timer->Invalidate();
    timer.reset();
    socket->CloseAfterSendingAndReceiving();
}

bool Discover::onUdpSocketDidReceiveData(cUdpSocket& zrSocket, const QByteArray& zData, long,
                                         const std::string& zHost, uint16_t)
{
    if (localIPs.count(zHost) != 0)
        return false;
    const std::string_view lPayload(zData.constData(), static_cast<size_t>(zData.size()));
    bool lDevicesChanged = false;
    // FileRecord stands left of the || so that it runs for every record, even after one has
    // reported a change. The listener is then told once per datagram.
    for (const cAnnouncement& lRecord : ParseAnnouncements(lPayload))
        lDevicesChanged = FileRecord(lRecord, zHost) || lDevicesChanged;
    zrSocket.ReceiveWithTag(0);
    if (lDevicesChanged)
        TellDeviceListChanged();
    return true;
}

// True only when the device list has changed in name, port or membership. A repeated announcement
// merely renews dateValue. Each list holds one entry per address, so a second device record from
// the same host overwrites the first.
bool Discover::FileRecord(const cAnnouncement& zrRecord, const std::string& zHost)
{
    const bool lIsDesktop = zrRecord.mServiceType == DISCOVER_NAME_DESKTOP;
    if (!lIsDesktop && zrRecord.mServiceType != DISCOVER_NAME_DEVICE)
    {
        mLog.LogLine(DISCOVER_UNKNOWN_TEXT, DISCOVER_UNKNOWN_TEXT + (": " + zrRecord.mServiceType));
        return false;
    }
    std::vector<HostRecord>& lrList = lIsDesktop ? desktopList : deviceList;
    std::string lName = zrRecord.mName;
    // Cut before the comparison below; otherwise an overlong name would differ from its stored
    // form and count as a change each time.
    CutUtf8(lName, TEXT_NAME_KEPT_BYTES);
    if (HostRecord* lpKnown = FindHost(lrList, zHost))
    {
        const bool lChanged = lpKnown->nameValue != lName || lpKnown->portValue != zrRecord.mPort;
        lpKnown->nameValue = lName;
        lpKnown->portValue = zrRecord.mPort;
        lpKnown->dateValue = mClock();
        return lChanged && !lIsDesktop;
    }
    // Reached only by a new host, so renewing a known one never costs another its place, even in a
    // full list.
    if (lrList.size() >= DISCOVER_MAX_HOSTS && !MakeRoom(lrList, lIsDesktop ? "desktop" : "device"))
        return false;
    const char* lpNewText = lIsDesktop ? "New desktop host" : "New device host";
    mLog.LogLine(lpNewText, lpNewText + (": " + zHost));
    lrList.push_back(HostRecord{zHost, lName, zrRecord.mPort, mClock()});
    return !lIsDesktop;
}
