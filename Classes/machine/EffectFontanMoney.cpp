/*
 * Runs the gem fountain with a coin frame and the coin animations.
 */
#include "machine/EffectFontanMoney.h"

#include "machine/EffectDownGems.h"
#include "machine/EffectPieces.h"

void EffectFontanMoney::createEffectFontanMoney(gx::Node* parent, int z) {
    EffectDownGems::createFountain(parent, z, "1_coin_1.png", coinAnimations());
}
