#pragma once

#include "bonus/EightEntryBonus.h"

// Machine 19's bonus game: four cards that turn to a face of the stage, or the cat on a loss, and a
// super game of two cards.
class VevOdBonus : public EightEntryBonus {
public:
    static BonusGameLayer* create();
    VevOdBonus();

private:
    void buildFixedSprites() override;
    gx::Sprite* makeRegular(int i) override;
    gx::Sprite* makeSuper(int k) override;
    void showRegularPick(int i, bool won) override;
    void showSuperPick(int k, bool won) override;

    // The card turns edge-on, shows its face and turns back.
    void cast(gx::Sprite* card, bool lost);
    void displayWin(gx::Sprite* card);
    static void displayLose(gx::Sprite* card);
};
