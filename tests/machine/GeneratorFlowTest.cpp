/*
 * Plays whole spins and checks three things about the outcome generator: which weight table a spin
 * uses, how the stored schedule position moves, and which symbols may land on the grid. The
 * position lives in the shared user settings, where the fixture can set it before a spin and read
 * it after. Tests that change the schedule or a weight key do so before openMachine, and those
 * that spin call endScriptedStart first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/MachineTest.h"
#include "machine/GameManager.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "rules/OutcomeContest.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/UserSettings.h"

namespace machine_test {
namespace {

// The wild weight is the mark by which the tests tell the tables apart: 103 means that the first
// is in use, 122 the second.
constexpr int kFirstTableWild = 103;
constexpr int kSecondTableWild = 122;

class GeneratorFlow : public MachineTest {
protected:
    int storedPosition() { return UserSettings::shared()->getIntegerForKey("USER_SETTING"); }
    void storePosition(int position) { UserSettings::shared()->setIntegerForKey("USER_SETTING", position); }
    int wildWeight() const { return generator->contest().weights()[OutcomeContest::kWildSlot]; }
    void setKey(const std::string& key, const std::string& value) {
        UserSettings::shared()->setStringForKey(key, value);
    }
    // Reads the texts afresh and replaces just the schedule, so the rest of the configuration
    // keeps its usual values.
    void openGlobalWithSchedule(const std::string& schedule) {
        GameConfigTexts texts = ParseManager::readGameConfigTexts();
        texts.schedule = schedule;
        config->openGame(texts);
    }
};

TEST_F(GeneratorFlow, TheScheduleChoosesTheNextSpinsTableAndFlushesItsPosition) {
    openMachine(1);
    endScriptedStart();
    struct Step {
        const char* rule;
        int before;
        int after;
        int wildAfter;
    };
    // The stored position names the entry that the next spin plays, and the spin stores its
    // successor. From 743 the spin plays entry 743 and stores 744. 744 itself is out of range, so
    // that spin plays entry 0 and stores 1.
    const Step steps[] = {
        {"entry 59 is the last of the first 60 on table 1", 59, 60, kFirstTableWild},
        {"entry 60 starts the first run of table 2", 60, 61, kSecondTableWild},
        {"entry 743 is the last used, on table 2", 743, 744, kSecondTableWild},
        {"744 starts over at entry 0, table 1", 744, 1, kFirstTableWild},
        {"a negative position starts over", -5, 1, kFirstTableWild},
        {"a position beyond the schedule starts over", 100000, 1, kFirstTableWild},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.rule);
        storePosition(step.before);
        // Taken right before the spin, so the difference counts this spin's flushes alone.
        const int flushes = flushCount();
        paidSpin();
        EXPECT_EQ(storedPosition(), step.after);
        EXPECT_EQ(wildWeight(), step.wildAfter);
        EXPECT_EQ(flushCount(), flushes + 1);
    }
}

TEST_F(GeneratorFlow, TheFirstSpinOfAnOpeningUsesTheFirstTable) {
    openMachine(1);
    endScriptedStart();
    // Entry 60 belongs to table 2. The assertion after the spin proves that the first table was
    // replaced; otherwise the last check would hold even if openKorobka changed nothing.
    storePosition(60);
    paidSpin();
    ASSERT_EQ(wildWeight(), kSecondTableWild);
    generator->openKorobka(1);
    EXPECT_EQ(wildWeight(), kFirstTableWild);
}

TEST_F(GeneratorFlow, AnEmptyScheduleKeepsTheWeightsAndThePositionAtTheStart) {
    openGlobalWithSchedule("");
    openMachine(1);
    endScriptedStart();
    // A position other than 0, so that the reset by the spin can be seen.
    storePosition(12);
    paidSpin();
    EXPECT_EQ(storedPosition(), 0);
    EXPECT_EQ(wildWeight(), kFirstTableWild);
}

TEST_F(GeneratorFlow, BadWeightListsNeitherDivideByZeroNorLockTheSpin) {
    // Symbol 1 wins every contest, also once it stands five times and may no longer be drawn (all draws are
    // then 0): from the second row on, no contest can give a reel a new code. No special symbol has a weight.
    setKey("k1_setting_rnd", "1000#-5#0#1#1#1#1#1#1");
    openMachine(1);
    endScriptedStart();
    EXPECT_EQ(countLog("machine \"setting_rnd\" holds 9 weights, 14 expected; the missing ones weigh 0"), 1);
    // Symbol 2 weighs -5 and symbol 3 weighs 0, so the fallback passes over both. Row one is all
    // 1, row two takes symbol 4, and row three takes 5 because 1 and 4 already stand on the reel.
    for (int spin = 0; spin < 3; ++spin) {
        paidSpin();
        EXPECT_EQ(game->grid, (SymbolGrid{{{1, 1, 1, 1, 1}, {4, 4, 4, 4, 4}, {5, 5, 5, 5, 5}}}))
            << "the first symbol of positive weight that the reel lacks";
    }
    EXPECT_GT(countLog("!!"), 0);
    EXPECT_EQ(countLog("Outcome draw: no contest of 1000 rounds gave reel 1 a symbol it lacks; symbol 4 is placed"), 1)
        << "reported once";
}

TEST_F(GeneratorFlow, OnlySymbolsOneToFifteenAreDrawnOnAMachineWithMore) {
    std::string weights;
    // Slots 0 to 14 weigh 10 and the other ten weigh 1000. If the higher symbols could be drawn,
    // 30 spins would almost surely show one.
    for (int slot = 0; slot < 25; ++slot) weights += (slot ? "#" : "") + std::to_string(slot < 15 ? 10 : 1000);
    setKey("k1_kol_vo_symbol", "20");
    setKey("k1_setting_rnd", weights);
    openMachine(1);
    endScriptedStart();
    EXPECT_EQ(countLog("Outcome draw: 20 regular symbols configured, only symbols 1 to 15 are drawn"), 1);
    std::set<int> seen;
    for (int spin = 0; spin < 30; ++spin) {
        paidSpin();
        for (const auto& row : game->grid) seen.insert(row.begin(), row.end());
    }
    for (int code : seen) EXPECT_TRUE(code <= 15 || code == kWildCode || code == kScatterCode || code == kBonusCode);
    EXPECT_FALSE(seen.count(16) || seen.count(20));
}

TEST_F(GeneratorFlow, FillerSymbolsComeFromTheCosmeticStream) {
    openMachine(1);
    // Values 0 to 10 give the nine regular symbols, the wild and the scatter, and 11 wraps round
    // to symbol 1. The bonus symbol is not among the fillers.
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, kWildCode, kScatterCode, 1};
    for (uint32_t r = 0; r < 12; ++r) {
        draws.cosmeticValue = r;
        EXPECT_EQ(slots->randomSymbol(), expected[r]) << r;
    }
    EXPECT_EQ(draws.taken, 0) << "the outcome stream is untouched";
}

// Many seeded spins on each machine group: what the rest of the game relies on holds for every grid.
TEST_F(GeneratorFlow, EverySpinKeepsTheGridsPromises) {
    for (int machine : {1, 2, 3, 5, 7, 9, 12, 22}) {
        SCOPED_TRACE(::testing::Message() << "machine " << machine);
        openMachine(machine);
        endScriptedStart();
        for (int spin = 0; spin < 200; ++spin) {
            game->startGame();
            int scatters = 0;
            int bonus = 0;
            for (int reel = 0; reel < 5; ++reel) {
                // A new set for each reel: a code may repeat along a row but not within a reel.
                std::set<int> onReel;
                for (int row = 0; row < 3; ++row) {
                    const int code = game->grid[row][reel];
                    ASSERT_TRUE((code >= 1 && code <= 9) || code == kWildCode || code == kScatterCode ||
                                code == kBonusCode)
                        << code;
                    ASSERT_TRUE(onReel.insert(code).second) << "code " << code << " twice on reel " << reel + 1;
                    scatters += code == kScatterCode ? 1 : 0;
                    bonus += code == kBonusCode ? 1 : 0;
                    // Reels count from 0 here, so on machine 3 the second and fourth reels must
                    // hold no scatter.
                    if (machine == 3) {
                        ASSERT_FALSE(code == kScatterCode && (reel == 1 || reel == 3));
                    }
                }
            }
            ASSERT_FALSE(scatters > 0 && bonus > 0) << "a scatter shuts the bonus symbol out, and back";
            // The cell counter has to be back at 0 after a spin, ready for the next grid.
            ASSERT_EQ(generator->cellIndex(), 0);
        }
        leaveMachine();
    }
}

}  // namespace
}  // namespace machine_test
