/*
 * Creates frames that are handed out autoreleased, so a caller that wants to keep one must retain
 * it. The other factories funnel into the five-argument create(), which does the autorelease.
 */
#include "engine/SpriteFrame.h"

namespace gx {

SpriteFrame::SpriteFrame(std::string name, Texture2D* texture, const Rect& rect, bool rotated, Size originalSize)
    : name_(std::move(name)), texture_(texture), rect_(rect), rotated_(rotated), originalSize_(originalSize) {}

SpriteFrame* SpriteFrame::create(const std::string& name, Texture2D* texture, const Rect& rect) {
    // Unrotated and untrimmed: the original size is the rectangle's own.
    return create(name, texture, rect, false, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& name, Texture2D* texture, const Rect& rect, bool rotated,
                                 Size originalSize) {
    SpriteFrame* frame = new SpriteFrame(name, texture, rect, rotated, originalSize);
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
    const Size size = texture->getContentSize();
    return create(texture->getFileName(), texture, Rect{0.0f, 0.0f, size.width, size.height});
}

SpriteFrame* SpriteFrame::createPlaceholder(const std::string& name, Size size) {
    SpriteFrame* frame = create(name, Texture2D::create(name, size), Rect{0.0f, 0.0f, size.width, size.height});
    // Set after creation, as the constructor takes no such flag; Sprite::describe() marks these
    // frames as missing.
    frame->placeholder_ = true;
    return frame;
}

}  // namespace gx
