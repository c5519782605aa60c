/*
 * Builds an action that runs another one with its progress bent by a power curve mirrored about
 * the midpoint.
 */
#include "engine/EaseInOut.h"

#include "engine/Interpolation.h"
#include "engine/Log.h"

namespace gx {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    if (!checkAction("EaseInOut", action)) return nullptr;
    // Negated so that a NaN rate also falls back to 1.
    if (!(rate > 0.0f)) {
        log("EaseInOut: rate %g is not above 0; easing linearly", static_cast<double>(rate));
        rate = 1.0f;
    }
    return adopt(new EaseInOut(action, rate));
}

float EaseInOut::ease(float t) const { return easeRateInOut(t, rate_); }

}  // namespace gx
