/*
 * Builds sprites around one retained frame. Files, textures and rectangles are turned into a
 * SpriteFrame first, and every change of frame goes through setDisplayFrame(), the one place that
 * sets frame_ and the content size together. A null texture or frame is logged; it gives an empty
 * sprite at creation and leaves the current frame alone later.
 */
#include "engine/Sprite.h"

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace gx {
Sprite* Sprite::create() { return make<Sprite>(nullptr); }

Sprite* Sprite::create(const std::string& file) { return createWithTexture(TextureCache::instance().addImage(file)); }

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return make<Sprite>(SpriteFrameCache::instance().spriteFrameOrPlaceholder(name));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) log("Sprite: no sprite frame given");
    return make<Sprite>(frame);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) {
        log("Sprite: no texture given");
        return create();
    }
    return make<Sprite>(SpriteFrame::createWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) {
        log("Sprite: no texture given");
        return create();
    }
    return make<Sprite>(SpriteFrame::create(texture->getFileName(), texture, rect));
}

bool Sprite::init(SpriteFrame* frame) {
    setAnchorPoint(Vec2{0.5f, 0.5f});
    // An empty sprite is a valid state, so a null frame skips setDisplayFrame(), which would log
    // it.
    if (frame) setDisplayFrame(frame);
    return true;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: setDisplayFrame without a frame; the frame stays");
        return;
    }
    frame_ = frame;
    setContentSize(frame->getOriginalSize());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    if (!frame || !frame_) return false;
    // The pointer alone is not enough, since setTexture() and setTextureRect() build a new frame
    // on each call. Name, rotation and original size are not compared.
    return frame == frame_.get() ||
           (frame->getTexture() == frame_->getTexture() && frame->getRect() == frame_->getRect());
}

std::string Sprite::getDisplayFrameName() const { return frame_ ? frame_->getName() : std::string{}; }

void Sprite::setTexture(Texture2D* texture) {
    if (!texture) {
        log("Sprite: setTexture without a texture; the frame stays");
        return;
    }
    setDisplayFrame(SpriteFrame::createWithTexture(texture));
}

Texture2D* Sprite::getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

void Sprite::setTextureRect(const Rect& rect) {
    // The new frame keeps the old name but is built unrotated, with the rectangle's size as its
    // original size: a 10 x 20 rectangle gives a 10 x 20 sprite.
    const std::string name = frame_ ? frame_->getName() : std::string{};
    setDisplayFrame(SpriteFrame::create(name, getTexture(), rect));
}

std::string Sprite::describe() const {
    std::string out = Node::describe();
    if (frame_) out += " frame=" + frame_->getName() + (frame_->isPlaceholder() ? " (missing)" : "");
    return out;
}

}  // namespace gx
