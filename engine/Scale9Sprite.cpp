/*
 * Builds a node around a sprite frame that may be absent. The create functions differ in where the
 * frame comes from and then share one init, which takes the first content size from the frame.
 */
#include "engine/Scale9Sprite.h"

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace gx {

Scale9Sprite* Scale9Sprite::create() { return make<Scale9Sprite>(nullptr, Rect{}); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    // A texture that cannot be had falls back to the empty node, not to null.
    if (!texture) return create();
    return make<Scale9Sprite>(SpriteFrame::createWithTexture(texture), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return make<Scale9Sprite>(SpriteFrameCache::instance().spriteFrameOrPlaceholder(name), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    // A null frame is logged, yet creation goes on with an empty node.
    if (!frame) log("Scale9Sprite: no sprite frame given");
    return make<Scale9Sprite>(frame, capInsets);
}

bool Scale9Sprite::init(SpriteFrame* frame, const Rect& capInsets) {
    setAnchorPoint(Vec2{0.5f, 0.5f});
    frame_ = frame;
    capInsets_ = capInsets;
    // Must follow the assignment of frame_, which getOriginalSize reads.
    setContentSize(getOriginalSize());
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Scale9Sprite: setSpriteFrame without a frame; the frame stays");
        return;
    }
    // The content size is left alone, so only getOriginalSize follows the new frame.
    frame_ = frame;
}

Size Scale9Sprite::getOriginalSize() const { return frame_ ? frame_->getOriginalSize() : Size{}; }

std::string Scale9Sprite::describe() const {
    std::string out = Node::describe();
    if (frame_) out += " frame=" + frame_->getName();
    return out;
}

}  // namespace gx
