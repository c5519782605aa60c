/*
 * Builds an action that runs another one, once checkAction accepts it, with its progress bent by
 * easeSineIn.
 */
#include "engine/EaseSineIn.h"

#include "engine/Interpolation.h"

namespace gx {

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    if (!checkAction("EaseSineIn", action)) return nullptr;
    return adopt(new EaseSineIn(action));
}

float EaseSineIn::ease(float t) const { return easeSineIn(t); }

}  // namespace gx
