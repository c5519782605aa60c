/*
 * Reuses BezierBy's motion; only the overridden place() differs.
 */
#include "engine/BezierTo.h"

namespace gx {

BezierTo* BezierTo::create(double duration, const BezierConfig& curve) { return adopt(new BezierTo(duration, curve)); }

}  // namespace gx
