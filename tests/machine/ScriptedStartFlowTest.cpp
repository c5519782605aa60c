/*
 * Plays paid spins on machine 1 while the scripted start is on, and checks the grid laid, the win,
 * the gold and the counters kept in the user settings. The first fixture writes those settings
 * itself and spins through paidSpin, so a test picks its pattern by setting the counter and the
 * line bet beforehand. The second launches the game with scripted draws, taps the real spin button
 * and waits for the reels after each tap. In both, USER_SETTING_2 is the spin counter,
 * USER_SETTING_1 tells whether the start still runs, and USER_SETTING is the schedule that stands
 * still meanwhile.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/ReelsTest.h"
#include "engine/Inspector.h"
#include "machine/KorobkaLoad.h"
#include "machine/NodeNames.h"
#include "machine/BigWinManager.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "rules/ScriptedStart.h"
#include "shell/GoldManager.h"
#include "shell/LevelManager.h"
#include "shell/ParseManager.h"
#include "shell/UserSettings.h"

namespace machine_test {
namespace {

// Given as the pattern to onlyRegularSymbolsDrawn, it has all fifteen cells checked, for a spin on
// which no pattern was laid.
constexpr PresetGrid kAllDrawn = {{{-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}}};

// The scripted start of a new player on machine 1's factory configuration, 25 lines.
class ScriptedStartFlow : public MachineTest {
protected:
    // Counter values at which the patterns are laid, written to the settings in SetUp. They lie
    // apart and below the end count of 23, so the spin after any of them, such as 14 after 13, is
    // a drawn one.
    static constexpr int kBonusSpin = 4;
    static constexpr int kLineSpin = 9;
    static constexpr int kFirstGridSpin = 13;
    static constexpr int kSecondGridSpin = 18;

    // The settings are written after the machine has opened, so these values are the ones in force
    // when a test spins.
    void SetUp() override {
        MachineTest::SetUp();
        openMachine(1);
        UserSettings* settings = UserSettings::shared();
        settings->setBoolForKey("USER_SETTING_1", true);
        settings->setIntegerForKey("USER_SETTING_3", kBonusSpin);
        settings->setIntegerForKey("USER_SETTING_4", kLineSpin);
        settings->setIntegerForKey("USER_SETTING_5", kFirstGridSpin);
        settings->setIntegerForKey("USER_SETTING_6", kSecondGridSpin);
        // The end count: the spin that begins with the counter at 23 switches the start off.
        settings->setIntegerForKey("USER_SETTING_7", 23);
    }
    // Sets the number of the next spin. The spin compares this value with the pattern settings and
    // then raises it by one, so a test that repeats a pattern must set it again.
    void atCounter(int counter) { UserSettings::shared()->setIntegerForKey("USER_SETTING_2", counter); }
    void atLineBet(int index) { gold->set_gold_stavla(index, false, false); }
    int key(const char* name) { return UserSettings::shared()->getIntegerForKey(name); }
    // Compares all fifteen cells, so it fits only patterns without drawn cells; a pattern that
    // leaves cells to the draw is checked cell by cell.
    bool gridIs(const PresetGrid& expected) const { return game->grid == expected; }
    // Skips the cells the pattern fixes and requires a code from 1 to 9 in the others, so a
    // special symbol on a drawn cell fails the check.
    bool onlyRegularSymbolsDrawn(const PresetGrid& pattern) const {
        for (int row = 0; row < 3; ++row) {
            for (int reel = 0; reel < 5; ++reel) {
                const int code = game->grid[row][reel];
                if (pattern[row][reel] == kDrawnCell && (code < 1 || code > 9)) return false;
            }
        }
        return true;
    }
};

TEST_F(ScriptedStartFlow, FixedGridsPayAsTheFactoryTablesSay) {
    struct Case {
        const char* what;
        int counter;
        int patternIndex;
        int lineBetIndex;  // 1: line bet 1, 2: line bet 2
        int64_t win;
    };
    // The net change of gold is the win less 25 line bets: the third pattern gives 1140 - 50 =
    // 1090 at line bet 2 and 1140 - 25 = 1115 at line bet 1, the fourth 270 - 25 = 245 and 520 -
    // 50 = 470.
    const Case cases[] = {
        {"third pattern at line bet 2: four 8s from the right on line 1, three 7s on line 3, three 6s on line 6",
         kFirstGridSpin, 2, 2, 1140},
        {"third pattern at line bet 1", kFirstGridSpin, 2, 1, 1140},
        {"fourth pattern at line bet 1", kSecondGridSpin, 3, 1, 270},
        {"fourth pattern at line bet 2", kSecondGridSpin, 3, 2, 520},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        atCounter(c.counter);
        atLineBet(c.lineBetIndex);
        const int64_t before = gold->get_gold();
        // Cleared for each case, so that the count below covers this spin alone.
        draws.taken = 0;
        paidSpin();
        // The pattern has a separate variant for line bet 1, chosen by the second argument.
        EXPECT_TRUE(gridIs(scriptedPattern(c.patternIndex, c.lineBetIndex == 1)));
        EXPECT_EQ(draws.taken, 0) << "a whole preset grid draws nothing";
        EXPECT_EQ(podshet->win, c.win);
        EXPECT_EQ(gold->get_gold(), before - 25 * c.lineBetIndex + c.win);
        EXPECT_EQ(key("USER_SETTING_2"), c.counter + 1);
        EXPECT_EQ(key("USER_SETTING"), 0) << "a spin that ends on a preset cell does not move the schedule";
    }
}

TEST_F(ScriptedStartFlow, TheFirstGridSpinIsCreditedAndSavedBeforeAnyReelMoves) {
    atCounter(kFirstGridSpin);
    const int flushesBefore = flushCount();
    paidSpin();
    EXPECT_EQ(flushCount(), flushesBefore) << "the generator does not flush on a preset spin";
    EXPECT_EQ(podshet->win, 1140);
    EXPECT_EQ(lines->rightWinLength[0], 4);
    EXPECT_EQ(lines->leftWinLength[2], 3);
    EXPECT_EQ(lines->leftWinLength[5], 3);
    // With a line bet of 2 the limit is 600. The two flags exclude each other here: a mega win
    // leaves bigWin false.
    EXPECT_TRUE(bigWin->megaWin) << "1140 is above 300 line bets of 2";
    EXPECT_FALSE(bigWin->bigWin);
    EXPECT_EQ(level->getLevelExp(), 50);
    for (int reel = 0; reel < 5; ++reel) {
        // The reels' targets are indexed by reel and then row, the grid by row and then reel.
        for (int row = 0; row < 3; ++row) EXPECT_EQ(slots->targets[reel][row], game->grid[row][reel]);
    }
    // The record starts with the balance after the spin: 1000 - 50 + 1140 = 2090.
    parse->setDataParse(50, podshet->win, level->getPlusExp(), SaveType::Spin);
    EXPECT_EQ(fileRecord(), "2090,1,50,0.0.0.0.0.0.0.0");
}

TEST_F(ScriptedStartFlow, TheLinePatternFixesFiveCellsAndDrawsRegularSymbolsElsewhere) {
    atCounter(kLineSpin);
    paidSpin();
    const PresetGrid& pattern = scriptedPattern(1, false);
    // Cells are numbered row by row, five to a row, so cell 8 is row 1, reel 3 counted from 0. The
    // five cells climb from the bottom left to the top middle and go down again to the bottom
    // right.
    for (int c : {2, 6, 8, 10, 14}) EXPECT_EQ(game->grid[c / 5][c % 5], 3) << "cell " << c;
    EXPECT_TRUE(onlyRegularSymbolsDrawn(pattern));
    // Only this line's own pay is compared, because the ten drawn cells may add wins on other
    // lines.
    EXPECT_EQ(podshet->linePays[3].pay, 100) << "five 3s on line 4 pay 50 line bets of 2";
    EXPECT_EQ(podshet->linePays[3].direction, PayDirection::Left);
    EXPECT_EQ(key("USER_SETTING_2"), kLineSpin + 1);
    EXPECT_TRUE(UserSettings::shared()->getBoolForKey("USER_SETTING_1"));
}

TEST_F(ScriptedStartFlow, TheBonusPatternEndsTheScriptedStartOnItsOwnSpin) {
    atCounter(kBonusSpin);
    paidSpin();
    for (int c : {1, 2, 5, 14}) EXPECT_EQ(game->grid[c / 5][c % 5], kBonusCode) << "cell " << c;
    EXPECT_TRUE(game->bonusWon);
    // A lower bound, since the pattern fixes four bonus cells and leaves the rest to the draw.
    EXPECT_GE(game->bonusCount, 4);
    // The end count drops from 23 to 1, which is below the counter, now at 5.
    EXPECT_EQ(key("USER_SETTING_7"), 1);
    EXPECT_FALSE(UserSettings::shared()->getBoolForKey("USER_SETTING_1"));
    EXPECT_EQ(key("USER_SETTING"), 0) << "the spin ends on the preset cell 14";

    // Read after the bonus spin, so the difference below belongs to the second, normally drawn
    // spin.
    const int flushesBefore = flushCount();
    paidSpin();
    EXPECT_EQ(key("USER_SETTING_2"), kBonusSpin + 1) << "the counter no longer moves";
    EXPECT_EQ(key("USER_SETTING"), 1) << "the schedule moves again";
    EXPECT_EQ(flushCount(), flushesBefore + 1);
}

TEST_F(ScriptedStartFlow, FewerThanSevenLinesLayNoPatternAndFreezeTheSchedule) {
    // Six lines is the largest count below the seven that the patterns need.
    game->set_line_kol(6, true);
    atCounter(kFirstGridSpin);
    paidSpin();
    EXPECT_FALSE(gridIs(scriptedPattern(2, false)));
    EXPECT_TRUE(onlyRegularSymbolsDrawn(kAllDrawn));
    // The counter stays at 13 although the spin was paid, so it still points at the third pattern.
    EXPECT_EQ(key("USER_SETTING_2"), kFirstGridSpin);
    EXPECT_EQ(key("USER_SETTING"), 0);
}

TEST_F(ScriptedStartFlow, TheStartEndsOnTheSpinWhoseCounterReachesTheEndCount) {
    // The spin that begins at 22 leaves the counter at 23 with the start still on. The next one
    // begins at 23, so it switches the start off and leaves 24.
    atCounter(22);
    paidSpin();
    EXPECT_TRUE(UserSettings::shared()->getBoolForKey("USER_SETTING_1"));
    EXPECT_EQ(key("USER_SETTING"), 0);
    paidSpin();
    EXPECT_FALSE(UserSettings::shared()->getBoolForKey("USER_SETTING_1"));
    EXPECT_EQ(key("USER_SETTING_2"), 24);
    EXPECT_EQ(key("USER_SETTING"), 1) << "the spin with counter 23 is drawn normally and moves the schedule";
}

// The test seam that scripts use to fix a spin: the preset grid is the next spin's grid whatever the scripted
// start would lay, it pays and is credited as the same grid drawn, and the spin after it is drawn again.
TEST_F(ScriptedStartFlow, APresetGridWinsOverTheScriptedStartForOneSpin) {
    const PresetGrid paying = scriptedPattern(2, false);
    // Reels 1 and 2 share a 2 and reels 4 and 5 share a 5, but reel 3 holds only 3, 8 and 4, so no
    // run of three forms from either side.
    const PresetGrid losing = {{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 1}, {2, 3, 4, 5, 6}}};
    struct Case {
        const char* what;
        int counter;
        const PresetGrid* preset;
        int64_t win;
    };
    const Case cases[] = {
        {"on the spin of the third pattern, a losing grid", kFirstGridSpin, &losing, 0},
        {"on a drawn spin of the scripted start, the third pattern", kFirstGridSpin + 1, &paying, 1140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        atCounter(c.counter);
        atLineBet(2);
        generator->presetNextSpin(*c.preset);
        const int64_t before = gold->get_gold();
        draws.taken = 0;
        paidSpin();
        EXPECT_TRUE(gridIs(*c.preset));
        EXPECT_EQ(draws.taken, 0);
        EXPECT_EQ(podshet->win, c.win);
        EXPECT_EQ(gold->get_gold(), before - 50 + c.win);
        EXPECT_EQ(key("USER_SETTING_2"), c.counter + 1) << "the scripted start's step still counts";
        // The counter is now 14 or 15, both drawn spins. The draw count is still 0 from the preset
        // spin, so any draw seen below was made by this one.
        paidSpin();
        EXPECT_FALSE(gridIs(*c.preset)) << "the preset holds for one spin only";
        EXPECT_GT(draws.taken, 0);
    }
}

// A new player's first run on the factory configuration, played through the real machine: the spin button
// tapped, the reels landing, the end-of-spin sequence answered. The first run's draws put the bonus pattern's
// spin last, so every fixed grid comes before it.
class ScriptedStartThroughTheMachine : public ReelsTest {
protected:
    void SetUp() override {
        // ShellTest's set-up is called by name because the scripted draws must be in place before
        // launch, where the spin numbers are drawn.
        shell::test::ShellTest::SetUp();
        // Spin numbers 2, 7, 12 and 17, and a first swap of the first and the last; no other swap.
        scripted.draws = {0, 0, 0, 0, 0, 3};
        usePackage();
        launch();
        // Swapped in after launch: the launch uses up the scripted draws, and the spins draw from
        // this platform.
        gx::setPlatform(&draws);
        openMachine(1);
    }
    int key(const char* name) { return UserSettings::shared()->getIntegerForKey(name); }
    bool gridIs(const PresetGrid& expected) const { return game->grid == expected; }
};

TEST_F(ScriptedStartThroughTheMachine, TheFixedGridsLandOnTheReelsAndAreCredited) {
    // The swap of first and last shows here: the bonus pattern has 17 and the fourth pattern 2,
    // while 7 and 12 stay with the two between.
    ASSERT_EQ(key("USER_SETTING_3"), 17) << "the bonus pattern comes last";
    ASSERT_EQ(key("USER_SETTING_4"), 7);
    ASSERT_EQ(key("USER_SETTING_5"), 12);
    ASSERT_EQ(key("USER_SETTING_6"), 2);
    ASSERT_EQ(gold->get_stavka(), 50) << "line bet 2 on 25 lines";
    int patternsSeen = 0;
    // The loop normally ends when the bonus pattern switches the start off; the limit of 30 keeps
    // a start that never ends from hanging the test.
    for (int spin = 1; spin <= 30 && UserSettings::shared()->getBoolForKey("USER_SETTING_1"); ++spin) {
        SCOPED_TRACE(::testing::Message() << "spin " << spin);
        // Counter and gold are read before the tap, because the spin raises the one and changes
        // the other at once.
        const int counter = key("USER_SETTING_2");
        const int64_t before = gold->get_gold();
        ASSERT_TRUE(gx::Inspector::tapNode(gx::Inspector::findByName(machineScene, node_names::kSpin)));
        step();
        ASSERT_EQ(key("USER_SETTING_2"), counter + 1) << "the spin started";
        EXPECT_EQ(gold->get_gold(), before - 50 + podshet->win) << "credited at the tap";
        if (counter == key("USER_SETTING_6")) {
            EXPECT_TRUE(gridIs(scriptedPattern(3, false)));
            EXPECT_EQ(podshet->win, 520);
            ++patternsSeen;
        } else if (counter == key("USER_SETTING_5")) {
            EXPECT_TRUE(gridIs(scriptedPattern(2, false)));
            EXPECT_EQ(podshet->win, 1140);
            ++patternsSeen;
        } else if (counter == key("USER_SETTING_4")) {
            for (int c : {2, 6, 8, 10, 14}) EXPECT_EQ(game->grid[c / 5][c % 5], 3) << "cell " << c;
            EXPECT_GE(podshet->win, 100) << "five 3s on line 4";
            ++patternsSeen;
        } else if (counter == key("USER_SETTING_3")) {
            for (int c : {1, 2, 5, 14}) EXPECT_EQ(game->grid[c / 5][c % 5], kBonusCode) << "cell " << c;
            ++patternsSeen;
        }
        // The machine must be idle before the next tap, and a window left unanswered would hold it
        // up.
        ASSERT_TRUE(runUntilIdleAnsweringWindows());
        expectLandedGrid();
    }
    // The counter rises by one a spin, so each pattern can be met only once and four means that
    // all of them were laid.
    EXPECT_EQ(patternsSeen, 4);
    EXPECT_FALSE(UserSettings::shared()->getBoolForKey("USER_SETTING_1")) << "the bonus pattern ended the start";
}

}  // namespace
}  // namespace machine_test
