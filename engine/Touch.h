#pragma once

#include "engine/Geometry.h"

namespace gx {

// One finger on the screen, from touch-began until it ends or is cancelled. Locations are in window
// coordinates with the origin at the lower left, the same space as the running scene.
class Touch {
public:
    Touch(int id, Vec2 location);

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    // Where the finger was before the latest move.
    Vec2 getPreviousLocation() const { return previousLocation_; }
    // Where the finger first came down.
    Vec2 getStartLocation() const { return startLocation_; }

    void moveTo(Vec2 location);

private:
    int id_;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
};

}  // namespace gx
