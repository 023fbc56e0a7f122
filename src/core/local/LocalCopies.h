// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

// Where files of a device were copied to on this computer during this run: a drag of their
// rows can then hand over the copies themselves. Only the latest LOCAL_COPIES_MAX are kept.
class cLocalCopies
{
  public:
    static constexpr size_t LOCAL_COPIES_MAX = 1000;

    // zDevice names the device (its address), zDevicePath the file on it.
    void Remember(const std::string& zDevice, const std::string& zDevicePath,
                  const std::string& zLocalPath);
    // The copy of the file, while it is still a regular file of zSize bytes; "" otherwise.
    std::string Find(const std::string& zDevice, const std::string& zDevicePath,
                     uint64_t zSize) const;

  private:
    std::map<std::string, std::string> mLocalPaths;
    // The keys, oldest first.
    std::deque<std::string> mOrder;
};
