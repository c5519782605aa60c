#pragma once

#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Value.h"
#include "rules/MachineGroup.h"

class GameManager;
class KorobkaLoad;
class SlotsGame;
class SymbolSlots;

// The payline layer of the open machine. It draws the machine's paylines over the reels (one node per line on
// the machine scene, at z-order 6) and runs every show that highlights landed cells: the active lines while
// the player changes their number, the winning-line show at the end of a spin, and the idle display after
// it. The spin's win count records here, per line, the length of the run that paid from the left or from the
// right (at most one of the two is above 0); the shows read them.
//
// Timed steps are actions of this node: tag 12 the winning-line show, tag 1 the idle cycle, and the untagged
// bonus melody; every clear stops all of them.
class LinesManager : public gx::Node {
public:
    static LinesManager* create();
    ~LinesManager() override;
    const char* typeName() const override { return "LinesManager"; }

    // Draws the lines of the machine's "settings.plist" entry onto `scene` and adds the empty highlight layer;
    // sizes the run lengths for the machine's configured lines, all 0. A line the entry does not describe
    // stays an empty node (logged).
    void initLinesManager(const gx::Value& dictionary, KorobkaLoad* scene);
    void clearWinLengths();

    // The active-line display: the idle cycle stops, every line hides, lines 1 to n show.
    void setLines(int n);
    // Full clear before a spin, a bet or a line change: every show and highlight stops, every line hides.
    void stopStartVisibleLine();
    // The winning-line show of the end-of-spin sequence: each winning line for 1 s with its cells lit and its
    // sound, then the scatter or bonus cells for 3 s when the spin won something special; it calls
    // SlotsGame::stopGameEffect when it ends.
    void otobLines();
    // A touch on the machine cuts the show short and the sequence goes on.
    void otobLinesSTOP();
    // The idle display: the winning lines one at a time, 1 s each with 1 s between them, until the next spin,
    // bet or line change. Landed cells keep their highlights.
    void stopVisibleLine();
    // The idle display of the machines whose highlighted symbols loop their animation.
    void animSymbolSelvintor();

    // The winning-line show runs: from otobLines until it hands the sequence on (SlotsGame::stopGameEffect
    // clears it as well at each of its calls).
    bool showRunning = false;

    std::vector<int> leftWinLength;
    std::vector<int> rightWinLength;
    // The machine's reel controller and evaluator, linked by the machine's build.
    SlotsGame* slots = nullptr;
    GameManager* evaluator = nullptr;

    int lineCount = 0;
    // One drawing per configured line, children of the machine scene.
    std::vector<gx::Node*> lineNodes;
    // Child of the machine scene above the reels; the clears remove any child tagged 600 + 10 x reel + row.
    gx::Layer* highlightLayer = nullptr;
    // Where the idle cycle looks for the next winning line; kept from one spin to the next.
    int cycleIndex = 0;
    // Where the winning-line show looks for its next line, and which of the four line sounds comes next.
    int showIndex = 0;
    int soundIndex = 0;

private:
    void drawLines(const gx::Value& lineSetting, gx::Node* scene);
    void otobLines2();
    void nextVisibleLine();
    // The cells of a paying run on line `line`: one-shot highlights (particle...) or the scale pulse (oNScale...),
    // read from the left or, for the ...PL forms, from the right.
    void particleWinSimbol(int length, int line);
    void particleWinSimbolPL(int length, int line);
    void oNScaleWinSymbol(int length, int line);
    void oNScaleWinSymbolPL(int length, int line);
    std::vector<SymbolSlots*> runCells(int length, int line, bool fromRight) const;
    // The evaluator's marked scatter and bonus cells light up, with the scatter sound at once or the bonus
    // melody 0.5 s later.
    void Anim_Symbol_Scatter();
    void Anim_Symbol_Bonus();
    void AnimSymbol_Bonus_Sound();
    void animateMarkedCells();
    std::vector<SymbolSlots*> landedCells() const;
    void removeHighlights();
    void hideLines();
    bool busy() const;
    // The show is over: the end-of-spin sequence goes on.
    void handBack();

    int machineNumber_ = 0;
    std::string machineName_;
    MachineGroup group_;
};
