#pragma once

#include <array>

#include "bonus/EightEntryBonus.h"

// Machine 20's bonus game: four envelopes under four characters, one character lit per stage, and a
// super game of two strings of beads.
class DoruzBonus : public EightEntryBonus {
public:
    static BonusGameLayer* create();
    DoruzBonus();

private:
    void buildFixedSprites() override;
    gx::Sprite* makeRegular(int i) override;
    gx::Sprite* makeSuper(int k) override;
    void showRegularPick(int i, bool won) override;
    void showSuperPick(int k, bool won) override;
    void playRegularSound(bool won) override;
    void onRearm() override;
    void onSuperStart() override;
    // Every character shows `look`: 1 at rest, 2 after a lost pick, 3 after a won one.
    void showCharacters(int look);
    void showCharacter(size_t character, int look);

    std::array<gx::Sprite*, 4> characters{};
};
