#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace gx {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

// The code points of UTF-8 text; each byte that does not start a valid sequence counts as one U+FFFD.
std::u32string decodeUtf8(std::string_view text);

// The text with each line break written as the two characters \n, for one-line descriptions.
std::string withEscapedLineBreaks(const std::string& text);

// One line of laid-out text: its UTF-8 text, its width and where it starts from the box's left edge.
struct TextLine {
    std::string text;
    float width = 0.0f;
    float x = 0.0f;
};

struct TextBlock {
    std::vector<TextLine> lines;
    // The box: the maximum line width when one is set, else the widest line; one line height per line.
    Size size;
};

// Breaks `text` at "\n" and, when `maxLineWidth` is above 0, between words so that no line is wider than
// `maxLineWidth` (a single word wider than that keeps a line of its own). `measure` gives a line's width.
// Empty text has no lines and a size of 0 x 0.
TextBlock layoutText(const std::string& text, float maxLineWidth, float lineHeight, TextAlignment alignment,
                     const std::function<float(std::string_view line)>& measure);

}  // namespace gx
