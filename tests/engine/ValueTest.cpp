/*
 * Checks how a Value converts its text to numbers and booleans, and how lookups behave on the
 * wrong kind or a missing path. Conversions and lookups give zero, empty or none results instead
 * of failing, so callers can chain them without testing each step.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Value.h"

namespace gx::test {
namespace {

TEST(ValueTest, TextConvertsByCLibraryRules) {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr int kIntMin = std::numeric_limits<int>::min();
    constexpr int64_t kWideMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kWideMin = std::numeric_limits<int64_t>::min();
    struct Case {
        const char* text;
        int asInt;
        int64_t asInt64;
        double asDouble;
    };
    // Integers stop at the first character that is not a decimal digit and clamp at their limits,
    // so "1e3" gives 1 and "99999999999" the int maximum. Doubles also take exponents and
    // hexadecimal: 1000 and 16 for "1e3" and "0x10".
    const Case cases[] = {
        {"", 0, 0, 0.0},
        {"true", 0, 0, 0.0},
        {"5", 5, 5, 5.0},
        {"12abc", 12, 12, 12.0},
        {"-3", -3, -3, -3.0},
        {"  7", 7, 7, 7.0},
        {"\t\n+4", 4, 4, 4.0},
        {"- 4", 0, 0, 0.0},
        {"2.75", 2, 2, 2.75},
        {"-0.5e1x", 0, 0, -5.0},
        {".5", 0, 0, 0.5},
        {"1e3", 1, 1, 1000.0},
        {"0x10", 0, 0, 16.0},
        {"99999999999", kIntMax, 99999999999, 99999999999.0},
        {"-99999999999", kIntMin, -99999999999, -99999999999.0},
        {"2147483647", kIntMax, 2147483647, 2147483647.0},
        {"-2147483648", kIntMin, -2147483648LL, -2147483648.0},
        {"9223372036854775807", kIntMax, kWideMax, 9223372036854775807.0},
        {"9223372036854775808", kIntMax, kWideMax, 9223372036854775808.0},
        {"-9223372036854775808", kIntMin, kWideMin, -9223372036854775808.0},
        {"-99999999999999999999999", kIntMin, kWideMin, -1e23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const Value value = Value::string(c.text);
        EXPECT_EQ(value.asInt(), c.asInt);
        EXPECT_EQ(value.asInt64(), c.asInt64);
        EXPECT_DOUBLE_EQ(value.asDouble(), c.asDouble);
        EXPECT_FLOAT_EQ(value.asFloat(), static_cast<float>(c.asDouble));
        // The boolean follows the int, not the double: ".5" is false, and so is the word "true".
        EXPECT_EQ(value.asBool(), c.asInt != 0);
        EXPECT_EQ(value.asString(), c.text);
    }
}

TEST(ValueTest, BooleansReadAsTheTextTheGameStores) {
    EXPECT_EQ(Value::boolean(true).asString(), "1");
    EXPECT_EQ(Value::boolean(false).asString(), "0");
    EXPECT_TRUE(Value::boolean(true).asBool());
    EXPECT_EQ(Value::boolean(true).asInt(), 1);
}

TEST(ValueTest, WrongKindGivesEmptyResults) {
    // One value of each kind, including none; the checks below run just for the kinds a value is
    // not.
    const Value values[] = {Value{}, Value::string("x"), Value::integer("3"), Value::array({Value::string("a")}),
                            Value::dict({{"k", Value::string("v")}})};
    for (const Value& value : values) {
        SCOPED_TRACE(static_cast<int>(value.kind()));
        if (!value.isDict()) {
            EXPECT_TRUE(value.asDict().empty());
            EXPECT_TRUE(value.at("k").isNone());
        }
        if (!value.isArray()) {
            EXPECT_TRUE(value.asArray().empty());
            EXPECT_TRUE(value.at(0).isNone());
        }
        if (!value.isScalar()) {
            EXPECT_EQ(value.asString(), "");
            EXPECT_EQ(value.asInt(), 0);
            EXPECT_EQ(value.asDouble(), 0.0);
        }
    }
}

TEST(ValueTest, NestedLookupsStaySafeAlongAMissingPath) {
    const Value root = Value::dict({
        {"Files", Value::array({Value::dict({{"name", Value::string("reels.png")}})})},
    });
    EXPECT_EQ(root.at("Files").at(0).at("name").asString(), "reels.png");
    EXPECT_TRUE(root.at("Files").at(1).at("name").isNone());
    EXPECT_TRUE(root.at("Missing").at(0).at("name").isNone());
    // Looking up a key on a string gives none, which in turn reads as 0.
    EXPECT_EQ(root.at("Files").at(0).at("name").at("deeper").asInt(), 0);
}

}  // namespace
}  // namespace gx::test
