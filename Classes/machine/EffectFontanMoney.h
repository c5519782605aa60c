#pragma once

#include "engine/Node.h"

// The coin fountain: the gem fountain's flight with spinning coins.
class EffectFontanMoney {
public:
    static void createEffectFontanMoney(gx::Node* parent, int z);
};
