#pragma once

#include <string>

// One diagnostic line on standard error. The text is written as it is, never used as a format.
void LogLine(const std::string& zText);
