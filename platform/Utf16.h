#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace slots {

// Conversions between Java's UTF-16 strings and the engine's UTF-8 text. Both directions replace what
// cannot be encoded (an unpaired surrogate, a malformed byte sequence) with U+FFFD, so the result is always
// well formed.
std::string utf16ToUtf8(std::span<const std::uint16_t> text);
std::vector<std::uint16_t> utf8ToUtf16(std::string_view text);

}  // namespace slots
