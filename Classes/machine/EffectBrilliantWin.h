#pragma once

#include "engine/Node.h"

// The brilliant-win banner: the gem picture growing in, a light that fades in and turns, and the title
// dropping from above with twenty sparkles popping on it one after another.
class EffectBrilliantWin {
public:
    static constexpr int kSparkles = 20;

    static void createBrilliantWin(gx::Node* parent);
};
