/*
 * Reuses ScaleBy's start and interpolation, with the given scales as the end.
 */
#include "engine/ScaleTo.h"

namespace gx {

ScaleTo* ScaleTo::create(double duration, float scaleX, float scaleY) {
    return adopt(new ScaleTo(duration, Vec2{scaleX, scaleY}));
}

}  // namespace gx
