/*
 * Forwards clock and random calls to the C library and SecureRandom, and holds the process-wide
 * pointer that platform() checks on each call, so a replacement counts from the next call on.
 */
#include "engine/Platform.h"

#include <cstdlib>

#include "engine/SecureRandom.h"

namespace gx {
namespace {

Platform& defaultPlatform() {
    static Platform standard;
    return standard;
}

Platform* current = nullptr;

}  // namespace

std::time_t Platform::time() { return std::time(nullptr); }

std::tm Platform::gmtime(std::time_t t) {
    std::tm result{};
    gmtime_r(&t, &result);
    return result;
}

uint32_t Platform::arc4random() { return SecureRandom::next(); }

uint32_t Platform::arc4randomCosmetic() { return SecureRandom::next(); }

void Platform::srand48(long seed) { ::srand48(seed); }

long Platform::lrand48() { return ::lrand48(); }

Platform& platform() { return current ? *current : defaultPlatform(); }

// Passing the returned pointer back in restores the earlier state, null included.
Platform* setPlatform(Platform* replacement) {
    Platform* previous = current;
    current = replacement;
    return previous;
}

}  // namespace gx
