/*
 * Checks the conversions between UTF-16 units and UTF-8 in both directions. Well-formed text must
 * survive the round trip, while malformed input never fails but yields U+FFFD in place of the bad
 * part, with the good characters around it kept.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Utf16.h"

namespace slots::test {
namespace {

using Units = std::vector<std::uint16_t>;

TEST(Utf16Test, WellFormedTextRoundTrips) {
    struct Case {
        const char* what;
        Units utf16;
        std::string utf8;
    };
    // For U+1F600, 0x1F600 - 0x10000 = 0xF600; its upper ten bits 0x3D give 0xD83D and its lower
    // ten 0x200 give 0xDE00. The embedded NUL needs the explicit length 3, or the string would end
    // at "a".
    const Case cases[] = {
        {"empty", {}, ""},
        {"ASCII", {'W', 'i', 'n', '!'}, "Win!"},
        {"two-byte characters", {0x00E9, 0x00DF}, "\xC3\xA9\xC3\x9F"},
        {"three-byte characters", {0x20AC, 0x4E2D}, "\xE2\x82\xAC\xE4\xB8\xAD"},
        {"outside the BMP, as a surrogate pair", {'x', 0xD83D, 0xDE00, 'y'}, "x\xF0\x9F\x98\x80y"},
        {"the last code point", {0xDBFF, 0xDFFF}, "\xF4\x8F\xBF\xBF"},
        {"an embedded NUL", {'a', 0, 'b'}, std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8);
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
    }
}

TEST(Utf16Test, UnpairedSurrogatesBecomeReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        Units utf16;
        std::string utf8;
    };
    const Case cases[] = {
        {"a lone high surrogate at the end", {'a', 0xD83D}, "a" + replacement},
        {"a lone low surrogate", {0xDE00, 'b'}, replacement + "b"},
        {"two high surrogates, then a pair", {0xD83D, 0xD83D, 0xDE00}, replacement + "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8);
    }
}

TEST(Utf16Test, MalformedUtf8BecomesReplacementCharacters) {
    constexpr std::uint16_t R = 0xFFFD;
    struct Case {
        const char* what;
        std::string utf8;
        Units utf16;
    };
    // The number of replacements follows how far a sequence was valid. E2 82 is a good beginning
    // cut short, so it becomes one R; in ED A0 BD the A0 may not follow ED, so the three bytes are
    // replaced one by one. "\xFF" "a" is split because the hex escape would otherwise swallow the
    // a.
    const Case cases[] = {
        {"a stray continuation byte", "a\x80z", {'a', R, 'z'}},
        {"a truncated sequence keeps the next character", "\xE2\x82z", {R, 'z'}},
        {"truncated at the end", "a\xF0\x9F\x98", {'a', R}},
        {"an overlong slash", "\xC0\xAF", {R, R}},
        {"an overlong three-byte form", "\xE0\x80\xAF", {R, R, R}},
        {"a surrogate half as JNI's modified UTF-8 writes it", "\xED\xA0\xBD", {R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"an invalid lead byte", "\xFF" "a", {R, 'a'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
    }
}

}  // namespace
}  // namespace slots::test
