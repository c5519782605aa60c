/*
 * Wraps an action so that its progress is raised to a power; at rate 2, halfway becomes 0.25.
 */
#include "engine/EaseIn.h"

#include "engine/Interpolation.h"
#include "engine/Log.h"

namespace gx {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    if (!checkAction("EaseIn", action)) return nullptr;
    // Written as a negation so that NaN also falls back to 1.
    if (!(rate > 0.0f)) {
        log("EaseIn: rate %g is not above 0; easing linearly", static_cast<double>(rate));
        rate = 1.0f;
    }
    return adopt(new EaseIn(action, rate));
}

float EaseIn::ease(float t) const { return easeRateIn(t, rate_); }

}  // namespace gx
