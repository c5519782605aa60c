#pragma once

#include "bonus/EightEntryBonus.h"

// Machine 24's bonus game: four farm objects, tagged as the pop-ups are so that the super start's clean-up
// takes them, and a super game of two objects.
class RizadBonus : public EightEntryBonus {
public:
    static BonusGameLayer* create();
    RizadBonus();

private:
    void buildFixedSprites() override;
    gx::Sprite* makeRegular(int i) override;
    gx::Sprite* makeSuper(int k) override;
    void showRegularPick(int i, bool won) override;
    void showSuperPick(int k, bool won) override;
};
