#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BonusTest.h"
#include "rules/BonusGameDefs.h"
#include "shell/UserSettings.h"

namespace bonus_test {
namespace {

using BonusGames = BonusTest;

// When a deciding pick is saved and its result window opens, in seconds from the pick.
struct Times {
    float save = 0.0f;
    float window = 0.0f;
};
struct Machine {
    int number;
    Times loss;
    // Added to the loss's times per object index of the lost pick.
    float lossPerObject;
    Times super;
    // The super pick's times come from the game's animations: not checked.
    bool superTimed;
};
const Machine kMachines[] = {
    {1, {0.9f, 2.4f}, 0.1f, {0.0f, 1.5f}, true},  {2, {0.0f, 1.5f}, 0.0f, {2.0f, 3.5f}, true},
    {3, {0.0f, 1.5f}, 0.0f, {0.0f, 1.5f}, true},  {4, {0.0f, 1.5f}, 0.0f, {0.0f, 1.5f}, true},
    {5, {0.0f, 1.5f}, 0.0f, {0.0f, 1.5f}, true},  {6, {0.0f, 4.5f}, 0.0f, {3.0f, 7.5f}, true},
    {7, {0.0f, 2.5f}, 0.0f, {0.0f, 2.5f}, true},  {9, {0.0f, 1.5f}, 0.0f, {0.0f, 1.5f}, true},
    {10, {0.1f, 3.1f}, 0.0f, {0.2f, 3.2f}, true},
    {11, {0.6f, 3.6f}, 0.0f, {0.2f, 3.2f}, true},  {12, {0.0f, 3.0f}, 0.0f, {1.2f, 4.2f}, true},
    {13, {0.0f, 2.5f}, 0.0f, {0.0f, 2.5f}, true},
    // The hop, the crocodile's fade and its 0.6 s animation, then 0.5 s.
    {14, {1.5f, 4.0f}, 0.0f, {0.0f, 2.5f}, true},
    {15, {1.1f, 2.6f}, 0.0f, {0.0f, 0.0f}, false},
    // The sailor's rowing and fright (0.6 s each) and 1.1 s.
    {16, {2.3f, 4.8f}, 0.0f, {}, false},
    // The cart tips after 1.5 s, the slime 0.9 s later, then the gnome's pain (0.6 s) and 2 s.
    {17, {5.0f, 7.5f}, 0.0f, {}, false},
    // The bear's lost grab of 0.6 s.
    {18, {0.6f, 3.1f}, 0.0f, {}, false},
};

struct Script {
    const char* name;
    // Regular outcomes; `super` says whether the super pick follows and how it ends.
    int wonBeforeLoss;  // -1: every regular pick won
    bool superWon;
};

// Each game from its opening to its one window on the engine's clock, picked by taps on the first object
// still open: what it saves, when, and what the window gets.
TEST_F(BonusGames, EachGamePlaysToOneSaveAndOneWindowOnItsOwnTiming) {
    const Script scripts[] = {{"lost first pick", 0, false},
                              {"lost third pick", 2, false},
                              {"super won", -1, true},
                              {"super lost", -1, false}};
    for (const Machine& machine : kMachines) {
        const BonusGameDef& def = *bonusGameDef(machine.number);
        const int n = def.regularCount;
        for (const Script& script : scripts) {
            SCOPED_TRACE("machine " + std::to_string(machine.number) + ", " + script.name);
            // Machine 4's first-run scripted bonus is over.
            UserSettings::shared()->setBoolForKey("USER_SETTING_7", false);
            placeDownloadedFiles(machine.number);
            ASSERT_NE(startBonus(machine.number), nullptr);
            // The factory list of these machines for 3 symbols: 2 5 7 10 (2 5 5 7 10 on five objects).
            const std::vector<int> prizes(layer->state().prizes.begin(), layer->state().prizes.begin() + n);
            const int wins = script.wonBeforeLoss < 0 ? n : script.wonBeforeLoss;
            int64_t expected = 0;
            for (int i = 0; i < wins; ++i) {
                expected += prizes[static_cast<size_t>(i)];
                scriptRegular(true);
                pickFirstOpen();
                ASSERT_TRUE(stepUntilArmedOrEnded());
                ASSERT_TRUE(host.saves.empty());
            }
            Times times = machine.loss;
            bool timed = true;
            if (script.wonBeforeLoss < 0) {
                ASSERT_TRUE(layer->state().superPhase());
                scriptSuper(script.superWon);
                if (script.superWon) expected += kSuperPoints;
                times = machine.super;
                timed = machine.superTimed;
            } else {
                scriptRegular(false);
                times.save += machine.lossPerObject * static_cast<float>(wins);
                times.window += machine.lossPerObject * static_cast<float>(wins);
            }
            pickFirstOpen();
            ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }));
            step(framesIn(3.0f));
            ASSERT_EQ(host.saves, (std::vector<int64_t>{expected}));
            ASSERT_EQ(host.windows.size(), 1u);
            EXPECT_EQ(host.windows[0].points, expected);
            EXPECT_EQ(host.windows[0].completed, bonusCompleted(def.completed, layer->state().stade));
            EXPECT_EQ(host.windows[0].completed, wins >= 3 || def.completed == CompletedRule::Always);
            EXPECT_FALSE(layer->isVisible());
            if (timed) {
                EXPECT_LE(std::abs(host.saveFrames[0] - pickFrame - framesIn(times.save)), 2);
                EXPECT_LE(std::abs(host.windows[0].frame - pickFrame - framesIn(times.window)), 2);
            }
            EXPECT_TRUE(bonusDraws.lrand.empty()) << "a scripted draw was not taken";
            dropBonus();
        }
    }
}

}  // namespace
}  // namespace bonus_test
