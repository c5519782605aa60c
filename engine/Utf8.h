#pragma once

#include <cstddef>
#include <string_view>

namespace gx {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// One step of reading UTF-8.
struct Utf8Char {
    // Bytes of the well-formed sequence at the position (no overlong form, no surrogate, nothing above
    // U+10FFFF); 0 when none starts there.
    size_t length = 0;
    char32_t code = 0;
    // When `length` is 0: the bytes that could have begun a sequence (at least 1). Readers that follow the
    // usual rule replace them together by one U+FFFD, so the next well-formed character survives.
    size_t malformedLength = 1;
};

// Decodes the character at text[pos]; pos must be inside the text.
Utf8Char decodeUtf8At(std::string_view text, size_t pos);

}  // namespace gx
