// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ImportRecords.h"

#include <string>

// A record whose every field comes from zIndex, so a reader can tell a whole record from a
// torn one.
sImportRecord MakeNumberedRecord(int64_t zIndex);
// zrRecord is field for field MakeNumberedRecord of its size.
bool IsNumberedRecord(const sImportRecord& zrRecord);
// The value the database answers to a PRAGMA, read over a connection of the test's own.
std::string ReadPragma(const std::string& zPath, const std::string& zPragma);
