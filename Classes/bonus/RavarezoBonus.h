#pragma once

#include <array>

#include "bonus/EightEntryBonus.h"

// Machine 29's bonus game: four chips under question marks that show a crown or a skull, and a super
// game of two chips.
class RavarezoBonus : public EightEntryBonus {
public:
    static BonusGameLayer* create();
    RavarezoBonus();

private:
    void buildFixedSprites() override;
    gx::Sprite* makeRegular(int i) override;
    gx::Sprite* makeSuper(int k) override;
    void showRegularPick(int i, bool won) override;
    void showSuperPick(int k, bool won) override;
    std::array<gx::RefPtr<gx::Sprite>, 4> marks;
    std::array<gx::RefPtr<gx::Sprite>, 2> superMarks;
};
