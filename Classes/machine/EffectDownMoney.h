#pragma once

#include "engine/Node.h"

// The coin rain of the big win, the mega win and five of a kind: 400 spinning coins that fall from above the
// window one after another and remove themselves below it.
class EffectDownMoney {
public:
    static constexpr int kCoins = 400;

    static void createEffectDownMoney(gx::Node* parent, int z);
};
