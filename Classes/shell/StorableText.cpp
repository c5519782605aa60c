#include "shell/StorableText.h"

#include <cstdint>

#include "engine/Utf8.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool isXmlCharacter(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Appends the storable form of text[pos...] and returns the number of bytes consumed: a well-formed
// character XML forbids becomes one U+FFFD, a byte that starts no well-formed sequence another.
size_t appendStorable(std::string& out, std::string_view text, size_t pos) {
    const gx::Utf8Char decoded = gx::decodeUtf8At(text, pos);
    if (decoded.length == 0) {
        out.append(kReplacement);
        return 1;
    }
    if (isXmlCharacter(decoded.code)) {
        out.append(text.substr(pos, decoded.length));
    } else {
        out.append(kReplacement);
    }
    return decoded.length;
}

bool isStorableAt(std::string_view text, size_t pos, size_t& length) {
    const gx::Utf8Char decoded = gx::decodeUtf8At(text, pos);
    length = decoded.length;
    return length != 0 && isXmlCharacter(decoded.code);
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
