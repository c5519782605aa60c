/*
 * Builds a FadeTo whose start and end opacity are both fixed.
 */
#include "engine/FadeOut.h"

namespace gx {

FadeOut* FadeOut::create(double duration) { return adopt(new FadeOut(duration)); }

}  // namespace gx
