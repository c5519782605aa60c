#pragma once

class BonusGameLayer;

// The bonus-game class of each machine, by the number that boxIdByName gives for the machine's name.
class BonusGames {
public:
    BonusGames() = delete;
    // A new layer of machine `number`'s bonus game, autoreleased; null for a number that is no machine's, whose
    // machine then plays without a bonus step.
    static BonusGameLayer* create(int number);
};
