#pragma once

#include <cstdint>
#include <optional>

#include "engine/Layer.h"
#include "rules/BigWinShow.h"

// The win-celebration layer of the open machine: one flag per celebration, set by the spin's evaluation and
// win count and cleared as the show plays them. At the big-win step of the end-of-spin sequence the pending
// celebrations play one after another, 5.5 s each, full-screen; while the show runs the layer takes every
// touch ahead of the scene and its buttons, and a touch ends the show. It hands play back to the reel
// controller's end-of-spin sequence 0.2 s after it closes.
class BigWinManager : public gx::Layer {
public:
    // The action that plays the next celebration.
    static constexpr int kNextTag = 45;
    static constexpr int kTouchPriority = -2200;

    static BigWinManager* create();
    ~BigWinManager() override;
    bool init() override;
    const char* typeName() const override { return "BigWinManager"; }

    // Hides the layer.
    void initBigWinManager();
    // A win of at least 200 line bets sets bigWin (and clears megaWin), of at least 300 sets megaWin alone;
    // a smaller win leaves both flags as they are.
    void is_big_win(int64_t win);
    // A celebration is pending.
    bool isEnbledWin() const { return fiveOfAKind || bigWin || megaWin || brilliantWin; }
    // The next pending celebration plays, and 5.5 s later this again; with none left the show closes.
    void openBigWinManager();
    // The show ends, once however often it is asked: no celebration stays pending, and 0.2 s later the
    // end-of-spin sequence goes on.
    void closeBigWinManager();
    // A touch during the show ends it; the touch is claimed.
    bool onTouchBegan(gx::Touch* touch) override;

    // The show runs: from its first opening to its close.
    bool isShowing() const { return showing_; }
    // The celebration on screen now; nothing between shows.
    std::optional<CelebrationKind> playing() const { return playing_; }
    // Celebrations played since the layer was made, so that an observer sees each new one.
    int celebrationsPlayed() const { return celebrationsPlayed_; }

    bool bigWin = false;
    bool megaWin = false;
    // A left-to-right run of five on an active line, not of scatters or bonus symbols.
    bool fiveOfAKind = false;
    // Exactly three gems on the grid.
    bool brilliantWin = false;

private:
    CelebrationFlags flags() const;
    void play(CelebrationKind kind);
    void addCounter();

    bool showing_ = false;
    std::optional<CelebrationKind> playing_;
    int celebrationsPlayed_ = 0;
};
