#include "engine/MenuItem.h"

namespace gx {

MenuItem* MenuItem::create(MenuCallback callback) { return make<MenuItem>(std::move(callback)); }

bool MenuItem::init(MenuCallback callback) {
    setAnchorPoint(Vec2{0.5f, 0.5f});
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    const RefPtr<MenuItem> keepAlive(this);
    // A copy: the call-back may replace itself through setCallback.
    const MenuCallback callback = callback_;
    callback(this);
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

bool MenuItem::containsWorldPoint(Vec2 worldPoint) const {
    const AffineTransform toWorld = nodeToWorldTransform();
    // Scaled to nothing on screen (a pop-in starting at scale 0): there is nothing to hit.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.0f) return false;
    const Size size = getContentSize();
    return Rect{0.0f, 0.0f, size.width, size.height}.containsPoint(toWorld.inverted().apply(worldPoint));
}

}  // namespace gx
