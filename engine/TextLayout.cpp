#include "engine/TextLayout.h"

#include <algorithm>
#include <optional>

namespace gx {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the sequence that starts with `lead`, or 0 when it cannot start one.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the sequence at `at` of `length` bytes; nothing when it is cut short, broken or overlong.
std::optional<char32_t> decodeSequence(std::string_view text, size_t at, size_t length) {
    static constexpr unsigned char kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (at + length > text.size()) return std::nullopt;
    char32_t code = static_cast<unsigned char>(text[at]) & kLeadMask[length];
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) return std::nullopt;
        code = (code << 6) | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kSmallest[length] || code > 0x10FFFF || surrogate) return std::nullopt;
    return code;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

void wrapParagraph(const std::string& paragraph, float maxLineWidth,
                   const std::function<float(std::string_view)>& measure, std::vector<TextLine>& out) {
    std::string line;
    bool lineStarted = false;
    for (const std::string& word : split(paragraph, ' ')) {
        std::string candidate = lineStarted ? line + ' ' + word : word;
        if (lineStarted && measure(candidate) > maxLineWidth) {
            out.push_back(TextLine{line, measure(line), 0.0f});
            candidate = word;
        }
        line = std::move(candidate);
        lineStarted = true;
    }
    out.push_back(TextLine{line, measure(line), 0.0f});
}

float offsetFor(TextAlignment alignment, float boxWidth, float lineWidth) {
    switch (alignment) {
        case TextAlignment::Center:
            return (boxWidth - lineWidth) * 0.5f;
        case TextAlignment::Right:
            return boxWidth - lineWidth;
        case TextAlignment::Left:
            break;
    }
    return 0.0f;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    size_t at = 0;
    while (at < text.size()) {
        const size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
        const std::optional<char32_t> code = length == 0 ? std::nullopt : decodeSequence(text, at, length);
        codes.push_back(code.value_or(kReplacement));
        at += code ? length : 1;
    }
    return codes;
}

std::string withEscapedLineBreaks(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

TextBlock layoutText(const std::string& text, float maxLineWidth, float lineHeight, TextAlignment alignment,
                     const std::function<float(std::string_view line)>& measure) {
    TextBlock block;
    if (text.empty()) return block;
    for (const std::string& paragraph : split(text, '\n')) {
        if (maxLineWidth > 0.0f) {
            wrapParagraph(paragraph, maxLineWidth, measure, block.lines);
        } else {
            block.lines.push_back(TextLine{paragraph, measure(paragraph), 0.0f});
        }
    }
    float widest = 0.0f;
    for (const TextLine& line : block.lines) widest = std::max(widest, line.width);
    const float boxWidth = maxLineWidth > 0.0f ? maxLineWidth : widest;
    for (TextLine& line : block.lines) line.x = offsetFor(alignment, boxWidth, line.width);
    block.size = Size{boxWidth, lineHeight * static_cast<float>(block.lines.size())};
    return block;
}

}  // namespace gx
