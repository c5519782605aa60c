/*
 * Pins how configuration text is read: a string is split into fields, the fields are read by index
 * as numbers or text, and setting keys are put together from a machine number and a base name.
 * Malformed or absent fields give zero or empty text, so callers need no length check first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/ConfigText.h"

namespace rules::test {
namespace {

TEST(ConfigTextTest, SplitStringDropsEmptyFields) {
    struct Case {
        const char* text;
        const char* delimiters;
        std::vector<std::string> fields;
    };
    // Each character of the delimiter string separates on its own: ",/" cuts "1,2/3,,4/" into four
    // fields. Spaces are kept.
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

TEST(ConfigTextTest, FieldsBeyondTheEndReadAsZeroOrEmpty) {
    const std::vector<std::string> fields = {"7", "x", "99999999999"};
    EXPECT_EQ(intField(fields, 0), 7);
    EXPECT_EQ(intField(fields, 1), 0);
    // 99999999999 does not fit an int and is held at INT_MAX, while longField reads it whole.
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

}  // namespace
}  // namespace rules::test
