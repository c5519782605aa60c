#pragma once

#include <array>

#include "bonus/PickBonusLayer.h"

// Machine 10's bonus game: four covered dishes in a tavern, whose lifted cover shows the prize in digit
// pictures or the word EXIT, and a super game of two plates with a roast chicken or bones under them.
class ZureRezozBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    ZureRezozBonus();

private:
    void buildObjects() override;
    void resetObjects() override;
    gx::Node* regularObject(int i) const override { return dishCovers[static_cast<size_t>(i)]; }
    gx::Node* superObject(int k) const override { return dishCovers[static_cast<size_t>(k + 1)]; }
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void showSuperObjects() override;
    void onOpen() override;
    void endAnimGame(size_t dish, const PickResult& result);
    void endAnimSuperGame(size_t dish, const PickResult& result);
    // The prize in digit pictures over `point`, or EXIT for a lost pick.
    void labelBeer(gx::Vec2 point, int value, bool won);
    static std::string getNameSpriteLabel(int digit);

    gx::Sprite* tavernBackground = nullptr;
    std::array<gx::Sprite*, 4> dishPlates{};
    std::array<gx::Sprite*, 4> dishCovers{};
    std::array<gx::Sprite*, 4> dishFoods{};
};
