#pragma once

#include <array>
#include <optional>

#include "bonus/PickBonusLayer.h"

// Machine 4's bonus game: four dice on plates that roll to show a fruit, and a super game of the two middle
// dice. While the setting "USER_SETTING_7" is on when play starts, the bonus is scripted: every regular
// pick wins and the super pick loses; its end turns the setting off.
class ZarOdozavudBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    ZarOdozavudBonus() : PickBonusLayer(4) {}

private:
    void buildObjects() override;
    void resetObjects() override;
    gx::Node* regularObject(int i) const override { return dice[static_cast<size_t>(i)]; }
    gx::Node* superObject(int k) const override { return dice[static_cast<size_t>(k + 1)]; }
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void showSuperObjects() override;
    void onTurnOn() override;
    void onEndGame() override;
    std::optional<bool> forcedRegular() const override;
    std::optional<bool> forcedSuper() const override;
    void roll(size_t die, int shown, bool won, const char* winSound);

    bool isScripted = false;
    std::array<gx::Sprite*, 4> plates{};
    std::array<gx::Sprite*, 4> dice{};
    std::array<gx::Sprite*, 4> fruitSymbols{};
};
