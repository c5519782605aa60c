#pragma once

#include <cstdint>

namespace gx {

// Cryptographically strong 32-bit draws that cost a few nanoseconds: a ChaCha20 stream (ChaChaStream) per
// thread, keyed from the kernel (getrandom) at the thread's first draw and again after every 4 MiB of
// draws, and keyed afresh after a fork, so a child process never continues its parent's stream. Asking the
// kernel for every draw costs far more than the draw itself.
class SecureRandom {
public:
    static uint32_t next();
};

}  // namespace gx
