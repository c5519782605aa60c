/*
 * Only lets time pass, since its update() does nothing.
 */
#include "engine/DelayTime.h"

namespace gx {

DelayTime* DelayTime::create(double duration) { return adopt(new DelayTime(duration)); }

}  // namespace gx
