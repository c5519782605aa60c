#pragma once

#include "engine/Node.h"

// The five-of-a-kind banner: a growing "5", then "of a" and "kind" sliding in from the right, in front of the
// banners' light.
class Effect5King {
public:
    static void create5King(gx::Node* parent);
};
