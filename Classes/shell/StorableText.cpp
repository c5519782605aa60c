#include "shell/StorableText.h"

#include <cstdint>

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool isXmlCharacter(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

struct Decoded {
    size_t length = 0;  // 0: no well-formed sequence starts here
    uint32_t character = 0;
};

// The well-formed UTF-8 sequence at `pos`: no overlong form, no encoded surrogate, nothing above U+10FFFF.
Decoded decodeAt(std::string_view text, size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 0;
    uint32_t c = 0;
    uint32_t smallest = 0;
    if (lead < 0x80) return {1, lead};
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        return {};
    }
    if (pos + length > text.size()) return {};
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[pos + k]);
        if (!isContinuation(next)) return {};
        c = (c << 6) | (next & 0x3F);
    }
    if (c < smallest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return {};
    return {length, c};
}

// Appends the storable form of text[pos...] and returns the number of bytes consumed: a well-formed
// character XML forbids becomes one U+FFFD, a byte that starts no well-formed sequence another.
size_t appendStorable(std::string& out, std::string_view text, size_t pos) {
    const Decoded decoded = decodeAt(text, pos);
    if (decoded.length == 0) {
        out.append(kReplacement);
        return 1;
    }
    if (isXmlCharacter(decoded.character)) {
        out.append(text.substr(pos, decoded.length));
    } else {
        out.append(kReplacement);
    }
    return decoded.length;
}

bool isStorableAt(std::string_view text, size_t pos, size_t& length) {
    const Decoded decoded = decodeAt(text, pos);
    length = decoded.length;
    return length != 0 && isXmlCharacter(decoded.character);
}

}  // namespace

std::string storableText(std::string_view text) {
    size_t pos = 0;
    size_t length = 0;
    while (pos < text.size() && isStorableAt(text, pos, length)) pos += length;
    if (pos == text.size()) return std::string(text);

    std::string out(text.substr(0, pos));
    while (pos < text.size()) pos += appendStorable(out, text, pos);
    return out;
}
