#pragma once

#include "engine/Node.h"

// The mega-win banner: the big-win banner with the mega title.
class EffectMegaWin {
public:
    static void createMegaWin(gx::Node* parent);
};
