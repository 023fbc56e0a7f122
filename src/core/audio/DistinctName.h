// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// A device name for an upload that zIsTaken refuses for none: the name's base ends in "~2",
// "~3" and so on, cut so that it stays within the base length a device name may have; the
// extension (all after the last dot) is kept. The name itself is never answered.
std::string MakeDistinctUploadName(const std::string& zName,
                                   const std::function<bool(const std::string&)>& zIsTaken);
// A local file name beside zName that zIsTaken refuses for none, as file managers name a
// second copy: "take001 (2).wav", "take001 (3).wav" and so on, the base cut (never inside a
// character) so that the name stays within zNameMax bytes. The name itself is never answered.
std::string MakeDistinctLocalName(const std::string& zName, size_t zNameMax,
                                  const std::function<bool(const std::string&)>& zIsTaken);
