#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/LabelBMFont.h"
#include "engine/Layer.h"
#include "engine/MenuItemSprite.h"
#include "rules/DoubleUp.h"

class DoubleKarta;

// The double-up card game over the machine, full-screen: after a winning spin the player gambles the spin's
// win. The dealer's card lies face up and four cards face down; the player turns one, and a higher rank
// doubles the stake, an equal one keeps it, both dealing again, while a lower one loses it. Between deals the
// take button ends the game. The end adjusts the balance once and saves; the save's continuation closes the
// layer and the machine plays on.
//
// While the game runs the layer asks for touches at the scene's priority (-1500), ahead of the scene, and
// claims only a touch on one of the four cards; the take button sits ahead of it (-2200).
class DoubleManager : public gx::Layer {
public:
    static constexpr int kTouchPriority = -1500;
    static constexpr int kTakePriority = -2200;

    static DoubleManager* create();
    ~DoubleManager() override;
    const char* typeName() const override { return "DoubleManager"; }

    // Builds the screen: the table, the dealer's card, the four cards, the take button and the stake; the
    // layer stays hidden and takes no touches.
    void initManager();
    // A game on the spin's win.
    void openDouble(int64_t win);
    // The continuation of the double-up's save: the layer closes, the spin's win is gone, the machine's
    // buttons come back and its music 6 s later.
    void otvetParse();
    // While a card may be turned: a touch strictly inside one of the four cards turns it and is claimed.
    bool onTouchBegan(gx::Touch* touch) override;
    // The take button: while a card may be turned, the game ends with the stake.
    void open_end_game();

    // The game runs: from its opening to its save's continuation.
    bool open = false;
    gx::LabelBMFont* stakeLabel = nullptr;
    gx::MenuItemSprite* takeItem = nullptr;
    DoubleKarta* dealerCard = nullptr;
    // The four face-down cards, left to right.
    std::array<DoubleKarta*, kDoubleUpChoices> cards{};

    const DoubleUpGame& game() const { return game_; }
    // The deals decided since the layer was made, and the last of them, so that an observer sees each.
    int dealsDecided() const { return dealsDecided_; }
    const std::optional<DealResult>& lastDeal() const { return lastDeal_; }

private:
    void addTakeButton();
    void addStakeLabel();
    void showStake();
    void after(float delay, void (DoubleManager::*step)());
    // The dealer's card of a deal, face up; `untilOpen` seconds later a card may be turned.
    void deal(float untilOpen);
    void firstDeal();
    // The next deal, after a deal that did not lose.
    void restartGame();
    void openCards();
    void openKartaGamer(int position);
    void openAllKarti();
    void end_random();
    void end_game();

    DoubleUpGame game_;
    int dealsDecided_ = 0;
    std::optional<DealResult> lastDeal_;
};
