// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeviceLink.h"
#include "support/DeviceProcess.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

// A fresh served folder, the device on it and one connection.
class cDeviceTest : public ::testing::Test
{
  protected:
    // Dates in listings are local time; UTC makes them fixed texts.
    static constexpr std::time_t FIXTURE_TIME = 1700000000;
    static constexpr const char* FIXTURE_DATE = "2023-11-14 22:13:20";

    void SetUp() override;

    // Starts the device on mRoot and connects; the welcome (unless zWelcome is false)
    // is read into mWelcome.
    void StartDevice(const std::vector<std::string>& zArgs = {}, bool zWelcome = true);
    void Reconnect(bool zWelcome = true);

    std::string LocalPath(const std::string& zRelative) const;
    // Writes a file (making its folders) and gives it the fixture's date.
    void WriteFile(const std::string& zRelative, const std::string& zContent) const;
    void MakeFolder(const std::string& zRelative) const;
    std::string ReadFile(const std::string& zRelative) const;
    bool Exists(const std::string& zRelative) const;
    // Every name below the served folder, "a", "a/b", sorted: shows stray temporary files.
    std::vector<std::string> ListTree() const;
    // Sets the fixture's date on everything below the served folder.
    void StampTree() const;

    // Sends a command and reads its reply up to zEndTag.
    std::string Request(const std::string& zCommand, const std::string& zEndTag);
    std::string ListFolder(const std::string& zPath);
    // Returns once the device has handled everything sent before: a dir round trip.
    void Sync();

    std::string mRoot;
    cDeviceProcess mDevice;
    cDeviceLink mLink;
    std::string mWelcome;
};

// The 4-byte length of a download body followed by the bytes.
std::string DownloadBody(const std::string& zContent);
