#include "engine/SpriteFrameCache.h"

#include "engine/Log.h"
#include "engine/SheetIndex.h"
#include "engine/TextureCache.h"

namespace gx {
namespace {

constexpr Size kPlaceholderSize{64.0f, 64.0f};

Texture2D* sheetTexture(const SpriteSheet& sheet, const std::string& textureFile) {
    TextureCache& textures = TextureCache::instance();
    // The size a description gives is that of its own image.
    const bool ownImage = textureFile == sheet.textureFileName;
    return ownImage && sheet.textureSize ? textures.addImage(textureFile, *sheet.textureSize)
                                         : textures.addImage(textureFile);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (const std::optional<SpriteSheet> sheet = SpriteSheet::read(plist)) {
        addSheet(plist, *sheet, sheetTexture(*sheet, sheet->textureFileName));
    }
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    if (const std::optional<SpriteSheet> sheet = SpriteSheet::read(plist)) {
        addSheet(plist, *sheet, sheetTexture(*sheet, textureFile));
    }
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (!texture) {
        log("SpriteFrameCache: no texture given for '%s'", plist.c_str());
        return;
    }
    if (const std::optional<SpriteSheet> sheet = SpriteSheet::read(plist)) addSheet(plist, *sheet, texture);
}

void SpriteFrameCache::addSheet(const std::string& plist, const SpriteSheet& sheet, Texture2D* texture) {
    for (const SpriteSheet::Frame& f : sheet.frames) {
        // The cache holds the only reference: the frame does not wait in the release pool.
        RefPtr<SpriteFrame> frame(new SpriteFrame(f.name, texture, f.rect, f.rotated, f.originalSize));
        // Gives up the reference that new left, so that only RefPtr references remain. Without
        // this the count would stay above 1 and removeUnusedSpriteFrames() would keep the frame.
        frame->release();
        // Overwriting also passes the name to the new sheet: if a.plist and then b.plist load
        // "hero", removing the frames of a.plist leaves "hero" in place.
        frames_[f.name] = Entry{frame, plist};
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) {
        log("SpriteFrameCache: no frame given for '%s'", name.c_str());
        return;
    }
    frames_[name] = Entry{frame, {}};
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
    const auto it = frames_.find(name);
    if (it != frames_.end()) return it->second.frame.get();
    // The second member of insert()'s result is true only for a name not yet in the set, which
    // limits the log to one line per name.
    if (reportedMissing_.insert(name).second) log("SpriteFrameCache: no frame named '%s'", name.c_str());
    return nullptr;
}

SpriteFrame* SpriteFrameCache::spriteFrameOrPlaceholder(const std::string& name) {
    if (SpriteFrame* frame = spriteFrameByName(name)) return frame;
    const Size size = SheetIndex::instance().originalSizeOf(name).value_or(kPlaceholderSize);
    // The placeholder is not stored, so each request for a missing name builds another one.
    return SpriteFrame::createPlaceholder(name, size);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    std::erase_if(frames_, [&plist](const auto& entry) { return entry.second.sheet == plist; });
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    std::erase_if(frames_, [texture](const auto& entry) { return entry.second.frame->getTexture() == texture; });
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of 1 is the cache's own reference. A frame still waiting in the release pool has a
    // higher count and stays.
    std::erase_if(frames_, [](const auto& entry) { return entry.second.frame->getReferenceCount() == 1; });
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    reportedMissing_.clear();
}

}  // namespace gx
