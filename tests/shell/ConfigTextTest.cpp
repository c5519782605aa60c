/*
 * Checks the helpers that split settings text into fields, read those fields as numbers, build
 * per-machine keys, and replace what the settings file cannot hold. The helpers are called
 * directly, without a fixture, so the tests share no state and can run in any order. The larger
 * tests walk a local table of cases and put the input or a label into SCOPED_TRACE, so a failure
 * names its row.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "shell/ConfigText.h"
#include "shell/StorableText.h"

namespace shell::test {
namespace {

// Runs of delimiters and delimiters at either end give no field, so a field's index counts only
// the non-empty ones: "1,2/3,,4/" cut at "," or "/" gives four fields. Blanks are kept as part of
// the field.
TEST(ConfigTextTest, SplitStringDropsEmptyFields) {
    struct Case {
        const char* text;
        const char* delimiters;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"a##b#", "#", {"a", "b"}},
        {"#", "#", {}},
        {"", "#", {}},
        {"##", "#", {}},
        {"plain", "#", {"plain"}},
        {"#lead", "#", {"lead"}},
        {"1,2/3,4", "/", {"1,2", "3,4"}},
        {"1,2/3,,4/", ",/", {"1", "2", "3", "4"}},
        {"12000#12000#15#1.99 USD%36000", "%", {"12000#12000#15#1.99 USD", "36000"}},
        {" a # b ", "#", {" a ", " b "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(splitString(c.text, c.delimiters), c.fields);
    }
}

// The longest valid prefix after leading white space is the number and the rest is ignored; with
// no such prefix the result is 0. "1e" reads as 1 because the exponent has no digits, "0x1p4" is 1
// times 2 to the 4th, and "1,5" stops at the comma.
TEST(ConfigTextTest, StrtodTextFollowsTheCRules) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        double value;
    };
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
    // NaN is not equal to itself, so these two inputs cannot be rows of the table above.
    EXPECT_TRUE(std::isnan(strtodText("nan")));
    EXPECT_TRUE(std::isnan(strtodText(" -NaN(123)")));
}

// The fraction is cut toward zero, and a value outside the int range becomes the nearest limit. A
// plain C++ cast of such a value, or of NaN, would be undefined.
TEST(ConfigTextTest, TruncateToIntClampsWhatDoesNotFit) {
    struct Case {
        double value;
        int expected;
    };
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

// Index 3 is one past the last field. Field 2 is too large for an int and is clamped, while the
// long read returns it whole.
TEST(ConfigTextTest, FieldsBeyondTheEndReadAsZeroOrEmpty) {
    const std::vector<std::string> fields = {"7", "x", "99999999999"};
    EXPECT_EQ(intField(fields, 0), 7);
    EXPECT_EQ(intField(fields, 1), 0);
    EXPECT_EQ(intField(fields, 2), INT_MAX);
    EXPECT_EQ(longField(fields, 2), 99999999999LL);
    EXPECT_EQ(intField(fields, 3), 0);
    EXPECT_EQ(longField(fields, 3), 0);
    EXPECT_EQ(textField(fields, 3), "");
}

TEST(ConfigTextTest, MachineSettingKeyJoinsNumberAndBaseName) {
    EXPECT_EQ(machineSettingKey(1, "stolbci_setting"), "k1_stolbci_setting");
    EXPECT_EQ(machineSettingKey(30, "GB_shag_random"), "k30_GB_shag_random");
    EXPECT_EQ(machineSettingKey(-2, "x"), "k-2_x");
}

// A byte that belongs to no valid sequence is replaced on its own, so a surrogate encoded in three
// bytes gives three marks. A well-formed character that is not allowed, such as U+FFFE, gives a
// single mark for its three bytes.
TEST(StorableTextTest, ReplacesWhatTheFileCannotHold) {
    // The replacement character U+FFFD in UTF-8.
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        std::string text;
        std::string stored;
    };
    // Some literals are split, as in "a\x80" "b", because a hex escape would otherwise swallow the
    // following letter as another digit. The control characters need an explicit length, since
    // their first byte is NUL.
    const Case cases[] = {
        {"ascii", "plain <&> text", "plain <&> text"},
        {"kept blanks", "\t\r\n ", "\t\r\n "},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB0", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB0"},
        {"last allowed", "\xEF\xBF\xBD\xF4\x8F\xBF\xBF", "\xEF\xBF\xBD\xF4\x8F\xBF\xBF"},
        {"stray continuation", "a\x80" "b", "a" + r + "b"},
        {"bytes never in UTF-8", "\xFE\xFF", r + r},
        {"overlong slash", "\xC0\xAF", r + r},
        {"overlong three bytes", "\xE0\x80\xAF", r + r + r},
        {"encoded surrogate", "\xED\xA0\x80", r + r + r},
        {"above U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"cut short at the end", "x\xE2\x82", "x" + r + r},
        {"lead then ascii", "\xC3" "A", r + "A"},
        {"control characters", std::string("\x00\x01\x1F\x7F", 4), r + r + r + "\x7F"},
        {"non-characters", "\xEF\xBF\xBE\xEF\xBF\xBF", r + r},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(storableText(c.text), c.stored);
    }
}

}  // namespace
}  // namespace shell::test
