#pragma once

#include "bonus/EightEntryBonus.h"

// Machine 25's bonus game: four red cups beside a kitten, and a super game of two green cups beside a
// rabbit and a hamster.
class ZeruBonus : public EightEntryBonus {
public:
    static BonusGameLayer* create();
    ZeruBonus();

private:
    void buildFixedSprites() override;
    gx::Sprite* makeRegular(int i) override;
    gx::Sprite* makeSuper(int k) override;
    void showRegularPick(int i, bool won) override;
    void showSuperPick(int k, bool won) override;
    void onOpening() override;
    void onSuperStart() override;

    gx::Sprite* pet = nullptr;
};
