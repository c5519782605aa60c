/*
 * Keeps a label's stored properties and its laid-out lines in step. init() stores the whole set
 * before a single relayout(); later, a setter for a value that affects the layout stores it and
 * calls relayout() again, which rebuilds layout_ and derives the node's content size from it. The
 * font name takes no part in the measuring.
 */
#include "engine/LabelTTF.h"

namespace gx {
namespace {

constexpr float kAdvancePerFontSize = 0.55f;
constexpr float kLineHeightPerFontSize = 1.2f;

}  // namespace

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size{}, TextAlignment::Left);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                           TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    return make<LabelTTF>(text, fontName, fontSize, dimensions, alignment, verticalAlignment);
}

bool LabelTTF::init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                    TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    setAnchorPoint(Vec2{0.5f, 0.5f});
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    alignment_ = alignment;
    verticalAlignment_ = verticalAlignment;
    relayout();
    return true;
}

void LabelTTF::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void LabelTTF::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    relayout();
}

void LabelTTF::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    relayout();
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    relayout();
}

void LabelTTF::relayout() {
    // At font size 20 the advance is 11 and the line height 24, so "abcd" measures 44. Code points
    // are counted, not bytes, so a two-byte letter still advances once.
    const float advance = kAdvancePerFontSize * fontSize_;
    layout_ = layoutText(text_, dimensions_.width, kLineHeightPerFontSize * fontSize_, alignment_,
                         [advance](std::string_view line) {
                             return advance * static_cast<float>(decodeUtf8(line).size());
                         });
    // The layout is already as wide as a given width.
    Size size = layout_.size;
    // A height of zero or less keeps the height of the lines. A given height changes only the
    // content size, not layout_.
    if (dimensions_.height > 0.0f) size.height = dimensions_.height;
    setContentSize(size);
}

}  // namespace gx
