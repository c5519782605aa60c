#pragma once

#include <vector>

#include "engine/Node.h"

class GameManager;
class SlotsGame;

// The payline layer of the open machine. The spin's win count records here, per line, the length of the run
// that paid from the left or from the right (at most one of the two is above 0); the winning-line show reads
// them.
class LinesManager : public gx::Node {
public:
    static LinesManager* create();
    ~LinesManager() override;
    const char* typeName() const override { return "LinesManager"; }

    // Sizes the run lengths for the machine's configured lines, all 0.
    void initWinLengths(int lineCount);
    void clearWinLengths();

    std::vector<int> leftWinLength;
    std::vector<int> rightWinLength;
    // The machine's reel controller and evaluator, linked by the machine's build.
    SlotsGame* slots = nullptr;
    GameManager* evaluator = nullptr;
};
