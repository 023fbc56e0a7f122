// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

// Plain file access for checking what the code under test left on disk, built on the
// system's calls alone so it shares nothing with that code.

void WriteTestFile(const std::string& zPath, const std::string& zContent);
// The whole file; empty when it cannot be read.
std::string ReadTestFile(const std::string& zPath);
// True for anything at the path, a dangling link included.
bool PathExists(const std::string& zPath);
// The names in a folder without "." and "..", sorted; empty when it cannot be read.
std::vector<std::string> ListFolder(const std::string& zPath);
// Everything below zRoot, links not followed, by path relative to zRoot: "folder", "file:"
// and the content, or "link:" and the target. The subtree at zSkip (a full path) is left out.
using tTreeSnapshot = std::map<std::string, std::string>;
tTreeSnapshot SnapshotTree(const std::string& zRoot, const std::string& zSkip = "");
// The file's SHA-256 as the sha256sum tool gives it (64 hex digits); empty when it cannot.
std::string ToolDigestOf(const std::string& zPath);
