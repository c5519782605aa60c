#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

// The open machine's gold symbol flying to its gold-bonus slot: 0.5 s along a curve at z 16, shrinking to a
// quarter, then gone.
class EffectUpCoinGoldBonus {
public:
    static void createEffectUpCoinGoldBonus(gx::Node* parent, gx::Vec2 from, gx::Vec2 to);
};
