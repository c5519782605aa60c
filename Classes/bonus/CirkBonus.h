#pragma once

#include "bonus/EightEntryBonus.h"

// Machine 21's bonus game: four glowing balloons under a swinging tail and two swinging hands, and a
// super game of two balloons.
class CirkBonus : public EightEntryBonus {
public:
    static BonusGameLayer* create();
    CirkBonus();

private:
    void buildFixedSprites() override;
    gx::Sprite* makeRegular(int i) override;
    gx::Sprite* makeSuper(int k) override;
    void showRegularPick(int i, bool won) override;
    void showSuperPick(int k, bool won) override;
    // A glow inside `balloon` that fades in and out for ever, at a pace drawn once.
    static void addGlow(gx::Sprite* balloon, const char* frame, gx::Vec2 anchor);
};
