// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/DeviceLink.h"

#include <string>

// A device path as the user writes it ("/Music/a.wav", "Music/", "/") in the client's form:
// relative to the root, no "/" at either end, a run of "/" as one.
std::string ToDevicePath(const std::string& zUserPath);
// The folder and the last name of a path in that form; the root has no name.
void SplitDevicePath(const std::string& zPath, std::string& zrFolder, std::string& zrName);
// A path in the client's form as the user writes it: "/Music/a.wav".
std::string ShownDevicePath(const std::string& zPath);

// Finds the entry zPath names by listing its folder: REPLY_DONE with zrEntry filled (the root
// is a folder of its own), REPLY_FAILED with zrFailure saying that it is not there or why the
// folder could not be listed, or REPLY_CANCELLED.
int FindDeviceEntry(cDeviceLink& zrLink, const std::string& zPath,
                    cClientProtocol::cDeviceFileInfo& zrEntry, std::string& zrFailure);
