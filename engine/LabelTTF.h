#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/TextLayout.h"

namespace gx {

// Text in a system font, sized by a simple metric: each code point advances 0.55 x the font size and a
// line is 1.2 x the font size high. Given dimensions fix the content size; a width alone wraps the text at
// that width and the height follows the lines. The anchor is the centre.
class LabelTTF : public Node {
public:
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                            TextAlignment alignment,
                            VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);

    using Node::init;
    bool init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
              TextAlignment alignment, VerticalTextAlignment verticalAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName) { fontName_ = fontName; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    // (0, 0): the text's own size.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return alignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment) { verticalAlignment_ = alignment; }
    VerticalTextAlignment getVerticalAlignment() const { return verticalAlignment_; }
    // The lines as placed in the label's box.
    const TextBlock& getLayout() const { return layout_; }

    const char* typeName() const override { return "LabelTTF"; }
    std::string inspectText() const override { return text_; }

private:
    void relayout();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 0.0f;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Left;
    VerticalTextAlignment verticalAlignment_ = VerticalTextAlignment::Top;
    TextBlock layout_;
};

}  // namespace gx
