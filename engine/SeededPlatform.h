#pragma once

#include <cstdint>
#include <ctime>

#include "engine/ChaChaStream.h"
#include "engine/Platform.h"

namespace gx {

// A platform whose every answer follows from a seed, the same on every run, build and machine: the outcome
// and cosmetic draws come from two ChaCha20 streams keyed by the seed (its 64 bits are the key's first two
// words; the nonce tells the streams apart), srand48 and lrand48 follow the C library's 48-bit linear
// congruential rule on a state of their own, and the clock starts at `startTime` and follows the director's
// simulated time in whole seconds. One seed plays one session, as often as it is played.
class SeededPlatform : public Platform {
public:
    static constexpr std::time_t kStartTime = 1700000000;

    explicit SeededPlatform(uint64_t seed, std::time_t startTime = kStartTime);

    std::time_t time() override;
    uint32_t arc4random() override { return outcome_.next(); }
    uint32_t arc4randomCosmetic() override { return cosmetic_.next(); }
    void srand48(long seed) override;
    long lrand48() override;

private:
    ChaChaStream outcome_;
    ChaChaStream cosmetic_;
    // As the C library's before any srand48.
    uint64_t rand48State_ = 0;
    std::time_t startTime_;
};

}  // namespace gx
