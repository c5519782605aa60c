#pragma once

#include "engine/Node.h"

// The gold bonus's finale at z 15: the machine's seven gold symbols fanning out above a turning light, the
// words "gold" and "bonus", its sound and its voice; gone after 5 s. Its node is named "goldBonusComplete".
class EffectGoldBonusComplete {
public:
    static void createGoldBonusComplete(gx::Node* parent);
};
