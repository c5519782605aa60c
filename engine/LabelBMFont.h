#pragma once

#include <memory>
#include <string>

#include "engine/BMFont.h"
#include "engine/Node.h"
#include "engine/TextLayout.h"

namespace gx {

// Text in a bitmap font. The content size is that of the laid-out text: the box of its lines, as wide as
// the maximum line width when one is set (0: none), else as the widest line. The anchor is the centre.
class LabelBMFont : public Node {
public:
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float maxLineWidth = 0.0f,
                               TextAlignment alignment = TextAlignment::Left);

    using Node::init;
    bool init(const std::string& text, const std::string& fntFile, float maxLineWidth, TextAlignment alignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return alignment_; }
    void setWidth(float maxLineWidth);
    float getWidth() const { return maxLineWidth_; }
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    // The lines as placed in the label's box.
    const TextBlock& getLayout() const { return layout_; }

    const char* typeName() const override { return "LabelBMFont"; }
    std::string inspectText() const override { return text_; }

private:
    void relayout();

    std::string text_;
    std::string fntFile_;
    std::shared_ptr<const BMFont> font_;
    float maxLineWidth_ = 0.0f;
    TextAlignment alignment_ = TextAlignment::Left;
    TextBlock layout_;
};

}  // namespace gx
