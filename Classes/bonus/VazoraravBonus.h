#pragma once

#include "bonus/EightEntryBonus.h"

// Machine 30's bonus game: four butterflies, a flytrap snapping at a lost one, and a super game of two
// butterflies.
class VazoraravBonus : public EightEntryBonus {
public:
    static BonusGameLayer* create();
    VazoraravBonus();

private:
    void buildFixedSprites() override;
    gx::Sprite* makeRegular(int i) override;
    gx::Sprite* makeSuper(int k) override;
    void showRegularPick(int i, bool won) override;
    void showSuperPick(int k, bool won) override;
    // The flytrap snaps once at `butterfly`.
    static void snap(gx::Sprite* butterfly);
};
