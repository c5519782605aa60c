#pragma once

#include <cstdint>

// What a bonus game asks of the machine scene that owns it: the points total credited (points times the
// total bet) and saved once, whose answer comes back through the layer's otvetParseBonus within the same
// call; and the result window with the points and the completed flag, which hides the layer.
class BonusHost {
public:
    virtual ~BonusHost() = default;
    virtual void parseSaveMoneyBonusGame(int64_t points) = 0;
    virtual void initOknoWinBonusGame(int points, bool completed) = 0;
};
