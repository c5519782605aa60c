/*
 * Turns a property list into a SpriteSheet: read() finds and loads the file, parse() walks its
 * "frames" dict, and the helpers take sizes and rectangles out of brace strings. Bad input costs
 * as little as possible: an unreadable frame is dropped while the others stay, and an unreadable
 * texture size is simply left unset. Only a root without a frames dict makes parse() return
 * nothing.
 */
#include "engine/SpriteSheet.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"

namespace gx {
namespace {

// The numbers of a brace list such as "{{1,2},{3,4}}", or nothing unless there are exactly `count`.
std::optional<std::vector<float>> numbersIn(const std::string& text, size_t count) {
    // Braces and commas become spaces, so the nesting is not checked: "{{1,2},{3,4}}" and "1 2 3
    // 4" read the same.
    std::string plain = text;
    for (char& c : plain) {
        if (c == '{' || c == '}' || c == ',') c = ' ';
    }
    std::vector<float> numbers;
    const char* cursor = plain.c_str();
    for (;;) {
        char* end = nullptr;
        const double number = std::strtod(cursor, &end);
        // strtod leaves end at cursor when it finds no number, which happens at the end of the
        // text or at a stray character.
        if (end == cursor) break;
        // Written as a negated <= so that NaN fails too: strtod accepts "nan" and "inf", and a
        // value beyond float range must not reach the cast.
        if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
        numbers.push_back(static_cast<float>(number));
        cursor = end;
    }
    while (*cursor == ' ') ++cursor;
    // Leftover text, such as the x in "{1,2x}", rejects the whole list.
    if (*cursor != '\0' || numbers.size() != count) return std::nullopt;
    return numbers;
}

std::optional<Size> sizeIn(const std::string& text) {
    const auto numbers = numbersIn(text, 2);
    if (!numbers) return std::nullopt;
    return Size{(*numbers)[0], (*numbers)[1]};
}

std::optional<Rect> rectIn(const std::string& text) {
    const auto numbers = numbersIn(text, 4);
    if (!numbers) return std::nullopt;
    return Rect{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
}

// A "frame" entry takes precedence: when it is present but malformed, the separate keys are not
// tried. Without it, width and height are both required.
std::optional<Rect> frameRect(const Value& entry) {
    if (!entry.at("frame").isNone()) return rectIn(entry.at("frame").asString());
    if (entry.at("width").isNone() || entry.at("height").isNone()) return std::nullopt;
    return Rect{entry.at("x").asFloat(), entry.at("y").asFloat(), entry.at("width").asFloat(),
                entry.at("height").asFloat()};
}

// A missing or malformed sourceSize falls back to the rectangle's size, which treats the frame as
// untrimmed.
Size originalSize(const Value& entry, const Rect& rect) {
    if (std::optional<Size> source = sizeIn(entry.at("sourceSize").asString())) return *source;
    return rect.size;
}

std::optional<SpriteSheet::Frame> readFrame(const std::string& name, const Value& entry) {
    const std::optional<Rect> rect = entry.isDict() ? frameRect(entry) : std::nullopt;
    // A width or height of 0 passes; negative ones are refused.
    if (!rect || rect->size.width < 0.0f || rect->size.height < 0.0f) return std::nullopt;
    return SpriteSheet::Frame{name, *rect, entry.at("rotated").asBool(), originalSize(entry, *rect)};
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

// A name with a leading slash is kept as given; others are joined to the description's folder, so
// "ui/menu.plist" naming "atlas.png" gives "ui/atlas.png". When no image is named, "ui/menu.plist"
// gives "ui/menu.png".
std::string textureNameFor(const std::string& plistName, const Value& metadata) {
    const std::string& named = metadata.at("textureFileName").asString();
    if (!named.empty()) return named.front() == '/' ? named : folderOf(plistName) + named;
    const std::string suffix = ".plist";
    const bool hasSuffix = plistName.size() >= suffix.size() &&
                           plistName.compare(plistName.size() - suffix.size(), suffix.size(), suffix) == 0;
    return (hasSuffix ? plistName.substr(0, plistName.size() - suffix.size()) : plistName) + ".png";
}

}  // namespace

std::optional<SpriteSheet> SpriteSheet::parse(const Value& root, const std::string& plistName,
                                              BadFrames badFrames) {
    const Value& frames = root.at("frames");
    if (!frames.isDict()) return std::nullopt;
    const Value& metadata = root.at("metadata");
    SpriteSheet sheet;
    sheet.textureFileName = textureNameFor(plistName, metadata);
    sheet.textureSize = sizeIn(metadata.at("size").asString());
    for (const auto& [name, entry] : frames.asDict()) {
        if (std::optional<Frame> frame = readFrame(name, entry)) {
            sheet.frames.push_back(*frame);
        } else if (badFrames == BadFrames::Log) {
            log("SpriteSheet: '%s': cannot read the frame '%s'", plistName.c_str(), name.c_str());
        }
    }
    return sheet;
}

std::optional<SpriteSheet> SpriteSheet::read(const std::string& plistName) {
    if (!FileUtils::instance().isFileExist(plistName)) {
        log("SpriteSheet: no sheet description '%s'", plistName.c_str());
        return std::nullopt;
    }
    // A file that is not a property list is logged by the reader.
    const std::optional<Value> root = PropertyList::read(plistName);
    if (!root) return std::nullopt;
    std::optional<SpriteSheet> sheet = parse(*root, plistName);
    if (!sheet) log("SpriteSheet: '%s' has no frames dict", plistName.c_str());
    return sheet;
}

}  // namespace gx
