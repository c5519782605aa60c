#include "engine/Utf8.h"

namespace gx {
namespace {

// The length of a sequence that starts with `lead` and the range its second byte must be in, which rules
// out overlong forms, surrogates and code points above U+10FFFF. Length 0: not a lead byte.
struct SequenceShape {
    size_t length;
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

}  // namespace

Utf8Char decodeUtf8At(std::string_view text, size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const SequenceShape shape = shapeOf(lead);
    if (shape.length == 0) return {};
    if (shape.length == 1) return {1, lead, 1};
    char32_t code = lead & (0xFFu >> (shape.length + 1));
    for (size_t i = 1; i < shape.length; ++i) {
        if (pos + i >= text.size()) return {0, 0, i};
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        const unsigned char min = i == 1 ? shape.secondMin : 0x80;
        const unsigned char max = i == 1 ? shape.secondMax : 0xBF;
        if (byte < min || byte > max) return {0, 0, i};
        code = (code << 6) | (byte & 0x3F);
    }
    return {shape.length, code, 1};
}

}  // namespace gx
