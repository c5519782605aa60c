/*
 * Checks 64-bit coin arithmetic that stops at the ends of its range, and two ways of narrowing an
 * amount to int: one holds it at the nearest end, the other keeps just the low 32 bits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "rules/CoinMath.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(CoinMath, AmountsSaturateAtBothEndsInsteadOfWrapping) {
    enum class Op { Add, Subtract, Multiply };
    struct Case {
        const char* what;
        Op op;
        int64_t a;
        int64_t b;
        int64_t expected;
    };
    // Each end is approached from both sides, reached exactly and passed by one. kMax / 2 + 1 is
    // 2^62, so doubling it gives 2^63, one too many. Adding kMax and kMin gives a true -1.
    // Subtraction cannot be done by negating b and adding, since -kMin does not fit in int64_t;
    // kMin times -1 overflows for the same reason.
    const Case cases[] = {
        {"plain sum", Op::Add, 1000, 250, 1250},
        {"sum at the top", Op::Add, kMax - 1, 1, kMax},
        {"sum beyond the top", Op::Add, kMax, 1, kMax},
        {"two large credits", Op::Add, kMax / 2 + 1, kMax / 2 + 1, kMax},
        {"sum beyond the bottom", Op::Add, kMin, -1, kMin},
        {"a large debit on a negative", Op::Add, -5, kMin, kMin},
        {"opposite signs never saturate", Op::Add, kMax, kMin, -1},
        {"plain difference", Op::Subtract, 1000, 250, 750},
        {"difference below zero", Op::Subtract, 0, 1, -1},
        {"difference beyond the bottom", Op::Subtract, kMin, 1, kMin},
        {"a stake of the whole range", Op::Subtract, -2, kMax, kMin},
        {"difference beyond the top", Op::Subtract, kMax, -1, kMax},
        {"taking the minimum from zero", Op::Subtract, 0, kMin, kMax},
        {"plain product", Op::Multiply, 250, 25, 6250},
        {"product by zero", Op::Multiply, kMax, 0, 0},
        {"product beyond the top", Op::Multiply, kMax / 2 + 1, 2, kMax},
        {"two negatives beyond the top", Op::Multiply, kMin, -1, kMax},
        {"product beyond the bottom", Op::Multiply, kMax, -2, kMin},
        {"negative times positive beyond the bottom", Op::Multiply, kMin / 3, 4, kMin},
        {"the bottom reached exactly", Op::Multiply, kMin / 2, 2, kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switch (c.op) {
            case Op::Add:
                EXPECT_EQ(addAmounts(c.a, c.b), c.expected);
                break;
            case Op::Subtract:
                EXPECT_EQ(subtractAmounts(c.a, c.b), c.expected);
                break;
            case Op::Multiply:
                EXPECT_EQ(multiplyAmounts(c.a, c.b), c.expected);
                break;
        }
    }
}

TEST(CoinMath, SaturatedIntHoldsAnAmountBeyondTheIntRangeAtItsEnd) {
    EXPECT_EQ(saturatedInt(1250), 1250);
    EXPECT_EQ(saturatedInt(-7), -7);
    // A plain cast of 2^32 would give 0 and make a huge amount look empty.
    EXPECT_EQ(saturatedInt(int64_t{1} << 32), std::numeric_limits<int>::max());
    EXPECT_EQ(saturatedInt(std::numeric_limits<int64_t>::min()), std::numeric_limits<int>::min());
}

TEST(CoinMath, LowBitsPrintAmountsAsTheLogLinesDo) {
    EXPECT_EQ(lowBits(1250), 1250);
    EXPECT_EQ(lowBits(-7), -7);
    // Here the same 2^32 does become 0, and 2^32 + 5 becomes 5. Bit 31 is read as the sign, so
    // 0x80000000 prints as the lowest int. Such a result suits log text, not comparing or storing
    // amounts.
    EXPECT_EQ(lowBits(int64_t{1} << 32), 0);
    EXPECT_EQ(lowBits((int64_t{1} << 32) + 5), 5);
    EXPECT_EQ(lowBits(int64_t{0x80000000}), std::numeric_limits<int>::min());
}

}  // namespace
