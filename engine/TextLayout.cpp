/*
 * Splits text into measured lines and places them in a box. layoutText() cuts at line breaks and
 * wraps each paragraph if a maximum width is set. The x offsets need a second pass, because the
 * box may be as wide as the widest line, known only once all are measured. Widths come solely from
 * the caller's measure function.
 */
#include "engine/TextLayout.h"

#include <algorithm>

#include "engine/Utf8.h"

namespace gx {
namespace {

// Empty parts are kept: "a,,b" split at the comma gives "a", "" and "b". Blank lines and repeated
// spaces survive because of this.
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
    // Tells a line with no word yet from one whose first word is empty, as after a leading space;
    // testing line.empty() instead would lose that space.
    bool lineStarted = false;
    for (const std::string& word : split(paragraph, ' ')) {
        std::string candidate = lineStarted ? line + ' ' + word : word;
        // The space at a break is dropped: with 10 per character and a maximum of 50, "ab cd ef"
        // becomes "ab cd" and "ef".
        if (lineStarted && measure(candidate) > maxLineWidth) {
            out.push_back(TextLine{line, measure(line), 0.0f});
            candidate = word;
        }
        line = std::move(candidate);
        lineStarted = true;
    }
    out.push_back(TextLine{line, measure(line), 0.0f});
}

// In a box of 100, a line of 60 starts at 20 when centred and at 40 when right-aligned. A line
// wider than the box gets a negative offset.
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
        const Utf8Char character = decodeUtf8At(text, at);
        // A length of 0 marks an invalid byte; stepping over just that byte keeps the loop moving
        // and resumes decoding at the next one.
        codes.push_back(character.length == 0 ? kReplacementCharacter : character.code);
        at += character.length == 0 ? 1 : character.length;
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
