/*
 * Builds an action that runs another one, once checkAction accepts it, with its progress bent by
 * easeSineOut.
 */
#include "engine/EaseSineOut.h"

#include "engine/Interpolation.h"

namespace gx {

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    if (!checkAction("EaseSineOut", action)) return nullptr;
    return adopt(new EaseSineOut(action));
}

float EaseSineOut::ease(float t) const { return easeSineOut(t); }

}  // namespace gx
