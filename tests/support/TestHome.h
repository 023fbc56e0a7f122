// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Points HOME, TMPDIR and the XDG folders at a fresh folder of this test process, so no
// test touches the real user's files. Done once per process, before main.
const std::string& TestHomeFolder();
// A fresh empty folder under the test home, unique per call.
std::string MakeScratchFolder(const std::string& zHint);
