#pragma once

#include <array>

#include "bonus/PickBonusLayer.h"

// Machine 13's bonus game: four glasses that fill with a drink and show their prize in red, or break; the
// super game offers two items. A float bobs on the water the whole visit.
class DozodIdoraBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    DozodIdoraBonus() : PickBonusLayer(13) { timing.pickWin = 0.3f; }

private:
    void buildObjects() override;
    void resetObjects() override;
    gx::Node* regularObject(int i) const override { return glasses[static_cast<size_t>(i)]; }
    gx::Node* superObject(int k) const override { return superItems[static_cast<size_t>(k)]; }
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void regularOutcome(int i, const PickResult& result) override;
    void showSuperObjects() override;
    void onOpen() override;

    // The red value label that grows on a filled glass or a won item.
    void showValue(gx::Sprite* object, int value);

    std::array<gx::Sprite*, 4> glasses{};
    std::array<gx::Sprite*, 2> superItems{};
    gx::Sprite* floater = nullptr;
};
