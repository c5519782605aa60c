/*
 * Checks the text-to-number and double-to-int helpers against tables of inputs and expected
 * results. Each loop names its row in a trace and uses EXPECT, so one failing row is identified
 * and the rest still run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/CNumber.h"

namespace {

TEST(CNumberTest, IntegersReadTheLeadingDigitsAndSaturate) {
    struct Case {
        const char* text;
        int asInt;
        int64_t asLong;
    };
    // Both readers get the same text, and the rows around the int limits tell them apart:
    // 2147483648 saturates the int but fits the 64-bit result. A sign must touch its digits, so "-
    // 5" gives 0, and "0x1F" stops after its 0.
    const Case cases[] = {
        {"5000", 5000, 5000},
        {" 5000", 5000, 5000},
        {"\t\n+5000", 5000, 5000},
        {"5000abc", 5000, 5000},
        {"-12,5", -12, -12},
        {"12 34", 12, 12},
        {"", 0, 0},
        {"abc", 0, 0},
        {"+", 0, 0},
        {"- 5", 0, 0},
        {"0x1F", 0, 0},
        {"2147483647", INT_MAX, 2147483647},
        {"2147483648", INT_MAX, 2147483648},
        {"-2147483648", INT_MIN, -2147483648LL},
        {"-2147483649", INT_MIN, -2147483649LL},
        {"9223372036854775807", INT_MAX, INT64_MAX},
        {"9223372036854775808", INT_MAX, INT64_MAX},
        {"-9223372036854775808", INT_MIN, INT64_MIN},
        {"99999999999999999999999", INT_MAX, INT64_MAX},
        {"-99999999999999999999999", INT_MIN, INT64_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(atoiText(c.text), c.asInt);
        EXPECT_EQ(atolText(c.text), c.asLong);
    }
}

TEST(CNumberTest, StrtodTextFollowsTheCRules) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        double value;
    };
    // An incomplete tail is left unread: "1e" is 1 and "0x" is the 0 before the x. Hex digits
    // scale by powers of two, so "0x1p4" is 1 times 16 and "-0x.8" is minus 8/16.
    const Case cases[] = {
        {"2.5", 2.5},       {"  -1.5e2x", -150.0}, {"+.5", 0.5},   {"5.", 5.0},      {"10", 10.0},
        {"abc", 0.0},       {"", 0.0},             {"+-5", 0.0},   {"-", 0.0},       {".e1", 0.0},
        {"1e", 1.0},        {"2e+", 2.0},          {"0x1p4", 16.0}, {"0x", 0.0},     {"0xg", 0.0},
        {"-0x.8", -0.5},    {"INF", inf},          {"-infinity", -inf}, {"1e999", inf}, {"-1e999", -inf},
        {"1e-999", 0.0},    {"1,5", 1.0},          {"\n\t7", 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(strtodText(c.text), c.value);
    }
    // NaN compares unequal even to itself, so these inputs cannot be rows of the table above.
    EXPECT_TRUE(std::isnan(strtodText("nan")));
    EXPECT_TRUE(std::isnan(strtodText(" -NaN(123)")));
}

TEST(CNumberTest, TruncateToIntClampsWhatDoesNotFit) {
    struct Case {
        double value;
        int expected;
    };
    // The fraction is dropped toward zero, so 2147483647.5 still fits as INT_MAX. Values such as
    // 1e20 must be clamped, because converting an out-of-range double to int is undefined in C++;
    // NaN has no nearest limit and gives 0.
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {2147483647.5, INT_MAX},
        {-2147483648.9, INT_MIN},
        {1e20, INT_MAX},
        {-1e20, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(truncateToInt(c.value), c.expected);
    }
}

}  // namespace
