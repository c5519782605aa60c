#pragma once

#include "engine/FadeTo.h"

namespace gx {

// Fades from opacity 255 to 0, whatever the opacity was before.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(double duration);

protected:
    explicit FadeOut(double duration) : FadeTo(duration, 0) {}
    uint8_t startOpacity(const Node& /*target*/) const override { return 255; }
};

}  // namespace gx
