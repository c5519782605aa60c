/*
 * Checks that counting adds one, negative counts included, and that INT_MAX stays as it is, since
 * one more would overflow a signed int.
 */
#include <gtest/gtest.h>

#include <climits>

#include "rules/Counter.h"

namespace {

TEST(Counter, CountsOnAndStaysAtTheTopOfTheRange) {
    struct Case {
        int count;
        int expected;
    };
    const Case cases[] = {
        {0, 1}, {-1, 0}, {INT_MIN, INT_MIN + 1}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(countedOnce(c.count), c.expected) << c.count;
}

}  // namespace
