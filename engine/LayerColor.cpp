/*
 * Splits a four-part colour into the node's colour and opacity, and joins the two again when it is
 * read. No second copy is kept, so a later change of opacity shows up in getColor4B() and
 * describe().
 */
#include "engine/LayerColor.h"

#include <cstdio>

#include "engine/Director.h"

namespace gx {

LayerColor* LayerColor::create(Color4B color) { return make<LayerColor>(color); }

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return make<LayerColor>(color, width, height);
}

bool LayerColor::init(Color4B color) {
    const Size window = Director::instance().getWinSize();
    return init(color, window.width, window.height);
}

bool LayerColor::init(Color4B color, float width, float height) {
    // Runs first because Layer::init() sets the window's size, which would otherwise overwrite the
    // given one.
    if (!Layer::init()) return false;
    setContentSize(Size{width, height});
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

Color4B LayerColor::getColor4B() const {
    const Color3B color = getColor();
    return Color4B{color.r, color.g, color.b, getOpacity()};
}

std::string LayerColor::describe() const {
    const Color4B color = getColor4B();
    char text[64];
    std::snprintf(text, sizeof text, " color=(%u,%u,%u,%u)", color.r, color.g, color.b, color.a);
    return Layer::describe() + text;
}

}  // namespace gx
