#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "engine/Platform.h"

namespace machine_test {

// A platform whose outcome draws come from a script. Once the script is used up every draw gives
// `fallback`, and `taken` keeps counting, so a test can tell how many numbers a step consumed.
class ScriptedPlatform : public gx::Platform {
public:
    void script(std::initializer_list<uint32_t> values) { queue.insert(queue.end(), values); }
    uint32_t arc4random() override {
        ++taken;
        if (queue.empty()) return fallback;
        const uint32_t value = queue.front();
        queue.pop_front();
        return value;
    }
    uint32_t arc4randomCosmetic() override {
        ++cosmeticTaken;
        return cosmeticValue;
    }

    std::deque<uint32_t> queue;
    uint32_t fallback = 0;
    int taken = 0;
    uint32_t cosmeticValue = 0;
    int cosmeticTaken = 0;
};

// A platform with a seeded stream (xorshift32) in place of the system's generator, for many spins.
class SeededPlatform : public gx::Platform {
public:
    explicit SeededPlatform(uint32_t seed) : state(seed ? seed : 1u) {}
    uint32_t arc4random() override {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    uint32_t arc4randomCosmetic() override { return 0; }

    uint32_t state;
};

}  // namespace machine_test
