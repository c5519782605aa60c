/*
 * Formats log lines and hands them to one replaceable sink, or to standard error while none is
 * set.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace gx {
namespace {

LogSink& currentSink() {
    // Constructed on first use, so logging also works while other static objects are still being
    // initialised.
    static LogSink sink;
    return sink;
}

}  // namespace

void logText(const std::string& line) {
    if (const LogSink& sink = currentSink()) {
        sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void log(const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(copy, args);
    const int needed = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (needed < 0) {
        va_end(copy);
        return;
    }
    // The count excludes the terminator: 511 characters fit in small, while 512 need a 513-byte
    // vector.
    if (static_cast<size_t>(needed) < sizeof small) {
        va_end(copy);
        logText(std::string(small, static_cast<size_t>(needed)));
        return;
    }
    std::vector<char> big(static_cast<size_t>(needed) + 1);
    std::vsnprintf(big.data(), big.size(), format, copy);
    va_end(copy);
    logText(std::string(big.data(), static_cast<size_t>(needed)));
}

LogSink setLogSink(LogSink sink) {
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

}  // namespace gx
