// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "discovery/HostRecord.h"

#include <string>
#include <vector>

// The devices heard on the discovery group within zSeconds, by the window's discovery; when
// zName is given, the wait ends as soon as a device of that name is heard. Ctrl+C ends it
// too. zrFailure says why discovery could not run (the list is empty then).
std::vector<HostRecord> DiscoverDevices(double zSeconds, const std::string& zName,
                                        std::string& zrFailure);
