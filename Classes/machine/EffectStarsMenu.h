#pragma once

#include "engine/Node.h"

// Popping, turning stars at fixed places around the middle of the window: type 1 sixteen yellow ones (the
// level-up, new-machine and share windows), type 2 eight coloured ones (the brilliant win). They run until
// their parent goes.
class EffectStarsMenu {
public:
    static void createStarsMenu(gx::Node* parent, int z, int type);
};
