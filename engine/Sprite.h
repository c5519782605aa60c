#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace gx {

// A node that shows one sprite frame. Its content size is the frame's original size; the anchor is the
// centre. The sprite retains its frame, and the frame its texture.
class Sprite : public Node {
public:
    // An empty sprite of size 0, showing no frame.
    static Sprite* create();
    // The whole image, through the texture cache.
    static Sprite* create(const std::string& file);
    // A missing name gives a placeholder frame (see SpriteFrameCache::spriteFrameOrPlaceholder).
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

    using Node::init;
    bool init(SpriteFrame* frame);

    void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* displayFrame() const { return frame_.get(); }
    // True when `frame` is the one shown, or shows the same rectangle of the same texture.
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // Empty when no frame is shown.
    std::string getDisplayFrameName() const;
    // Shows the whole of `texture`.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const;
    // Shows `rect` of the current texture; the content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);

    const char* typeName() const override { return "Sprite"; }
    std::string describe() const override;

private:
    RefPtr<SpriteFrame> frame_;
};

}  // namespace gx
