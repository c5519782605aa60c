#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "engine/Platform.h"
#include "support/Xorshift32.h"

namespace machine_test {

// A platform whose outcome draws come from a script, and once the script is used up from a seeded stream
// (xorshift32), so a test can fix the draws it cares about and leave the rest to chance it can repeat.
// `taken` counts every outcome draw; the cosmetic stream answers `cosmeticValue`.
class ScriptedPlatform : public gx::Platform {
public:
    explicit ScriptedPlatform(uint32_t seed = 2463534242u) : seeded_(seed) {}

    void script(std::initializer_list<uint32_t> values) { queue.insert(queue.end(), values); }
    uint32_t arc4random() override {
        ++taken;
        if (queue.empty()) return seeded_.next();
        const uint32_t value = queue.front();
        queue.pop_front();
        return value;
    }
    uint32_t arc4randomCosmetic() override {
        ++cosmeticTaken;
        return cosmeticValue;
    }

    std::deque<uint32_t> queue;
    int taken = 0;
    uint32_t cosmeticValue = 0;
    int cosmeticTaken = 0;

private:
    test_support::Xorshift32 seeded_;
};

}  // namespace machine_test
