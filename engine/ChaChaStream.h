#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/ChaCha20.h"

namespace gx {

// 32-bit draws from ChaCha20 keystream, made sixteen blocks at a time. The first eleven words of each batch
// become the key and nonce of the next batch and are overwritten at once, and every word is overwritten as
// it is handed out: what the state holds at any moment cannot give back a draw already made. The same key
// and nonce always give the same draws.
class ChaChaStream {
public:
    static constexpr size_t kKeyWords = 8 + 3;

    ChaChaStream() = default;
    ~ChaChaStream() { wipe(); }
    ChaChaStream(const ChaChaStream&) = delete;
    ChaChaStream& operator=(const ChaChaStream&) = delete;

    // Words 0 to 7 are the key, 8 to 10 the nonce; the draws start afresh from them.
    void rekey(const std::array<uint32_t, kKeyWords>& material);
    uint32_t next() {
        if (position_ == kBatchWords) refill();
        const uint32_t word = batch_[position_];
        batch_[position_++] = 0;
        return word;
    }
    // Overwrites the key and whatever keystream is left.
    void wipe();

private:
    static constexpr size_t kBatchBlocks = 16;
    static constexpr size_t kBatchWords = kBatchBlocks * 16;

    void refill();

    ChaCha20::Key key_{};
    ChaCha20::Nonce nonce_{};
    std::array<uint32_t, kBatchWords> batch_{};
    size_t position_ = kBatchWords;
};

}  // namespace gx
