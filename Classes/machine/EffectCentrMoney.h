#pragma once

#include "engine/Node.h"

// 250 spinning coins bursting from the screen's centre to random points beyond its edges, each gone when it
// arrives.
class EffectCentrMoney {
public:
    static void createEffectCentrMoney(gx::Node* parent, int z);
};
