#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/BMFont.h"

namespace gx {

// Parsed bitmap-font metrics by .fnt file name, each file read once.
class BMFontCache {
public:
    static BMFontCache& instance();

    // The metrics of `fntFile` from the package directory; the fallback metric (and one log line per file)
    // when the file is missing or holds no font.
    std::shared_ptr<const BMFont> fontFor(const std::string& fntFile);
    void removeAllFonts() { fonts_.clear(); }

private:
    BMFontCache() = default;
    static BMFont load(const std::string& fntFile);

    std::map<std::string, std::shared_ptr<const BMFont>> fonts_;
};

}  // namespace gx
