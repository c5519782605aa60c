/*
 * Checks the UTF-8 decoder on single sequences: well-formed ones yield a code point and a byte
 * length, malformed ones a length of 0 and the number of bytes to treat as one fault.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/Utf8.h"

namespace gx::test {
namespace {

TEST(Utf8, DecodesWellFormedAndMeasuresMalformedSequences) {
    struct Case {
        const char* what;
        std::string_view text;
        size_t length;
        char32_t code;
        size_t malformedLength;
    };
    const Case cases[] = {
        {"ASCII", "A", 1, U'A', 1},
        {"two bytes", "\xD0\x9F", 2, U'П', 1},
        {"three bytes", "\xE2\x82\xAC", 3, U'€', 1},
        {"four bytes", "\xF0\x9F\x98\x80", 4, U'\U0001F600', 1},
        {"lone continuation byte", "\x80", 0, 0, 1},
        {"overlong two-byte lead", "\xC0\xAF", 0, 0, 1},
        {"overlong three bytes", "\xE0\x80\xAF", 0, 0, 1},
        {"encoded surrogate", "\xED\xA0\x80", 0, 0, 1},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0, 0, 1},
        {"cut short after two of four", "\xF0\x9F", 0, 0, 2},
        {"broken by a plain byte after three of four", "\xF0\x9F\x98Z", 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Utf8Char decoded = decodeUtf8At(c.text, 0);
        EXPECT_EQ(decoded.length, c.length);
        // A length of 0 marks malformed input, for which the code is not compared. The malformed
        // length stops before the first byte that cannot continue the sequence: F0 9F 98 followed
        // by Z gives 3, leaving Z to be decoded next.
        if (c.length != 0) {
            EXPECT_EQ(decoded.code, c.code);
        } else {
            EXPECT_EQ(decoded.malformedLength, c.malformedLength);
        }
    }
}

}  // namespace
}  // namespace gx::test
