#pragma once

#include "bonus/EightEntryBonus.h"

// Machine 23's bonus game: four scrolls, each won one giving the geisha the stage's item, and a super
// game of two scrolls.
class ZezazaBonus : public EightEntryBonus {
public:
    static BonusGameLayer* create();
    ZezazaBonus();

private:
    void buildFixedSprites() override;
    gx::Sprite* makeRegular(int i) override;
    gx::Sprite* makeSuper(int k) override;
    void showRegularPick(int i, bool won) override;
    void showSuperPick(int k, bool won) override;
    void onOpening() override;
    void onEndGame() override;
};
