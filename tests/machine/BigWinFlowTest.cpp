#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "support/ReelsTest.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/Inspector.h"
#include "engine/LabelBMFont.h"
#include "engine/SpriteFrameCache.h"
#include "lobby/OknoManager.h"
#include "machine/BigWinManager.h"
#include "machine/EffectCollectCoinWin.h"
#include "machine/KorobkaLoad.h"
#include "machine/LinesManager.h"
#include "machine/PodshetWin.h"
#include "machine/SlotsGame.h"
#include "shell/GoldManager.h"
#include "shell/SM.h"

namespace machine_test {
namespace {

constexpr int E = kGemCode;
constexpr int kSecond = 60;
constexpr int kCelebrationFrames = 330;

using K = CelebrationKind;

// Machine 1's factory pays for a line bet of 1: three 9s 200, four 9s 1000, five 9s 5000, five 1s 10.
const SymbolGrid kThreeNines = fromTop({2, 5, 7, 3, 5}, {9, 9, 9, 2, 7}, {1, 3, 6, 1, 4});
const SymbolGrid kFourNines = fromTop({2, 5, 7, 3, 5}, {9, 9, 9, 9, 7}, {1, 3, 6, 1, 4});
const SymbolGrid kFiveNines = fromTop({2, 5, 7, 3, 5}, {9, 9, 9, 9, 9}, {1, 3, 6, 1, 4});
const SymbolGrid kFiveOnes = fromTop({2, 5, 7, 3, 5}, {1, 1, 1, 1, 1}, {8, 3, 6, 2, 4});
const SymbolGrid kThreeGems = fromTop({2, 5, 7, 3, 5}, {E, 4, E, 2, E}, {1, 3, 6, 1, 4});
const SymbolGrid kFiveNinesAndThreeGems = fromTop({E, 5, E, 3, E}, {9, 9, 9, 9, 9}, {1, 3, 6, 1, 4});

// One celebration as the player saw it: what played, from which frame to which, and the last number of its
// counter when it had one.
struct Seen {
    K kind;
    int from = 0;
    int to = 0;
    std::string counted;
};

class BigWinFlow : public ReelsTest {
protected:
    void SetUp() override {
        ReelsTest::SetUp();
        open(1);
        gold->set_gold_stavla(1, false, false);
    }

    // Steps frames until the show has closed (a minute at most), noting each celebration as it comes.
    std::vector<Seen> watchShow() {
        std::vector<Seen> seen;
        int played = bigWin->celebrationsPlayed();
        for (int i = 0; i < 60 * kSecond; ++i) {
            step();
            if (bigWin->celebrationsPlayed() != played) {
                played = bigWin->celebrationsPlayed();
                if (!seen.empty()) seen.back().to = frame;
                seen.push_back(Seen{*bigWin->playing(), frame, 0, {}});
                EXPECT_TRUE(bigWin->isVisible());
                EXPECT_FALSE(menusOn()) << "the machine's buttons are off during the show";
            }
            const auto* counter =
                dynamic_cast<const EffectCollectCoinWin*>(bigWin->getChildByTag(EffectCollectCoinWin::kTag));
            if (counter && !seen.empty()) {
                seen.back().counted = counter->label->getString();
            }
            if (!seen.empty() && !bigWin->isShowing()) {
                seen.back().to = frame;
                break;
            }
        }
        return seen;
    }

    bool menusOn() const { return machineScene->betPlusMenu->isEnabled() && machineScene->doubleMenu->isEnabled(); }
    bool doubleUpLit() const { return machineScene->doubleGlow->isVisible(); }
    // Steps frames until the show starts; the frame it started on.
    int stepUntilTheShow() {
        for (int i = 0; i < 60 * kSecond && !bigWin->isShowing(); ++i) step();
        return frame;
    }
    // A touch of finger `id` at the centre of the machine's bet-plus button, for the next frame.
    void queueTouchOnBetPlus(int id) {
        const gx::Vec2 at = gx::Inspector::worldCentre(machineScene->betPlusItem);
        gx::TouchDispatcher& touches = gx::Director::instance().getTouchDispatcher();
        touches.queueTouch(gx::TouchPhase::Began, id, at);
        touches.queueTouch(gx::TouchPhase::Ended, id, at);
    }
};

// Each injected grid reaches its celebrations, in order, 5.5 s each with their jingle and voice; the big and
// mega wins count the spin's win up. The show keeps the buttons off, and 0.2 s after it closes the
// sequence goes on to idle with the buttons back and the double-up button lit for a win.
TEST_F(BigWinFlow, EachInjectedGridPlaysItsCelebrationsInOrderAndHandsPlayOn) {
    struct Case {
        const char* what;
        SymbolGrid grid;
        std::vector<std::pair<K, std::string>> celebrations;
    };
    const Case cases[] = {
        {"three 9s pay 200 line bets: a big win", kThreeNines, {{K::BigWin, "200"}}},
        {"four 9s pay 1000: a mega win alone", kFourNines, {{K::MegaWin, "1000"}}},
        {"five 1s pay 10: five of a kind without a counter", kFiveOnes, {{K::FiveOfAKind, ""}}},
        {"five 9s: five of a kind, then the mega win with its counter", kFiveNines,
         {{K::FiveOfAKind, ""}, {K::MegaWin, "5000"}}},
        {"three gems and no line win: the brilliant win", kThreeGems, {{K::BrilliantWin, ""}}},
        {"all three, in their order", kFiveNinesAndThreeGems,
         {{K::FiveOfAKind, ""}, {K::MegaWin, "5000"}, {K::BrilliantWin, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spinWith(c.grid);
        reelTimes();
        const int showFrom = frame;
        const std::vector<Seen> seen = watchShow();
        ASSERT_EQ(seen.size(), c.celebrations.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].kind, c.celebrations[i].first);
            EXPECT_EQ(seen[i].counted, c.celebrations[i].second);
            EXPECT_NEAR(seen[i].to - seen[i].from, kCelebrationFrames, 1);
            const CelebrationSounds sounds = celebrationSounds(seen[i].kind);
            EXPECT_EQ(heard("playEffect", sounds.jingle, showFrom).size(), 1u);
            EXPECT_EQ(heard("playEffect", sounds.voice, showFrom).size(), 1u);
        }
        EXPECT_FALSE(bigWin->isVisible());
        EXPECT_FALSE(bigWin->isEnbledWin());
        const int closed = frame;
        ASSERT_TRUE(runUntilIdle());
        EXPECT_NEAR(frame - closed, 0.2 * kSecond, 1) << "the sequence goes on 0.2 s after the close";
        EXPECT_TRUE(menusOn());
        EXPECT_EQ(doubleUpLit(), podshet->win > 0);
    }
}

// A touch during the first of two celebrations ends the show in its frame; the touch goes no further (the
// bet stays), the second celebration never plays, now or after a later spin. A touch during a count stops
// the counter.
TEST_F(BigWinFlow, ATouchEndsTheShowAndWhatItCutOffNeverComesBack) {
    spinWith(kFiveNines);
    stepUntilTheShow();
    step(kSecond);
    ASSERT_EQ(bigWin->playing(), K::FiveOfAKind);
    const int bet = gold->get_bet();
    queueTouchOnBetPlus(1);
    step();
    EXPECT_FALSE(bigWin->isShowing());
    EXPECT_FALSE(bigWin->isVisible());
    EXPECT_FALSE(bigWin->isEnbledWin()) << "the mega win is dropped";
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(gold->get_bet(), bet) << "the show swallowed the touch";
    EXPECT_EQ(heard("playEffect", "wins_mega_win.wav").size(), 0u);

    const int played = bigWin->celebrationsPlayed();
    spinWith(kNothing);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(bigWin->celebrationsPlayed(), played);

    // A touch during the count stops the counter where it stands.
    spinWith(kFourNines);
    stepUntilTheShow();
    step(kSecond);
    queueTouchOnBetPlus(1);
    step();
    const auto* counter = dynamic_cast<const EffectCollectCoinWin*>(bigWin->getChildByTag(EffectCollectCoinWin::kTag));
    ASSERT_NE(counter, nullptr);
    const std::string stopped = counter->label->getString();
    const int from = frame;
    step(5 * kSecond);
    EXPECT_EQ(counter->label->getString(), stopped);
    EXPECT_NE(stopped, "1000");
    EXPECT_EQ(heard("playEffect", "wins_schetchik_viigriha1.wav", from).size(), 0u);
}

// Two fingers in one frame, and a close asked for again: the sequence goes on once, to the level-up window
// that waits, not past it to idle as well.
TEST_F(BigWinFlow, ManyTouchesInOneFrameCloseTheShowOnce) {
    spinWith(kThreeNines);
    stepUntilTheShow();
    slots->steps.stepLevelUp = true;
    queueTouchOnBetPlus(1);
    queueTouchOnBetPlus(2);
    step();
    bigWin->closeBigWinManager();
    step(kSecond);
    ASSERT_NE(SM::shared()->returnOkno(), nullptr);
    EXPECT_EQ(SM::shared()->returnOkno()->getName(), "LevelUp");
    EXPECT_TRUE(slots->busy) << "the sequence waits for the window";
}

// Without its pictures and animations the show still takes its time and hands play on.
TEST_F(BigWinFlow, AShowWithoutItsPicturesOrAnimationsStillHandsPlayOn) {
    gx::SpriteFrameCache::instance().removeSpriteFrames();
    gx::AnimationCache::instance().removeAllAnimations();
    spinWith(kFiveNines);
    reelTimes();
    const std::vector<Seen> seen = watchShow();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[1].to - seen[0].from, 2 * kCelebrationFrames, 2);
    EXPECT_TRUE(runUntilIdle());
    EXPECT_TRUE(menusOn());
}

}  // namespace
}  // namespace machine_test
