#pragma once
// A uniform 32-bit stream for the return run's laboratory figures (xoshiro256**, seeded through splitmix64):
// statistically sound and a few times cheaper than the game's ChaCha20 stream, whose strength guards a
// player's outcomes and buys nothing in a figure averaged over billions of spins.

#include <cstddef>
#include <cstdint>

namespace bench {

class LabDraws {
public:
    explicit LabDraws(uint64_t seed) {
        for (uint64_t& word : state_) word = splitMix(seed);
    }
    // Made a batch at a time, so the generator's state stays in registers while it runs.
    uint32_t next() {
        if (position_ == kBatch) refill();
        return batch_[position_++];
    }

private:
    static constexpr size_t kBatch = 256;

    // Both halves of every 64-bit output, all of whose bits are sound.
    void refill() {
        for (size_t k = 0; k < kBatch; k += 2) {
            const uint64_t word = generate();
            batch_[k] = static_cast<uint32_t>(word);
            batch_[k + 1] = static_cast<uint32_t>(word >> 32);
        }
        position_ = 0;
    }
    uint64_t generate() {
        const uint64_t result = rotate(state_[1] * 5, 7) * 9;
        const uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotate(state_[3], 45);
        return result;
    }
    static uint64_t rotate(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static uint64_t splitMix(uint64_t& seed) {
        uint64_t z = (seed += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    uint64_t state_[4];
    uint32_t batch_[kBatch];
    size_t position_ = kBatch;
};

}  // namespace bench
