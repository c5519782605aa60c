#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BonusTest.h"
#include "bonus/DizurUvadBonus.h"
#include "bonus/JucieBonusGame.h"
#include "engine/LabelBMFont.h"
#include "engine/Node.h"
#include "rules/RunningLight.h"

namespace bonus_test {
namespace {

// The running-light games owned by a fake host, their draws scripted: lrand48 decides the light's stops,
// arc4random machine 28's reel results.
class RunningLightGames : public BonusTest {
protected:
    // Frames until the light of turn `turn` has stopped (or the bonus has saved).
    bool stepUntilStopped(int turn) {
        const RunningLight& light = game()->light();
        return stepUntil([&] { return host.saves.size() > 0 || (light.turns == turn && light.stepsLeft <= 0); });
    }
    RunningLightLayer* game() const { return dynamic_cast<RunningLightLayer*>(layer.get()); }
    std::string popupText() const {
        auto* label = dynamic_cast<gx::LabelBMFont*>(layer->getChildByTag(PickBonusLayer::kPopupTag));
        return label ? label->getString() : std::string();
    }
    // The label of the scatter panel, a child of a child of the layer.
    std::string betLabelText() const {
        for (const gx::RefPtr<gx::Node>& child : layer->getChildren()) {
            for (const gx::RefPtr<gx::Node>& grandchild : child->getChildren()) {
                if (auto* label = dynamic_cast<gx::LabelBMFont*>(grandchild.get())) return label->getString();
            }
        }
        return {};
    }
};

// Five bonus symbols give three tries: a stop on the middle column's fruit pays and pops up its coin value,
// a stop on a fruit no column shows costs nothing, and the third exit saves.
TEST_F(RunningLightGames, Machine8PaysAStopOnAColumnsFruitAndEndsOnItsThirdExit) {
    ASSERT_NE(startBonus(8, 5), nullptr);
    auto* fruits = dynamic_cast<DizurUvadBonus*>(layer.get());
    const int paying = luckyStepsPaying(*fruits, 1);
    const int missing = luckyStepsPaying(*fruits, -1);
    ASSERT_GE(paying, 0);
    ASSERT_GE(missing, 0);
    const int fruit = fruits->fruitAt(paying % 22);
    const int64_t points = kPrizeLadder[static_cast<size_t>(fruit)];
    // Lucky below the chance of 80, then 66 + r2; unlucky at 80 or more, then the exit r2 % 4.
    bonusDraws.lrand = {0, paying - 66, 79, missing - 66, 80, 1, 99, 2, 90, 3};
    EXPECT_EQ(fruits->light().tries, 3);

    ASSERT_TRUE(stepUntilStopped(1));
    const int stopped = frame;
    EXPECT_EQ(fruits->light().lightPos, paying % 22);
    EXPECT_EQ(fruits->reelResults()[1], fruit);
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(fruits->fruitInWindow(column), fruits->reelResults()[static_cast<size_t>(column)])
            << "column " << column << " stops on its drawn row";
    }
    EXPECT_EQ(fruits->state().points(), points);
    EXPECT_EQ(popupText(), std::to_string(points * totalBetNow()));
    EXPECT_EQ(fruits->light().tries, 3);
    ASSERT_TRUE(stepUntil([&] { return fruits->light().turns == 2; }));
    EXPECT_NEAR(frame - stopped, framesIn(3.0f), 2) << "the next turn starts 3 s after the stop";
    EXPECT_TRUE(popupText().empty()) << "a turn clears the last one's pop-up";

    ASSERT_TRUE(stepUntilStopped(2));
    EXPECT_EQ(fruits->state().points(), points);
    EXPECT_EQ(fruits->light().tries, 3) << "a stop on a fruit no column shows costs no try";

    ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }, 60.0f));
    step(framesIn(5.0f));
    EXPECT_EQ(fruits->light().turns, 5);
    ASSERT_EQ(host.saves, (std::vector<int64_t>{points}));
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(host.windows[0].points, points);
    EXPECT_FALSE(host.windows[0].completed);
    EXPECT_NEAR(host.windows[0].frame - host.saveFrames[0], framesIn(1.5f), 2);
    EXPECT_TRUE(bonusDraws.lrand.empty());
}

// Machine 28's reels stop one after the other on the turn's drawn fruits, and a stop on a lamp of reel A's
// fruit pays it on the bet label.
TEST_F(RunningLightGames, Machine28sReelsStopOnTheDrawnFruitsAndAWinShowsOnTheBetLabel) {
    setMachineKey(28, "BonusGame3Symbol", "50");
    ASSERT_NE(startBonus(28, 3), nullptr);
    auto* juice = dynamic_cast<JucieBonusGame*>(layer.get());
    // 52 + 5 steps stop on lamp 5, a fruit 2 (x10); reels A, B, C show 2, 0, 1; then an exit.
    bonusDraws.lrand = {0, 5, 50, 0};
    bonusDraws.script({2, 0, 1});
    ASSERT_TRUE(stepUntilStopped(1));
    EXPECT_EQ(juice->light().lightPos, 5);
    EXPECT_EQ(juice->reelResults(), (ReelFruits{2, 0, 1}));
    EXPECT_EQ(juice->stoppedReelCount(), 2);
    step(framesIn(0.3f));
    for (int reel = 0; reel < 3; ++reel) EXPECT_EQ(juice->fruitInWindow(reel), juice->reelResults()[static_cast<size_t>(reel)]);
    EXPECT_EQ(juice->state().points(), 10);
    EXPECT_EQ(betLabelText(), stavkaLabelText(totalBetNow(), 10));

    ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }, 60.0f));
    EXPECT_EQ(host.saves, (std::vector<int64_t>{10}));
    EXPECT_FALSE(host.windows[0].completed);
}

// A chance of 100 would keep machine 28's light off the exits for ever: it is cut to 99, so a draw of 99 is
// unlucky and stops on an exit, and the bonus ends.
TEST_F(RunningLightGames, Machine28sChanceOfAHundredStillLetsItsBonusEnd) {
    setMachineKey(28, "BonusGame3Symbol", "100");
    ASSERT_NE(startBonus(28, 3), nullptr);
    EXPECT_EQ(game()->light().lightChance, 99);
    EXPECT_EQ(logsContaining("chance 100 is cut to 99"), 1);
    bonusDraws.lrand = {99, 3};
    ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }, 30.0f));
    EXPECT_EQ(game()->light().lightPos, 20);
    EXPECT_EQ(host.saves, (std::vector<int64_t>{0}));
}

// At 20 frames a second machine 28's reels (one tick a frame) are still running when the next turn starts:
// the new turn stops them, so they never move twice a frame.
TEST_F(RunningLightGames, Machine28sNextTurnStopsTheReelsOfTheLastAtALowFrameRate) {
    setMachineKey(28, "BonusGame3Symbol", "50");
    ASSERT_NE(startBonus(28, 4), nullptr);
    auto* juice = dynamic_cast<JucieBonusGame*>(layer.get());
    bonusDraws.lrand = {0, 5, 0, 5};
    const gx::Node* reelA = layer->getChildByTag(100);
    ASSERT_NE(reelA, nullptr);
    auto slowFrame = [&] {
        ++frame;
        frames(1, 1.0 / 20.0);
    };
    for (int i = 0; i < 20 * 30 && juice->light().turns < 2; ++i) slowFrame();
    ASSERT_EQ(juice->light().turns, 2);
    EXPECT_LT(juice->stoppedReelCount(), 2) << "the last turn's reels were still running";
    slowFrame();
    for (int i = 0; i < 5; ++i) {
        const float y = reelA->getPosition().y;
        slowFrame();
        const float moved = y - reelA->getPosition().y;
        // A wrap moves the node up by a reel's height; else it moves one step down.
        if (moved > 0.0f) {
            EXPECT_NEAR(moved, 0.03f * 768.0f, 0.5f);
        }
    }
}

}  // namespace
}  // namespace bonus_test
