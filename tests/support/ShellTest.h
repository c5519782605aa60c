#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "engine/Platform.h"

namespace shell::test {

// Wall time and random draws under the test's control: arc4random answers from a script (0 once it runs
// out), every call is recorded in order.
class ScriptedPlatform : public gx::Platform {
public:
    std::time_t time() override {
        calls.push_back("time");
        return now;
    }
    uint32_t arc4random() override {
        calls.push_back("arc4random");
        if (draws.empty()) return 0;
        const uint32_t next = draws.front();
        draws.pop_front();
        return next;
    }
    void srand48(long seed) override {
        calls.push_back("srand48 " + std::to_string(seed));
    }
    long lrand48() override { return 0; }

    std::time_t now = 1700000000;
    std::deque<uint32_t> draws;
    std::vector<std::string> calls;
};

// A fresh engine (see EngineTest), an empty writable directory of its own, a scripted platform and no
// settings store or service locator yet, as at the start of a new process.
class ShellTest : public gx::test::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts over as a new process would: the settings store and SM are forgotten, the files stay.
    void relaunch();
    std::string settingsPath() const;
    std::string writableDir() const { return dir_; }
    void writeFile(const std::string& path, const std::string& text) const;
    std::string readFile(const std::string& path) const;
    // The settings file as the engine's property-list reader gives it; empty when it cannot be read.
    std::map<std::string, std::string> fileEntries() const;

    ScriptedPlatform scripted;

private:
    std::string dir_;
    gx::Platform* previousPlatform_ = nullptr;
};

}  // namespace shell::test
