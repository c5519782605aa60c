/*
 * Moves the target in one step, through its virtual setPosition().
 */
#include "engine/Place.h"

namespace gx {

Place* Place::create(Vec2 position) { return adopt(new Place(position)); }

void Place::execute() { target_->setPosition(position_); }

}  // namespace gx
