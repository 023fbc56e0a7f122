// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Leading characters cut off every item to get its path relative to the upload.
size_t GetBaseLength(const std::vector<std::string>& zrItems);
std::string GetRelativePath(const std::string& zPath, size_t zBaseLength);
// The file's path below the target folder as the device gets it: folders made ASCII, then
// the pipeline's name for the file.
std::string MakeDeviceName(const std::string& zRelativePath, const std::string& zUploadName);
// The name the pipeline will give the file, worked out without converting it.
std::string GetExpectedUploadName(const std::string& zPath);
// A device folder below another ("" stands for the folder itself).
std::string JoinDevicePath(const std::string& zFolder, const std::string& zSubFolder);
