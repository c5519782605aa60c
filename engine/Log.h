#pragma once

#include <functional>
#include <string>

namespace gx {

using LogSink = std::function<void(const std::string& line)>;

// printf-style log line. The default sink writes the line to standard error.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logText(const std::string& line);

// Replaces the sink; an empty function restores the default. Returns the previous sink.
LogSink setLogSink(LogSink sink);

}  // namespace gx
