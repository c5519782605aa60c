#pragma once

#include <array>

#include "bonus/PickBonusLayer.h"
#include "rules/FrogCrossing.h"

// Machine 14's bonus game: a frog swims below four rows of lilies and hops onto a lily of the next row; a
// safe lily pays the row's prize, a crocodile ends the crossing. Across all four rows a pointer swings over
// the two halves of the screen, and a touch on either half is the super pick.
class ZovurEderBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    ZovurEderBonus() : PickBonusLayer(14) { timing.showEndsStage = true; }

private:
    void buildObjects() override;
    void resetObjects() override;
    // Lily j of the row being crossed.
    gx::Node* regularObject(int j) const override;
    gx::Node* superObject(int k) const override { return superObjects[static_cast<size_t>(k)]; }
    // The super game takes a touch anywhere: its half of the screen is the side.
    bool hitsSuper(int k, gx::Vec2 p) const override { return frogSuperSide(p.x, w) == k; }
    gx::Vec2 superTapPoint(int k) const override;
    void revealRegular(int j, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void superOutcome(int k, const PickResult& result) override;
    void showSuperObjects() override;
    void onOpen() override;
    void onTurnOn() override { startMoveFrog(); }

    void startMoveFrog();
    void moveFrogRepeat();
    void moveFrogWaterL();
    void moveFrogWaterR();
    void animViborBonus();
    void stopRipples();
    gx::Sprite* pickedLily() const;

    std::array<std::array<gx::Sprite*, kFrogLilies>, kFrogRows> lilies{};
    std::array<gx::Sprite*, 2> superObjects{};
    gx::Sprite* frog = nullptr;
    gx::Sprite* background = nullptr;
    gx::Sprite* pointer = nullptr;
    // The row of the last hop (the stage counter moves on before the show ends).
    int hopRow = 0;
};
