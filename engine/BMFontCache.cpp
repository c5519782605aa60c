/*
 * Keeps one shared BMFont per file name, loading it on the first request. Callers share ownership,
 * so a font they hold outlives removeAllFonts().
 */
#include "engine/BMFontCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace gx {

BMFontCache& BMFontCache::instance() {
    static BMFontCache cache;
    return cache;
}

std::shared_ptr<const BMFont> BMFontCache::fontFor(const std::string& fntFile) {
    // Adds an empty pointer for a new name, which the next line fills through the reference. A
    // fallback is kept too, so a missing file is not tried again until the cache is emptied.
    std::shared_ptr<const BMFont>& font = fonts_[fntFile];
    if (!font) font = std::make_shared<const BMFont>(load(fntFile));
    return font;
}

BMFont BMFontCache::load(const std::string& fntFile) {
    const FileUtils& files = FileUtils::instance();
    const std::string path = files.fullPathForFilename(fntFile);
    std::string text;
    if (path.empty() || !files.isFileExist(path) || !files.getStringFromFile(path, text)) {
        log("BMFontCache: no font file '%s'; using the fallback metric", fntFile.c_str());
        return BMFont::fallback(fntFile);
    }
    if (std::optional<BMFont> font = BMFont::parse(fntFile, text)) return std::move(*font);
    log("BMFontCache: '%s' holds no font metrics; using the fallback metric", fntFile.c_str());
    return BMFont::fallback(fntFile);
}

}  // namespace gx
