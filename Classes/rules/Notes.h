#pragma once

#include <string>
#include <vector>

// What a rule has to report (a repaired value, a list cut short), one line each, for its caller to log.
using Notes = std::vector<std::string>;

// A printf-style line of at most 511 bytes.
std::string formatLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
