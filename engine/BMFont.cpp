/*
 * Reads the text form of an .fnt file into a line height, a base, advances and kernings, and sizes
 * text from them. parse() hands each line to readLine(), which splits it with FntLine and stores
 * the fields of the tags it knows, skipping other lines. measure() decodes UTF-8 and sums
 * advanceOf() and kerningOf() over the code points. A fallback font has empty tables, so measure()
 * returns early for it.
 */
#include "engine/BMFont.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "engine/Log.h"
#include "engine/TextLayout.h"

namespace gx {
namespace {

constexpr float kFallbackLineHeight = 32.0f;
constexpr float kFallbackAdvance = 18.0f;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// One line of an .fnt file: a tag, then key=value fields; a quoted value may hold blanks.
class FntLine {
public:
    explicit FntLine(const std::string& line) : line_(line) {
        skipBlanks();
        tag_ = readWord();
        // Each turn consumes at least one character: the key is empty only at a '=', which is then
        // stepped over. A word without '=' is dropped, and a repeated key keeps its last value.
        while (skipBlanks(), at_ < line_.size()) {
            const std::string key = readWord();
            if (at_ < line_.size() && line_[at_] == '=') {
                ++at_;
                fields_[key] = readValue();
            }
        }
    }
    const std::string& tag() const { return tag_; }
    const std::map<std::string, std::string>& fields() const { return fields_; }

private:
    void skipBlanks() {
        while (at_ < line_.size() && isBlank(line_[at_])) ++at_;
    }
    std::string readWord() {
        const size_t start = at_;
        while (at_ < line_.size() && !isBlank(line_[at_]) && line_[at_] != '=') ++at_;
        return line_.substr(start, at_ - start);
    }
    std::string readValue() {
        // For face="My Font" size=32 the value is My Font and at_ ends just past the closing
        // quote. An unclosed quote takes the rest of the line.
        if (at_ >= line_.size() || line_[at_] != '"') return readWord();
        const size_t start = ++at_;
        const size_t close = line_.find('"', start);
        at_ = close == std::string::npos ? line_.size() : close + 1;
        return line_.substr(start, close == std::string::npos ? std::string::npos : close - start);
    }

    // Refers to the caller's string, which must outlive this object.
    const std::string& line_;
    size_t at_ = 0;
    std::string tag_;
    std::map<std::string, std::string> fields_;
};

// 0 when the field is absent or holds no number; out-of-range values saturate.
int intField(const std::map<std::string, std::string>& fields, const std::string& key) {
    const auto it = fields.find(key);
    if (it == fields.end()) return 0;
    // strtol stops at the first character that is not part of the number, so "12px" gives 12.
    const long value = std::strtol(it->second.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

}  // namespace

std::optional<BMFont> BMFont::parse(const std::string& name, const std::string& text) {
    BMFont font(name);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) font.readLine(line);
    // The height starts at 0 and only a "common" line sets it, so this also catches text without
    // one.
    if (font.lineHeight_ <= 0.0f) return std::nullopt;
    return font;
}

BMFont BMFont::fallback(const std::string& name) {
    BMFont font(name);
    font.fallback_ = true;
    font.lineHeight_ = kFallbackLineHeight;
    font.base_ = kFallbackLineHeight;
    return font;
}

void BMFont::readLine(const std::string& line) {
    const FntLine parsed(line);
    const std::map<std::string, std::string>& fields = parsed.fields();
    const std::string& tag = parsed.tag();
    if (tag == "common") {
        lineHeight_ = static_cast<float>(intField(fields, "lineHeight"));
        base_ = static_cast<float>(intField(fields, "base"));
    } else if (tag == "char") {
        // The tag must match whole, so a "chars" line does not land here. A later line for the
        // same id replaces the earlier one.
        advances_[static_cast<char32_t>(intField(fields, "id"))] = intField(fields, "xadvance");
    } else if (tag == "kerning") {
        const auto first = static_cast<char32_t>(intField(fields, "first"));
        const auto second = static_cast<char32_t>(intField(fields, "second"));
        kernings_[{first, second}] = intField(fields, "amount");
    }
}

float BMFont::measure(std::string_view utf8Line) const {
    const std::u32string codes = decodeUtf8(utf8Line);
    if (fallback_) return kFallbackAdvance * static_cast<float>(codes.size());
    float width = 0.0f;
    // With advances of 20 and 18 and a kerning of -3 for the pair, two code points measure 20 + 18
    // - 3 = 35.
    for (size_t i = 0; i < codes.size(); ++i) {
        width += advanceOf(codes[i]);
        if (i > 0) width += static_cast<float>(kerningOf(codes[i - 1], codes[i]));
    }
    return width;
}

float BMFont::advanceOf(char32_t code) const {
    const auto it = advances_.find(code);
    if (it != advances_.end()) return static_cast<float>(it->second);
    // insert() reports true only the first time. The set is mutable, so measuring a const font can
    // still change it.
    if (reportedMissing_.insert(code).second) {
        log("BMFont: '%s' has no glyph for U+%04X", name_.c_str(), static_cast<unsigned>(code));
    }
    return 0.0f;
}

int BMFont::kerningOf(char32_t first, char32_t second) const {
    // The pair is ordered: a kerning for A then V says nothing about V then A.
    const auto it = kernings_.find({first, second});
    return it == kernings_.end() ? 0 : it->second;
}

}  // namespace gx
