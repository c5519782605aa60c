#pragma once

#include <array>

#include "bonus/EightEntryBonus.h"

// Machine 26's bonus game: four pies under a jail grate that a won pie's file cuts stage by stage, and a
// super game of two boxes before five doors, whose won box ends in a ride on horses.
class RozeRezaBonus : public EightEntryBonus {
public:
    static BonusGameLayer* create();
    RozeRezaBonus();

private:
    void buildFixedSprites() override;
    gx::Sprite* makeRegular(int i) override;
    gx::Sprite* makeSuper(int k) override;
    void showRegularPick(int i, bool won) override;
    void showSuperPick(int k, bool won) override;
    void onOpening() override;
    void onSuperStart() override;
    // The horses come out of the doors and the won box turns to a saddle.
    void kost(gx::Sprite* box);

    gx::Sprite* background = nullptr;
    gx::RefPtr<gx::Sprite> grate;
    std::array<gx::RefPtr<gx::Sprite>, 5> doors;
};
