#pragma once

#include <array>

#include "bonus/PickBonusLayer.h"

// Machine 9's bonus game: four jewel boxes with lucky charms, which pay in the list's order, and a super
// game of the two middle boxes moved to the centre, one hiding a horseshoe.
class RadoReduBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    RadoReduBonus() : PickBonusLayer(9) {}

private:
    void buildObjects() override;
    void resetObjects() override;
    gx::Node* regularObject(int i) const override { return boxBottoms[static_cast<size_t>(i)]; }
    gx::Node* superObject(int k) const override { return boxBottoms[static_cast<size_t>(k + 1)]; }
    bool hitsRegular(int i, gx::Vec2 p) const override { return hitsBox(static_cast<size_t>(i), p); }
    bool hitsSuper(int k, gx::Vec2 p) const override { return hitsBox(static_cast<size_t>(k + 1), p); }
    bool hitsBox(size_t box, gx::Vec2 p) const;
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void showSuperObjects() override;
    void onOpen() override;
    void onEndGame() override { removeShines(); }
    void revealCharm(size_t box, const PickResult& result);
    void removeShines();

    std::array<gx::Sprite*, 4> boxBottoms{};
    std::array<gx::Sprite*, 4> boxLids{};
    std::array<gx::Sprite*, 4> boxCharms{};
};
