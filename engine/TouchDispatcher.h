#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace gx {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Delivers touches to targeted delegates. (Dispatch rules live in TouchDispatcher.cpp.)
class TouchDispatcher {
public:
    // Queues a touch for the next frame; locations are in window coordinates, origin at the lower left.
    void queueTouch(TouchPhase phase, int id, Vec2 location);
    void dispatchQueued();
    void clear();

private:
    struct QueuedTouch {
        TouchPhase phase;
        int id;
        Vec2 location;
    };
    std::vector<QueuedTouch> queued_;
};

}  // namespace gx
