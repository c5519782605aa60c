#pragma once

#include <cstdint>

#include "engine/Node.h"

// The win-celebration layer of the open machine: one flag per celebration, set by the spin's evaluation and
// win count and cleared as the show plays them. The show hands play back to the reel controller's end-of-spin
// sequence when it closes.
class BigWinManager : public gx::Node {
public:
    static BigWinManager* create();
    ~BigWinManager() override;
    const char* typeName() const override { return "BigWinManager"; }

    // A win of at least 200 line bets sets bigWin (and clears megaWin), of at least 300 sets megaWin alone;
    // a smaller win leaves both flags as they are.
    void is_big_win(int64_t win);
    // A celebration is pending.
    bool isEnbledWin() const { return fiveOfAKind || bigWin || megaWin || brilliantWin; }
    // The big-win step of the end-of-spin sequence: the pending celebrations play, then the show closes.
    void openBigWinManager();
    // The show ends: no celebration stays pending, and 0.2 s later the end-of-spin sequence goes on.
    void closeBigWinManager();

    bool bigWin = false;
    bool megaWin = false;
    // A left-to-right run of five on an active line, not of scatters or bonus symbols.
    bool fiveOfAKind = false;
    // Exactly three gems on the grid.
    bool brilliantWin = false;
};
