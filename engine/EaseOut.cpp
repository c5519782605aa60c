/*
 * Builds an action that runs another one with its progress raised to 1 / rate.
 */
#include "engine/EaseOut.h"

#include "engine/Interpolation.h"
#include "engine/Log.h"

namespace gx {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    if (!checkAction("EaseOut", action)) return nullptr;
    // Negated so that a NaN rate also falls back to 1.
    if (!(rate > 0.0f)) {
        log("EaseOut: rate %g is not above 0; easing linearly", static_cast<double>(rate));
        rate = 1.0f;
    }
    return adopt(new EaseOut(action, rate));
}

float EaseOut::ease(float t) const { return easeRateOut(t, rate_); }

}  // namespace gx
