/*
 * Builds a FadeTo whose start and end opacity are both fixed.
 */
#include "engine/FadeIn.h"

namespace gx {

FadeIn* FadeIn::create(double duration) { return adopt(new FadeIn(duration)); }

}  // namespace gx
