#pragma once

#include <string>

#include "engine/Layer.h"

namespace gx {

// A layer filled with one colour. The colour's alpha is the node's opacity.
class LayerColor : public Layer {
public:
    // Covers the window.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init(Color4B color);
    bool init(Color4B color, float width, float height);

    // The colour with the current opacity as alpha.
    Color4B getColor4B() const;

    const char* typeName() const override { return "LayerColor"; }
    std::string describe() const override;
};

}  // namespace gx
