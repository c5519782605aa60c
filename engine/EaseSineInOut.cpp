/*
 * Builds an action that runs another one, once checkAction accepts it, with its progress bent by
 * the symmetric easeSineInOut.
 */
#include "engine/EaseSineInOut.h"

#include "engine/Interpolation.h"

namespace gx {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    if (!checkAction("EaseSineInOut", action)) return nullptr;
    return adopt(new EaseSineInOut(action));
}

float EaseSineInOut::ease(float t) const { return easeSineInOut(t); }

}  // namespace gx
