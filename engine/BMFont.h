#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace gx {

// The metrics of a bitmap font, from the text form of an .fnt file: "common lineHeight=.. base=..",
// "char id=.. xadvance=.." (other glyph fields are not needed to size text) and "kerning first=.. second=..
// amount=..". The fallback metric stands in for a font file that is missing: every code point advances
// 18 and a line is 32 high.
class BMFont {
public:
    // Nothing when the text has no usable "common" line. `name` names the font in log lines.
    static std::optional<BMFont> parse(const std::string& name, const std::string& text);
    static BMFont fallback(const std::string& name);

    float getLineHeight() const { return lineHeight_; }
    float getBase() const { return base_; }
    bool isFallback() const { return fallback_; }
    // The advances of the line's code points plus the kerning of each pair. A code point the font lacks
    // takes no room and is logged once per font.
    float measure(std::string_view utf8Line) const;

private:
    explicit BMFont(std::string name) : name_(std::move(name)) {}
    float advanceOf(char32_t code) const;
    int kerningOf(char32_t first, char32_t second) const;
    void readLine(const std::string& line);

    std::string name_;
    float lineHeight_ = 0.0f;
    float base_ = 0.0f;
    bool fallback_ = false;
    std::map<char32_t, int> advances_;
    std::map<std::pair<char32_t, char32_t>, int> kernings_;
    mutable std::set<char32_t> reportedMissing_;
};

}  // namespace gx
