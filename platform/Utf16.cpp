/*
 * Converts text between UTF-16 units and UTF-8 bytes, one code point at a time. One direction
 * joins surrogate pairs itself and writes bytes; the other takes code points from the engine's
 * UTF-8 decoder and splits the large ones into pairs. The append helpers check nothing, so their
 * callers must pass valid code points.
 */
#include "platform/Utf16.h"

#include "engine/Utf8.h"

namespace slots {
namespace {

constexpr char32_t kReplacement = gx::kReplacementCharacter;

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void appendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // U+20AC lands here and becomes E2 82 AC: the top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void appendUtf16(char32_t code, std::vector<std::uint16_t>& out) {
    if (code < 0x10000) {
        out.push_back(static_cast<std::uint16_t>(code));
        return;
    }
    // The 20 bits left after the subtraction split into two halves: U+1F600 gives offset 0xF600,
    // hence D83D and DE00.
    const char32_t offset = code - 0x10000;
    out.push_back(static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
    out.push_back(static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
}

// Decodes the character at `text[pos]` and moves `pos` past it. A malformed sequence gives U+FFFD and
// skips only the bytes that could have begun it, so the next well-formed character survives.
char32_t decodeUtf8(std::string_view text, size_t& pos) {
    const gx::Utf8Char character = gx::decodeUtf8At(text, pos);
    // A zero length marks a malformed sequence. The loop in utf8ToUtf16 ends only if
    // malformedLength is then at least 1.
    if (character.length == 0) {
        pos += character.malformedLength;
        return kReplacement;
    }
    pos += character.length;
    return character.code;
}

}  // namespace

std::string utf16ToUtf8(std::span<const std::uint16_t> text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            appendUtf8(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00), out);
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            // Only this one unit is replaced and the next is looked at afresh, so D83D D83D DE00
            // gives U+FFFD followed by U+1F600.
            appendUtf8(kReplacement, out);
        } else {
            appendUtf8(unit, out);
        }
    }
    return out;
}

std::vector<std::uint16_t> utf8ToUtf16(std::string_view text) {
    std::vector<std::uint16_t> out;
    // Enough for any input, since a character never takes more UTF-16 units than it had UTF-8
    // bytes.
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) appendUtf16(decodeUtf8(text, pos), out);
    return out;
}

}  // namespace slots
