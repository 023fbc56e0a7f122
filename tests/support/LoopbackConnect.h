// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// A blocking TCP connection to zAddress (dotted IPv4) and zPort; the socket, or -1. When
// connect itself fails, zrError gets the system's text for it.
int ConnectTcp(const std::string& zAddress, uint16_t zPort, std::string& zrError);
// Writes every byte to the connected socket, going on after interrupted calls; false when
// the connection refuses them.
bool SendAllBytes(int zSocket, const std::string& zBytes);
