#pragma once

#include "bonus/EightEntryBonus.h"

// Machine 22's bonus game: two fish and two turtles, a jellyfish behind a lost one, and a super game of
// two chests on a deeper sea.
class MoreBonus : public EightEntryBonus {
public:
    static BonusGameLayer* create();
    MoreBonus();

private:
    void buildFixedSprites() override;
    gx::Sprite* makeRegular(int i) override;
    gx::Sprite* makeSuper(int k) override;
    void showRegularPick(int i, bool won) override;
    void showSuperPick(int k, bool won) override;
    void onOpening() override;
    void onSuperStart() override;

    gx::Sprite* background = nullptr;
};
