#pragma once

#include <array>

#include "bonus/PickBonusLayer.h"

// Machine 2's bonus game: four fruit baskets whose lids fly off, and a super game of two cocktail shakers
// that pour into a glass, or spill a drop.
class ZarereDodaBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    ZarereDodaBonus() : PickBonusLayer(2) {}

private:
    void buildObjects() override;
    void resetObjects() override;
    gx::Node* regularObject(int i) const override { return basketBottoms[static_cast<size_t>(i)]; }
    gx::Node* superObject(int k) const override { return k == 0 ? shakerLeft : shakerRight; }
    bool hitsRegular(int i, gx::Vec2 p) const override;
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void superOutcome(int k, const PickResult& result) override;
    void showSuperObjects() override;
    void openSheiker(int side, bool won);
    void bokalPopolnit();
    void placeSuperObjects();

    std::array<gx::Sprite*, 4> basketBottoms{};
    std::array<gx::Sprite*, 4> basketFruits{};
    std::array<gx::Sprite*, 4> basketLids{};
    gx::Sprite* shakerLeft = nullptr;
    gx::Sprite* shakerRight = nullptr;
    gx::Sprite* cocktailGlass = nullptr;
    gx::Sprite* pourStream = nullptr;
    std::array<gx::Sprite*, 2> flowers{};
};
