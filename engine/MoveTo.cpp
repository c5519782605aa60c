/*
 * Creates a MoveBy whose endFor() returns the given position whatever the start.
 */
#include "engine/MoveTo.h"

namespace gx {

MoveTo* MoveTo::create(double duration, Vec2 position) { return adopt(new MoveTo(duration, position)); }

}  // namespace gx
