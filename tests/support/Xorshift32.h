#pragma once

#include <cstdint>

namespace test_support {

// A cheap repeatable stream (xorshift32) for the draws a test leaves to chance it can repeat.
class Xorshift32 {
public:
    explicit Xorshift32(uint32_t seed = 2463534242u) : state_(seed ? seed : 1u) {}

    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

private:
    uint32_t state_;
};

}  // namespace test_support
