/*
 * Keeps a text, its font and its line settings, and places the lines again whenever one of them
 * changes. Each setter stores its value and then calls relayout, so the layout and content size
 * match the fields on return.
 */
#include "engine/LabelBMFont.h"

#include "engine/BMFontCache.h"

namespace gx {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float maxLineWidth,
                                 TextAlignment alignment) {
    return make<LabelBMFont>(text, fntFile, maxLineWidth, alignment);
}

bool LabelBMFont::init(const std::string& text, const std::string& fntFile, float maxLineWidth,
                       TextAlignment alignment) {
    setAnchorPoint(Vec2{0.5f, 0.5f});
    text_ = text;
    fntFile_ = fntFile;
    font_ = BMFontCache::instance().fontFor(fntFile);
    maxLineWidth_ = maxLineWidth;
    alignment_ = alignment;
    // Comes last because it reads the text, font, width and alignment set above.
    relayout();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void LabelBMFont::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    relayout();
}

void LabelBMFont::setWidth(float maxLineWidth) {
    maxLineWidth_ = maxLineWidth;
    relayout();
}

void LabelBMFont::setFntFile(const std::string& fntFile) {
    fntFile_ = fntFile;
    // Replaced together with the file name, so that the new layout measures with the new font.
    font_ = BMFontCache::instance().fontFor(fntFile);
    relayout();
}

void LabelBMFont::relayout() {
    // Dereferenced unchecked, so init must have set the font before any setter runs.
    const BMFont& font = *font_;
    layout_ = layoutText(text_, maxLineWidth_, font.getLineHeight(), alignment_,
                         [&font](std::string_view line) { return font.measure(line); });
    setContentSize(layout_.size);
}

}  // namespace gx
