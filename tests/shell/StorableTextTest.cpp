#include <gtest/gtest.h>

#include <string>

#include "shell/StorableText.h"

namespace shell::test {
namespace {

TEST(StorableTextTest, ReplacesWhatTheFileCannotHold) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        std::string text;
        std::string stored;
    };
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
