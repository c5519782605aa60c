#pragma once

#include "bonus/BonusHost.h"
#include "engine/Layer.h"

// What the open machine asks of its bonus game: every machine's bonus game is a layer of a class of its own
// that the machine scene creates hidden when it opens (BonusGames), hands the number of bonus symbols when a
// bonus starts, arms when the bonus-start window closes and tells when the bonus win has been saved. The
// layer hands back through its BonusHost, the machine scene.
class BonusGameLayer : public gx::Layer {
public:
    // The scene of machine 1 builds its own scene in this call, once its owner is set.
    virtual void initBonusGame() {}
    // A bonus game for `bonusSymbols` bonus symbols (3, 4 or 5) starts; the layer shows itself.
    virtual void openBonusGame(int bonusSymbols) = 0;
    // The bonus-start window has closed: play begins.
    virtual void turnOn() = 0;
    // The save of the bonus win has answered.
    virtual void otvetParseBonus() = 0;

    // The owner machine scene, set right after creation.
    BonusHost* korobka = nullptr;
    // A pick is accepted; the owner sets it just before turnOn.
    bool touchOn = false;
};
