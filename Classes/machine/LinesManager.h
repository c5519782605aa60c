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

    // The active-line display: the idle cycle stops, every line hides, lines 1 to n show.
    void setLines(int n);
    // Full clear before a spin, a bet or a line change: every show and highlight stops, every line hides.
    void stopStartVisibleLine();
    // The winning-line show of the end-of-spin sequence; it calls SlotsGame::stopGameEffect when it ends.
    void otobLines();
    // A touch on the machine cuts the show short and the sequence goes on.
    void otobLinesSTOP();
    // The idle display: the winning lines one at a time, until the next spin, bet or line change.
    void stopVisibleLine();
    // The idle display of the machines whose highlighted symbols loop their animation.
    void animSymbolSelvintor();

    // The winning-line show runs; cleared by SlotsGame::stopGameEffect at each of its calls.
    bool showRunning = false;

    std::vector<int> leftWinLength;
    std::vector<int> rightWinLength;
    // The machine's reel controller and evaluator, linked by the machine's build.
    SlotsGame* slots = nullptr;
    GameManager* evaluator = nullptr;
};
