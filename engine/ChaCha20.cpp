/*
 * Computes one ChaCha20 keystream block: block() lays out sixteen words, mixes a copy with
 * quarterRound(), and adds the starting words back.
 */
#include "engine/ChaCha20.h"

#include <bit>

namespace gx {
namespace {

// "expand 32-byte k" as four little-endian words.
constexpr std::array<uint32_t, 4> kConstants = {0x61707865u, 0x3320646eu, 0x79622d32u, 0x6b206574u};
// Each double round is a column round and a diagonal round, so 10 give the 20 rounds.
constexpr int kDoubleRounds = 10;

void quarterRound(uint32_t (&x)[16], int a, int b, int c, int d) {
    x[a] += x[b];
    x[d] = std::rotl(x[d] ^ x[a], 16);
    x[c] += x[d];
    x[b] = std::rotl(x[b] ^ x[c], 12);
    x[a] += x[b];
    x[d] = std::rotl(x[d] ^ x[a], 8);
    x[c] += x[d];
    x[b] = std::rotl(x[b] ^ x[c], 7);
}

}  // namespace

void ChaCha20::block(const Key& key, uint32_t counter, const Nonce& nonce, std::span<uint32_t, 16> out) {
    uint32_t initial[16];
    // Words 0 to 3 are the constants, 4 to 11 the key, 12 the counter and 13 to 15 the nonce.
    for (int i = 0; i < 4; ++i) initial[i] = kConstants[i];
    for (int i = 0; i < 8; ++i) initial[4 + i] = key[i];
    initial[12] = counter;
    for (int i = 0; i < 3; ++i) initial[13 + i] = nonce[i];

    // Worked on in locals, which the compiler keeps in registers: nothing aliases them.
    uint32_t x[16];
    for (int i = 0; i < 16; ++i) x[i] = initial[i];
    for (int round = 0; round < kDoubleRounds; ++round) {
        quarterRound(x, 0, 4, 8, 12);
        quarterRound(x, 1, 5, 9, 13);
        quarterRound(x, 2, 6, 10, 14);
        quarterRound(x, 3, 7, 11, 15);
        quarterRound(x, 0, 5, 10, 15);
        quarterRound(x, 1, 6, 11, 12);
        quarterRound(x, 2, 7, 8, 13);
        quarterRound(x, 3, 4, 9, 14);
    }
    // Without this addition the rounds could be run backwards from the output to the key.
    for (int i = 0; i < 16; ++i) out[i] = x[i] + initial[i];
}

}  // namespace gx
