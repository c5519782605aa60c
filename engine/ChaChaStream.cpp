/*
 * Hands out keystream from a batch of 256 words; refill() spends the first 11 on the next key and
 * nonce, which leaves 245 draws.
 */
#include "engine/ChaChaStream.h"

#include <cstring>

namespace gx {

void ChaChaStream::rekey(const std::array<uint32_t, kKeyWords>& material) {
    for (size_t i = 0; i < key_.size(); ++i) key_[i] = material[i];
    for (size_t i = 0; i < nonce_.size(); ++i) nonce_[i] = material[key_.size() + i];
    // Drops keystream of the old key; the position at the end then makes the next draw refill.
    explicit_bzero(batch_.data(), sizeof batch_);
    position_ = kBatchWords;
}

void ChaChaStream::wipe() {
    explicit_bzero(key_.data(), sizeof key_);
    explicit_bzero(nonce_.data(), sizeof nonce_);
    explicit_bzero(batch_.data(), sizeof batch_);
    position_ = kBatchWords;
}

// Each batch has a key of its own, so the block counter never repeats under one key.
void ChaChaStream::refill() {
    for (size_t b = 0; b < kBatchBlocks; ++b) {
        ChaCha20::block(key_, static_cast<uint32_t>(b), nonce_, std::span<uint32_t, 16>(&batch_[b * 16], 16));
    }
    // The new key and nonce must be copied out before their words are overwritten below.
    for (size_t i = 0; i < key_.size(); ++i) key_[i] = batch_[i];
    for (size_t i = 0; i < nonce_.size(); ++i) nonce_[i] = batch_[key_.size() + i];
    explicit_bzero(batch_.data(), kKeyWords * sizeof(uint32_t));
    position_ = kKeyWords;
}

}  // namespace gx
