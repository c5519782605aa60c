#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace gx {

// A named rectangle of a texture. The rectangle is in texture pixels; a rotated frame is stored turned by a
// quarter turn in the texture. The original size is the untrimmed size of the image, which a sprite showing
// the frame takes as its content size.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& name, Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(const std::string& name, Texture2D* texture, const Rect& rect, bool rotated,
                               Size originalSize);
    // The whole of `texture` (not null), named after its file.
    static SpriteFrame* createWithTexture(Texture2D* texture);
    // Stands in for a frame missing from the cache: a texture of its own (not cached) of `size`.
    static SpriteFrame* createPlaceholder(const std::string& name, Size size);

    const std::string& getName() const { return name_; }
    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Size getOriginalSize() const { return originalSize_; }
    bool isPlaceholder() const { return placeholder_; }

private:
    friend class SpriteFrameCache;
    SpriteFrame(std::string name, Texture2D* texture, const Rect& rect, bool rotated, Size originalSize);

    std::string name_;
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_;
    Size originalSize_;
    bool placeholder_ = false;
};

}  // namespace gx
