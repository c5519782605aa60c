/*
 * Does 64-bit arithmetic that stops at the type's limits instead of wrapping, so an overflowing
 * amount keeps its sign; the narrowing to int either saturates or keeps the low 32 bits.
 */
#include "rules/CoinMath.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

}  // namespace

int64_t addAmounts(int64_t a, int64_t b) {
    int64_t sum = 0;
    // A sum overflows only when both operands share a sign, so the sign of b alone tells which
    // limit was passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kMax : kMin;
    return sum;
}

int64_t subtractAmounts(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? kMax : kMin;
    return difference;
}

int64_t multiplyAmounts(int64_t a, int64_t b) {
    int64_t product = 0;
    // Neither factor is 0 when a product overflows, so equal signs mean the upper limit.
    if (__builtin_mul_overflow(a, b, &product)) return (a < 0) == (b < 0) ? kMax : kMin;
    return product;
}

int saturatedInt(int64_t amount) {
    constexpr int64_t kLowest = std::numeric_limits<int>::min();
    constexpr int64_t kHighest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(amount, kLowest, kHighest));
}

// Drops the high half: 4294967301 becomes 5.
int lowBits(int64_t amount) { return static_cast<int>(static_cast<uint32_t>(amount)); }
