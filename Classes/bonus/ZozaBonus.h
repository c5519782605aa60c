#pragma once

#include <array>

#include "bonus/PickBonusLayer.h"

// Machine 15's bonus game: a grandmother opens five oven doors on a baked dish or on smoke, and a super game
// of two bushes, behind one of which waits a wolf. Its moves are the package's named animations; the stage
// ends, and saves when the game is over, when her animation has played.
class ZozaBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    ZozaBonus() : PickBonusLayer(15) {}

private:
    void buildObjects() override;
    void resetObjects() override;
    gx::Node* regularObject(int i) const override { return doors[static_cast<size_t>(i)]; }
    gx::Node* superObject(int k) const override { return bushes[static_cast<size_t>(k)]; }
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void regularOutcome(int, const PickResult&) override {}
    void superOutcome(int, const PickResult&) override {}
    void showSuperObjects() override;
    void onOpen() override;
    void onEndGame() override { removePopups(); }

    void animViborBonus(size_t door, const PickResult& result);
    void animViborSuperBonus(size_t bush, const PickResult& result);
    void setDisplayVolk1(gx::Sprite* wolf);
    void setBabkaAnPoint();
    void grandmaIdle(gx::Vec2 at);
    void removePopups();

    std::array<gx::Sprite*, 5> doors{};
    std::array<gx::Sprite*, 2> bushes{};
    gx::Sprite* grandma = nullptr;
    gx::Sprite* cat = nullptr;
    gx::Sprite* background = nullptr;
};
