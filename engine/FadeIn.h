#pragma once

#include "engine/FadeTo.h"

namespace gx {

// Fades from opacity 0 to 255, whatever the opacity was before.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(double duration);

protected:
    explicit FadeIn(double duration) : FadeTo(duration, 255) {}
    uint8_t startOpacity(const Node& /*target*/) const override { return 0; }
};

}  // namespace gx
