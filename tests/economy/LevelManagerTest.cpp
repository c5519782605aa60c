/*
 * Drives a level manager through experience gains and compares its level and stored experience
 * with what the labels and the bar show. A test usually sets a start with setParseLevel, opens the
 * machine, changes the experience and lets frames move the bar. The bar is read through its
 * anchor: x is 0.5 when it is empty and 0 when it is full, so half a level gives 0.25.
 */
#include "support/EconomyTest.h"
#include "shell/LevelManager.h"

namespace economy::test {
namespace {

using LevelManagerTest = EconomyTest;

TEST_F(LevelManagerTest, StartReadWritesTheLobbyLabels) {
    EXPECT_EQ(level->getLevel(), 1);
    // The lobby's opening has filled its labels since; the read writes them as it did at the launch.
    level->setParseLevel(level->getLevelExp(), level->getLevel());
    EXPECT_EQ(lobbyLevel->getString(), "1");
    EXPECT_EQ(lobbyExp->getString(), "0/2400");
}

TEST_F(LevelManagerTest, LabelsShowTheShownGainWhileTheLevelTakesTheRealOne) {
    struct Case {
        const char* rule;
        int64_t show, amount;
        int level;
        int64_t exp;
        const char* levelText;
        const char* percentText;
        bool levelled;
    };
    // Level 1 needs 2400. In the last case the level takes 2300 + 300 - 2400 = 200, while the
    // label counts 2300 + 100 - 2400 = 0 and so shows 0.00 %.
    const Case cases[] = {
        {"below the requirement", 50, 50, 1, 2350, "1", "97.92 %", false},
        {"reaching it exactly", 100, 100, 2, 0, "2", "0.00 %", true},
        {"gems make the real gain larger", 100, 300, 2, 200, "2", "0.00 %", true},
    };
    for (const Case& c : cases) {
        level->setParseLevel(2300, 1);
        // The cases share one manager, and a level-up flag left by the case before would change
        // what this one shows.
        level->levelUpPending = level->levelUpToShow = false;
        openMachine();
        level->plusExp(c.show, c.amount);
        EXPECT_EQ(level->getLevel(), c.level) << c.rule;
        EXPECT_EQ(level->getLevelExp(), c.exp) << c.rule;
        EXPECT_EQ(level->getPlusExp(), c.amount) << c.rule;
        EXPECT_EQ(machineLevel->getString(), c.levelText) << c.rule;
        EXPECT_EQ(machinePercent->getString(), c.percentText) << c.rule;
        EXPECT_EQ(level->levelUpPending, c.levelled) << c.rule;
        EXPECT_EQ(level->levelUpToShow, c.levelled) << c.rule;
        closeMachine();
    }
}

TEST_F(LevelManagerTest, ExpBarReachesItsTargetOnItsTwentiethStep) {
    level->setParseLevel(1200, 1);
    openMachine();
    EXPECT_EQ(machinePercent->getString(), "50.00 %");
    frames(1);
    EXPECT_FLOAT_EQ(expBar->getAnchorPoint().x, 0.5f) << "the first step comes after 0.03 s";
    // The twenty steps fall on frames 2 to 21. Equal steps of 0.25 / 20 = 0.0125 leave x at 0.2625
    // after nineteen.
    frames(19);
    EXPECT_GT(expBar->getAnchorPoint().x, 0.26f) << "one step still to go";
    frames(1);
    EXPECT_NEAR(expBar->getAnchorPoint().x, 0.25f, 1e-5f);
    frames(10);
    EXPECT_NEAR(expBar->getAnchorPoint().x, 0.25f, 1e-5f);
}

TEST_F(LevelManagerTest, BarShowsEmptyAtOnceWhileALevelUpIsPending) {
    level->setParseLevel(1200, 1);
    openMachine();
    frames(5);
    level->levelUpPending = true;
    level->setLabelLevelExp();
    EXPECT_FLOAT_EQ(expBar->getAnchorPoint().x, 0.5f);
    frames(30);
    EXPECT_FLOAT_EQ(expBar->getAnchorPoint().x, 0.5f) << "the move that was running is over";
}

TEST_F(LevelManagerTest, ACarryAboveTheRequirementShowsItsShareButNeverMovesTheBarPastFull) {
    openMachine();
    level->plusExp(10000, 10000);
    ASSERT_EQ(level->getLevel(), 2);
    // A pending level-up would hold the bar empty and hide the carried 7600.
    level->levelUpPending = false;
    level->setLabelLevelExp();
    EXPECT_EQ(machinePercent->getString(), "140.74 %") << "7600 of the 5400 that level 2 needs";
    frames(40);
    // Without a limit, a share of 1.4074 would put x at about -0.2.
    EXPECT_NEAR(expBar->getAnchorPoint().x, 0.0f, 1e-5f);
}

TEST_F(LevelManagerTest, AClosedMachineIsNotWritten) {
    openMachine();
    // Lets the bar settle, so a later change could only come from the gain.
    frames(30);
    closeMachine();
    level->plusExp(100, 100);
    frames(30);
    EXPECT_EQ(machinePercent->getString(), "0.00 %");
    EXPECT_FLOAT_EQ(expBar->getAnchorPoint().x, 0.5f);
    EXPECT_EQ(level->getLevelExp(), 100);
}

}  // namespace
}  // namespace economy::test
