#include "engine/TouchDispatcher.h"

namespace gx {

void TouchDispatcher::queueTouch(TouchPhase phase, int id, Vec2 location) {
    queued_.push_back(QueuedTouch{phase, id, location});
}

void TouchDispatcher::dispatchQueued() { queued_.clear(); }

void TouchDispatcher::clear() { queued_.clear(); }

}  // namespace gx
