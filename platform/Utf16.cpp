#include "platform/Utf16.h"

namespace slots {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void appendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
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
    const char32_t offset = code - 0x10000;
    out.push_back(static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
    out.push_back(static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
}

// The shape of a well-formed UTF-8 sequence that starts with `lead`: its length and the range of its second
// byte (which rules out overlong forms, surrogates and code points above U+10FFFF). Length 0: not a lead.
struct SequenceShape {
    int length;
    unsigned char secondMin;
    unsigned char secondMax;
};

SequenceShape shapeOf(unsigned char lead) {
    if (lead < 0x80) return {1, 0, 0};
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// Decodes the sequence at `text[pos]` and moves `pos` past it. A malformed sequence gives U+FFFD and
// skips only the bytes that could have begun it, so the next well-formed character survives.
char32_t decodeUtf8(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    const SequenceShape shape = shapeOf(lead);
    if (shape.length == 0) return kReplacement;
    if (shape.length == 1) return lead;
    char32_t code = lead & (0xFF >> (shape.length + 1));
    for (int i = 1; i < shape.length; ++i) {
        if (pos >= text.size()) return kReplacement;
        const auto byte = static_cast<unsigned char>(text[pos]);
        const unsigned char min = i == 1 ? shape.secondMin : 0x80;
        const unsigned char max = i == 1 ? shape.secondMax : 0xBF;
        if (byte < min || byte > max) return kReplacement;
        code = (code << 6) | (byte & 0x3F);
        ++pos;
    }
    return code;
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
            appendUtf8(kReplacement, out);
        } else {
            appendUtf8(unit, out);
        }
    }
    return out;
}

std::vector<std::uint16_t> utf8ToUtf16(std::string_view text) {
    std::vector<std::uint16_t> out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) appendUtf16(decodeUtf8(text, pos), out);
    return out;
}

}  // namespace slots
