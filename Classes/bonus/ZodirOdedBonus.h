#pragma once

#include "bonus/EightEntryBonus.h"

// Machine 27's bonus game: four lotus tiles in a square, and a super game of two cat tiles.
class ZodirOdedBonus : public EightEntryBonus {
public:
    static BonusGameLayer* create();
    ZodirOdedBonus();

private:
    void buildFixedSprites() override;
    gx::Sprite* makeRegular(int i) override;
    gx::Sprite* makeSuper(int k) override;
    void showRegularPick(int i, bool won) override;
    void showSuperPick(int k, bool won) override;
};
