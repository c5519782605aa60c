/*
 * Tracks a finger's position: each move shifts current into previous and leaves the start.
 */
#include "engine/Touch.h"

namespace gx {

Touch::Touch(int id, Vec2 location)
    : id_(id), location_(location), previousLocation_(location), startLocation_(location) {}

void Touch::moveTo(Vec2 location) {
    previousLocation_ = location_;
    location_ = location;
}

}  // namespace gx
