#pragma once

#include <cstdint>
#include <ctime>

namespace gx {

// The one seam through which the engine and the game read wall time and draw random numbers. The default
// reads the C library's clock and lrand48, and draws arc4random's numbers from SecureRandom; a seeded
// session installs SeededPlatform, tests a scripted one.
class Platform {
public:
    virtual ~Platform() = default;
    virtual std::time_t time();
    virtual std::tm gmtime(std::time_t t);
    virtual uint32_t arc4random();
    // A second stream for draws that only decorate (symbols on spinning reel strips, effects), so that a
    // test scripting the outcome draws is not shifted by how many frames ran. The default draws from
    // SecureRandom too.
    virtual uint32_t arc4randomCosmetic();
    virtual void srand48(long seed);
    virtual long lrand48();
};

Platform& platform();
// Installs a platform (not owned); nullptr restores the default. Returns the previous one.
Platform* setPlatform(Platform* replacement);

}  // namespace gx
