#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace machine_test {

// Captures the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        gx::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { gx::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    int countContaining(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    std::vector<std::string> lines;
};

}  // namespace machine_test
