#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace gx {

// The ChaCha20 block function: 20 rounds over a 256-bit key, a 32-bit block counter and a 96-bit nonce,
// giving one 64-byte block of keystream as sixteen 32-bit words. Key and nonce are taken as the
// little-endian words of their bytes, and a block's bytes are its words in little-endian order.
class ChaCha20 {
public:
    using Key = std::array<uint32_t, 8>;
    using Nonce = std::array<uint32_t, 3>;
    using Block = std::array<uint32_t, 16>;

    // Writes the block straight into `out`, so no copy of the keystream is left behind elsewhere.
    static void block(const Key& key, uint32_t counter, const Nonce& nonce, std::span<uint32_t, 16> out);
};

}  // namespace gx
