#pragma once

#include <cstdint>

// Coins, stakes and experience are signed 64-bit amounts. These operations saturate at the ends of the
// range instead of overflowing, so no credit, however large, wraps round to a negative balance.

int64_t addAmounts(int64_t a, int64_t b);
int64_t subtractAmounts(int64_t a, int64_t b);
int64_t multiplyAmounts(int64_t a, int64_t b);
// The amount as an int, held at the ends of the int range when it lies beyond them.
int saturatedInt(int64_t amount);
// The low 32 bits of an amount as a signed int, the way the log lines print credits.
int lowBits(int64_t amount);
