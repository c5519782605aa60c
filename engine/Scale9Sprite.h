#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace gx {

// A sprite frame stretched to a preferred size by its nine slices: the corners keep their size, the edges
// and the centre stretch. The cap insets are the centre slice's rectangle in the frame. The content size is
// the preferred size, which starts as the frame's original size. The anchor is the centre.
class Scale9Sprite : public Node {
public:
    // An empty node of size 0, showing no frame.
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect{});
    // A missing name gives a placeholder frame (see SpriteFrameCache::spriteFrameOrPlaceholder).
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect{});
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect{});

    using Node::init;
    bool init(SpriteFrame* frame, const Rect& capInsets);

    void setPreferredSize(Size size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
    const Rect& getCapInsets() const { return capInsets_; }
    // Shows another frame at the same preferred size.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    // The frame's own size; 0 without a frame.
    Size getOriginalSize() const;

    const char* typeName() const override { return "Scale9Sprite"; }
    std::string describe() const override;

private:
    RefPtr<SpriteFrame> frame_;
    Rect capInsets_;
};

}  // namespace gx
