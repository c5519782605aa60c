#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/ReelsTest.h"
#include "engine/Director.h"
#include "engine/Inspector.h"
#include "machine/DoubleKarta.h"
#include "machine/DoubleManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/NodeNames.h"
#include "machine/PodshetWin.h"
#include "machine/SlotsGame.h"
#include "shell/GoldManager.h"
#include "shell/SM.h"

namespace machine_test {
namespace {

constexpr int kSecond = 60;
constexpr const char* kFace = "Double_karta.png";
constexpr const char* kBack = "Double_rubashka.png";

// A player's move: turn a card that ranks against the dealer's so, or take the stake.
enum class Move { Higher, Equal, Lower, Take };

// The outcome draws of one deal whose pick ranks against the dealer's as `move` says: the dealer's rank by
// the second of its draws (the first a multiple of 3), suit 0; the pick in suit 1; the other three cards in
// suits 2 and 3.
std::vector<uint32_t> dealDraws(Move move) {
    const uint32_t dealer = move == Move::Higher ? 5 : move == Move::Equal ? 7 : 9;
    const uint32_t pick = move == Move::Higher ? 9 : move == Move::Equal ? 7 : 2;
    return {0, dealer, 0, pick, 1, 12, 2, 11, 3, 10, 2};
}

// Machine 1 after a winning spin, idle, with the double-up button lit.
class DoubleUpFlow : public ReelsTest {
protected:
    void SetUp() override {
        ReelsTest::SetUp();
        open(1);
        spinWith(kLines2711);
        ASSERT_TRUE(runUntilIdle());
        win = podshet->win;
        ASSERT_GT(win, 0);
        doubleUp = machineScene->doubleLayer;
    }

    // A tap on `name` in the machine scene, and the frame that delivers it.
    void tap(const std::string& name) {
        gx::Node* node = gx::Inspector::findByName(machineScene, name);
        ASSERT_NE(node, nullptr) << name;
        ASSERT_TRUE(gx::Inspector::tapNode(node));
        step();
    }
    // The outcome draws of a deal, after those queued already.
    void script(Move move) {
        const std::vector<uint32_t> draws = dealDraws(move);
        this->draws.queue.insert(this->draws.queue.end(), draws.begin(), draws.end());
    }
    // Steps frames until `done`, ten seconds at most; the frames it took.
    int stepUntil(const std::function<bool()>& done) {
        const int from = frame;
        for (int i = 0; i < 10 * kSecond && !done(); ++i) step();
        EXPECT_TRUE(done());
        return frame - from;
    }
    bool choosing() const { return doubleUp->game().cardsOpen(); }
    static bool faceUp(const DoubleKarta* card) { return card->getDisplayFrameName() == kFace; }
    bool menusOn() const { return machineScene->betPlusMenu->isEnabled() && machineScene->doubleMenu->isEnabled(); }
    int cardSounds(int from = 0) const {
        return static_cast<int>(heard("playEffect", "double_card_touch.wav", from).size());
    }

    int64_t win = 0;
    DoubleManager* doubleUp = nullptr;
};

// The whole game from the button to the machine playing on: the dealer's card 0.5 s after the tap, the cards
// open 0.3 s later; a higher card doubles the stake; the reveal 0.3 s after the pick, the cards turn down
// 1 s later, the next dealer's card 0.3 s after that and the cards open 1 s later; the take ends it with the
// balance and the save up by the win, the win label at 0 and the music back 6 s after.
TEST_F(DoubleUpFlow, AWinIsDoubledThenTakenAndTheMachinePlaysOn) {
    const int64_t balance = gold->get_gold();
    script(Move::Higher);
    tap(node_names::kDouble);
    EXPECT_TRUE(doubleUp->isVisible());
    EXPECT_FALSE(menusOn());
    EXPECT_EQ(doubleUp->stakeLabel->getString(), std::to_string(win));
    EXPECT_NEAR(stepUntil([&] { return faceUp(doubleUp->dealerCard); }), 0.5 * kSecond + 0.15 * kSecond, 2);
    EXPECT_NEAR(stepUntil([&] { return choosing(); }), 0.15 * kSecond, 2);

    tap(node_names::doubleUpCard(2));
    EXPECT_FALSE(choosing());
    stepUntil([&] { return doubleUp->game().phase() != DoubleUpPhase::Revealing; });
    EXPECT_EQ(doubleUp->stakeLabel->getString(), std::to_string(2 * win));
    step(kSecond / 5);
    for (const DoubleKarta* card : doubleUp->cards) EXPECT_TRUE(faceUp(card)) << "all cards up after the reveal";
    EXPECT_EQ(doubleUp->cards[1]->rank, 9);
    EXPECT_NEAR(stepUntil([&] { return !faceUp(doubleUp->dealerCard); }), 0.95 * kSecond, 2) << "turned down";
    script(Move::Higher);
    EXPECT_NEAR(stepUntil([&] { return choosing(); }), 1.15 * kSecond, 2) << "next deal 0.3 s later, open 1 s on";
    EXPECT_TRUE(faceUp(doubleUp->dealerCard));

    const int sounds = cardSounds();
    tap(node_names::kTake);
    EXPECT_EQ(heard("playEffect", "double_open.wav").size(), 1u);
    EXPECT_EQ(cardSounds(), sounds);
    EXPECT_EQ(gold->get_gold(), balance + win);
    EXPECT_EQ(fileRecord().rfind(std::to_string(balance + win) + ",", 0), 0u) << fileRecord();
    EXPECT_FALSE(doubleUp->isVisible());
    EXPECT_FALSE(doubleUp->open);
    EXPECT_EQ(podshet->win, 0);
    EXPECT_EQ(machineScene->winLabel->getString(), "0");
    EXPECT_TRUE(menusOn());
    EXPECT_FALSE(machineScene->doubleGlow->isVisible());
    for (const DoubleKarta* card : doubleUp->cards) EXPECT_FALSE(faceUp(card));

    const int closed = frame;
    step(7 * kSecond);
    const std::vector<HeardSound> music = heard("playBackgroundMusic", "_melody.mp3", closed);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_NEAR(music[0].frame - closed, 6 * kSecond, 1);
    tap(node_names::kDouble);
    EXPECT_FALSE(doubleUp->open) << "the win is gone: no second game on it";
    const int started = countLog(" endConnectParse 1");
    machineScene->StartGameInput();
    EXPECT_EQ(countLog(" endConnectParse 1"), started + 1) << "the machine takes the next spin";
}

// Scripted deals, picks and takes: the balance before and after, the stakes shown (a doubled one pulses),
// one save, and the record in the settings file.
TEST_F(DoubleUpFlow, DealsAndTakesEndInOneCoinChangeAndOneSave) {
    struct Case {
        const char* what;
        std::vector<Move> moves;
        std::vector<int64_t> stakes;
        int64_t change;
    };
    const Case cases[] = {
        {"a take right after the dealer's card", {Move::Take}, {}, 0},
        {"win, win, take", {Move::Higher, Move::Higher, Move::Take}, {2, 4}, 3},
        {"an equal rank deals again", {Move::Equal, Move::Take}, {1}, 0},
        {"a loss in the first deal", {Move::Lower}, {0}, -1},
        {"win, then a loss", {Move::Higher, Move::Lower}, {2, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spinWith(kLines2711);
        ASSERT_TRUE(runUntilIdle());
        const int64_t balance = gold->get_gold();
        const int flushes = flushCount();
        draws.queue.clear();
        script(c.moves.front());
        tap(node_names::kDouble);
        std::vector<int64_t> stakes;
        for (size_t i = 0; i < c.moves.size(); ++i) {
            stepUntil([&] { return choosing(); });
            if (i + 1 < c.moves.size()) script(c.moves[i + 1]);
            if (c.moves[i] == Move::Take) {
                tap(node_names::kTake);
                break;
            }
            tap(node_names::doubleUpCard(1));
            stepUntil([&] { return doubleUp->game().phase() != DoubleUpPhase::Revealing; });
            stakes.push_back(std::stoll(doubleUp->stakeLabel->getString()) / win);
            step(kSecond / 5);
            const bool pulses = doubleUp->stakeLabel->getScale() > SM::shared()->returnWinSize_o_size();
            EXPECT_EQ(pulses, c.moves[i] == Move::Higher) << "only a doubled stake pulses";
            if (c.moves[i] == Move::Lower) step(kSecond);
        }
        EXPECT_EQ(stakes, c.stakes);
        EXPECT_FALSE(doubleUp->open);
        EXPECT_EQ(gold->get_gold(), balance + c.change * win);
        EXPECT_EQ(flushCount(), flushes + 1);
        EXPECT_EQ(fileRecord().rfind(std::to_string(balance + c.change * win) + ",", 0), 0u);
        EXPECT_TRUE(menusOn());
    }
}

// A win beyond the int range reaches the game whole: its loss takes exactly it and credits nothing.
TEST_F(DoubleUpFlow, AWinBeyondTheIntRangeIsLostExactly) {
    const int64_t huge = (int64_t{3} << 31) + 7;
    podshet->win = huge;
    gold->Gold_plus(huge);
    const int64_t balance = gold->get_gold();
    script(Move::Lower);
    tap(node_names::kDouble);
    ASSERT_EQ(doubleUp->stakeLabel->getString(), std::to_string(huge));
    stepUntil([&] { return choosing(); });
    tap(node_names::doubleUpCard(1));
    stepUntil([&] { return !doubleUp->open; });
    EXPECT_EQ(gold->get_gold(), balance - huge);
    EXPECT_EQ(fileRecord().rfind(std::to_string(balance - huge) + ",", 0), 0u);
}

// Taps that come at the wrong moment or miss: a touch on the table outside the cards picks nothing and is
// not claimed, a second card during the turn and the take during the reveal do nothing, and two takes in
// one frame end the game once.
TEST_F(DoubleUpFlow, TapsAtTheWrongMomentPickNothingAndTheEndComesOnce) {
    const int64_t balance = gold->get_gold();
    script(Move::Equal);
    tap(node_names::kDouble);
    stepUntil([&] { return choosing(); });
    gx::Touch outside(1, gx::Vec2{5.0f, 5.0f});
    EXPECT_FALSE(doubleUp->onTouchBegan(&outside));
    EXPECT_TRUE(choosing());

    const int drawn = draws.taken;
    tap(node_names::doubleUpCard(3));
    tap(node_names::doubleUpCard(4));
    tap(node_names::kTake);
    EXPECT_EQ(doubleUp->game().chosenCard(), 2);
    EXPECT_EQ(draws.taken, drawn + 2) << "one pick drawn";
    EXPECT_EQ(heard("playEffect", "double_open.wav").size(), 0u);
    stepUntil([&] { return doubleUp->game().phase() != DoubleUpPhase::Revealing; });
    tap(node_names::kTake);
    EXPECT_TRUE(doubleUp->open) << "the take waits until the cards open again";

    stepUntil([&] { return choosing(); });
    const int flushes = flushCount();
    gx::TouchDispatcher& touches = gx::Director::instance().getTouchDispatcher();
    const gx::Vec2 take = gx::Inspector::worldCentre(doubleUp->takeItem);
    for (int finger : {1, 2}) {
        touches.queueTouch(gx::TouchPhase::Began, finger, take);
        touches.queueTouch(gx::TouchPhase::Ended, finger, take);
    }
    step();
    doubleUp->open_end_game();
    EXPECT_EQ(flushCount(), flushes + 1);
    EXPECT_EQ(gold->get_gold(), balance);
    EXPECT_FALSE(doubleUp->open);
}

}  // namespace
}  // namespace machine_test
