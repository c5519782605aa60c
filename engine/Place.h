#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace gx {

// Puts the node at a position at once.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    void execute() override;

private:
    explicit Place(Vec2 position) : position_(position) {}

    Vec2 position_;
};

}  // namespace gx
