/*
 * Supplies repeatable randomness and time from a seed and a start time. Two streams are keyed
 * apart, so draws from one do not shift the other, and the clock follows the director's total
 * time.
 */
#include "engine/SeededPlatform.h"

#include <cmath>

#include "engine/Director.h"

namespace gx {
namespace {

constexpr uint32_t kOutcomeStream = 1;
constexpr uint32_t kCosmeticStream = 2;

// The C library's rule: X' = (0x5DEECE66D X + 0xB) mod 2^48; srand48 puts the seed's low 32 bits above
// 0x330E, and lrand48 answers the top 31 bits.
constexpr uint64_t kRand48Multiplier = 0x5DEECE66Dull;
constexpr uint64_t kRand48Increment = 0xB;
constexpr uint64_t kRand48Mask = (uint64_t{1} << 48) - 1;
constexpr uint64_t kRand48SeedLow = 0x330E;

void keyStream(ChaChaStream& stream, uint64_t seed, uint32_t streamNumber) {
    std::array<uint32_t, ChaChaStream::kKeyWords> material{};
    material[0] = static_cast<uint32_t>(seed);
    material[1] = static_cast<uint32_t>(seed >> 32);
    // The stream number sits apart from the seed words, so one seed yields two different keys.
    material[ChaChaStream::kKeyWords - 1] = streamNumber;
    stream.rekey(material);
}

}  // namespace

SeededPlatform::SeededPlatform(uint64_t seed, std::time_t startTime) : startTime_(startTime) {
    keyStream(outcome_, seed, kOutcomeStream);
    keyStream(cosmetic_, seed, kCosmeticStream);
}

std::time_t SeededPlatform::time() {
    // Whole seconds only: a total of 2.9 adds 2.
    return startTime_ + static_cast<std::time_t>(std::floor(Director::instance().getTotalTime()));
}

void SeededPlatform::srand48(long seed) {
    // The mask drops the sign extension of a negative seed, which would otherwise spill past 48
    // bits.
    rand48State_ = ((static_cast<uint64_t>(seed) & 0xFFFFFFFFull) << 16) | kRand48SeedLow;
}

long SeededPlatform::lrand48() {
    rand48State_ = (kRand48Multiplier * rand48State_ + kRand48Increment) & kRand48Mask;
    // Dropping 17 of 48 bits leaves 31, so the result is never negative.
    return static_cast<long>(rand48State_ >> 17);
}

}  // namespace gx
