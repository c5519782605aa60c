/*
 * Checks balance, bets and the animated balance label against a launched game. Balance and level
 * are usually forced first, then a machine screen is opened, because opening it selects the bet
 * from the level of that moment. Credits change the balance at once while the label follows over
 * later frames, so the tests compare the number and the text separately. Tests that swap in other
 * machine bets initialise the gold service's slot again, since opening the screen has already
 * chosen from the old ones.
 */
#include <string>
#include <vector>

#include "support/EconomyTest.h"
#include "shell/GoldManager.h"
#include "shell/LevelManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/StatusManager.h"

namespace economy::test {
namespace {

class GoldManagerTest : public EconomyTest {
protected:
    // The label's text after each of `frameCount` frames, consecutive repeats left out.
    std::vector<std::string> labelChanges(gx::LabelBMFont* label, int frameCount) {
        // The first entry is the text after the first frame. With a tick every three frames that
        // is still the starting text, so a count-up's list begins with the old balance.
        std::vector<std::string> changes;
        for (int i = 0; i < frameCount; ++i) {
            gx::Director::instance().mainLoop(1.0 / 60.0);
            if (changes.empty() || changes.back() != label->getString()) changes.push_back(label->getString());
        }
        return changes;
    }
};

TEST_F(GoldManagerTest, StartReadShowsTheFactoryBalance) {
    EXPECT_EQ(gold->get_gold(), 1000);
    EXPECT_EQ(lobbyBalance->getString(), "1000");
}

TEST_F(GoldManagerTest, CreditCarriesTheLevelBonusOnlyWhileALevelUpIsPending) {
    const struct {
        bool pending;
        int64_t credit;
        int64_t balance;
    } cases[] = {{false, 1000, 2000}, {true, 1000, 2000 + 800 * 12}, {false, 5000000000, 5000001000}};
    for (const auto& c : cases) {
        gold->setGoldParse(1000);
        level->setParseLevel(0, 12);
        level->levelUpPending = c.pending;
        gold->Gold_plus(c.credit);
        EXPECT_EQ(gold->get_gold(), c.balance) << "pending " << c.pending << ", credit " << c.credit;
        EXPECT_EQ(lobbyBalance->getString(), "1000") << "a credit leaves the labels to the count-up";
    }
    // 5000000000 - 4294967296 = 705032704: the log text is narrowed although the balance is not.
    EXPECT_EQ(countLog("------------------------------------- GOLD PLUS 705032704"), 1)
        << "the log line carries the low 32 bits of 5000000000";
}

// The step is the gain divided by ten, rounded down, and the last tick writes the exact balance to
// make up the remainder. A gain of 1005 moves by 100 up to 1900 and then jumps to 2005; a gain of
// 7 has a step of 0, so the label rests until the tenth tick.
TEST_F(GoldManagerTest, CountUpReachesTheBalanceOnItsTenthTick) {
    const struct {
        int64_t gain;
        std::vector<std::string> shown;  // before the count-up, then tick by tick
    } cases[] = {
        {1005, {"1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700", "1800", "1900", "2005"}},
        {7, {"1000", "1007"}},
        {10, {"1000", "1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1009", "1010"}},
    };
    for (const auto& c : cases) {
        gold->setGoldParse(1000);
        openMachine();
        machineBalance->setString("1000");
        gold->Gold_plus(c.gain);
        gold->Gold_plus_label();
        // Ticks come every 0.05 s, three frames at 60 a second, so 29 frames hold nine of them and
        // the final text must not have appeared yet.
        const std::vector<std::string> nineTicks(c.shown.begin(), c.shown.end() - 1);
        EXPECT_EQ(labelChanges(machineBalance.get(), 29), nineTicks)
            << "the first 29 frames after a gain of " << c.gain;
        frames(1);
        EXPECT_EQ(machineBalance->getString(), c.shown.back()) << "the tenth tick, 0.5 s in";
        EXPECT_EQ(labelChanges(machineBalance.get(), 10), std::vector<std::string>{c.shown.back()}) << "and no more";
        closeMachine();
        EXPECT_EQ(lobbyBalance->getString(), c.shown.back()) << "the lobby that comes back shows the balance";
    }
}

// The balance is 2005 and the label has reached 1300 when the stake is taken. Stakes of 50, 800
// and 705 leave 1955, 1205 and 1300, which lie above, below and exactly on the shown value. In the
// first case 655 / 10 gives steps of 65, and the tenth tick closes the gap from 1885 to 1955.
TEST_F(GoldManagerTest, StakeDuringACountUpSnapsOrCountsOnFromTheShownBalance) {
    // Line bets 10, 160 and 141 at 5 lines: stakes of 50, 800 and 705.
    const struct {
        int betIndex;
        const char* rule;
        std::vector<std::string> shown;
    } cases[] = {
        {1, "a stake that keeps the balance above the shown one counts on in steps of (1955 - 1300) / 10",
         {"1300", "1365", "1430", "1495", "1560", "1625", "1690", "1755", "1820", "1885", "1955"}},
        {2, "a stake below the shown balance snaps to it", {"1205"}},
        {3, "a stake down to the shown balance ends the count-up there", {"1300"}},
    };
    for (const auto& c : cases) {
        gold->setGoldParse(1000);
        openMachine(5);
        config->machine.machineBetCount = 3;
        config->machine.machineBets = {10, 160, 141};
        gold->initGoldManagerSlot();
        // With the second argument false the number is a position counted from 1, so 1 picks the
        // line bet of 10; with it true the number is a step from the current position.
        gold->set_gold_stavla(c.betIndex, false, false);
        gold->Gold_plus(1005);
        gold->Gold_plus_label();
        frames(9);  // three ticks: 1100, 1200, 1300
        ASSERT_EQ(machineBalance->getString(), "1300");
        ASSERT_TRUE(gold->isYesGoldSpin());
        gold->Gold_minus();
        // Forty frames outlast a full count-up of thirty, so a tick left over from the first
        // count-up would add an unexpected text.
        EXPECT_EQ(labelChanges(machineBalance.get(), 40), c.shown) << c.rule;
        closeMachine();
    }
}

TEST_F(GoldManagerTest, MachineSelectsTheHighestBetTheLevelOpens) {
    const struct {
        int level;
        int count;
        const char* lineBet;
        const char* totalBet;
    } cases[] = {
        {0, 1, "1", "25"},  // below the ladder's first entry: the first bet, never an entry before it
        {1, 2, "2", "50"},
        {5, 6, "25", "625"},
        {13, 13, "250", "6250"},
        {40, 24, "2000", "50000"},
    };
    for (const auto& c : cases) {
        level->setParseLevel(0, c.level);
        openMachine(25);
        // The count is also the position of the selected bet: level 5 opens six bets, the sixth is
        // 25, and 25 lines make 625.
        EXPECT_EQ(gold->getStavkaNumberCount(), c.count) << "level " << c.level;
        EXPECT_EQ(lineBet->getString(), c.lineBet) << "level " << c.level;
        EXPECT_EQ(totalBet->getString(), c.totalBet) << "level " << c.level;
        closeMachine();
    }
}

TEST_F(GoldManagerTest, BetButtonsWrapRoundAtBothEnds) {
    level->setParseLevel(0, 40);
    openMachine();
    gold->set_gold_stavla(1, true, false);
    EXPECT_EQ(gold->get_bet(), 1) << "up from the 24th";
    gold->set_gold_stavla(-1, true, false);
    EXPECT_EQ(gold->get_bet(), 2000) << "down from the first";
    EXPECT_EQ(gold->getNextStavkaLevelUp(), 2000);
}

TEST_F(GoldManagerTest, EmptyLadderSelectsNoBetAndSaysSo) {
    // The ladder has to be emptied before the screen opens, because the bet is selected during
    // opening.
    config->global.ladderBets.clear();
    config->global.ladderLevels.clear();
    openMachine();
    EXPECT_EQ(gold->getStavkaNumberCount(), 0);
    EXPECT_EQ(gold->get_bet(), 0);
    EXPECT_EQ(lineBet->getString(), "0");
    EXPECT_EQ(countLog("No line bet to select: the machine has no bets and the ladder is empty"), 1);
    // A step through an empty list must leave the bet at 0 and not index into it.
    gold->set_gold_stavla(1, true, false);
    EXPECT_EQ(gold->get_bet(), 0);
}

TEST_F(GoldManagerTest, TotalBetAndItsCoverUse64Bits) {
    openMachine(25);
    config->machine.machineBetCount = 1;
    // 200000000 fits 32 bits, but times 25 lines it is 5000000000, which does not.
    config->machine.machineBets = {200000000};
    gold->initGoldManagerSlot();
    EXPECT_EQ(gold->get_stavka(), 5000000000);
    EXPECT_EQ(totalBet->getString(), "5000000000");
    gold->setGoldParse(4999999999);
    EXPECT_FALSE(gold->isYesGoldSpin());
    gold->setGoldParse(5000000000);
    EXPECT_TRUE(gold->isYesGoldSpin()) << "a balance equal to the total bet covers it";
    gold->Gold_minus();
    EXPECT_EQ(gold->get_gold(), 0);
    EXPECT_EQ(machineBalance->getString(), "0");
}

// Taking the stake does not check the balance, so a caller has to ask isYesGoldSpin first. Five
// stakes of 25 bring 100 down to -25, and the label shows the negative number too.
TEST_F(GoldManagerTest, AStakeBeyondTheBalanceIsTakenAsItIs) {
    gold->setGoldParse(100);
    openMachine(25);
    gold->set_gold_stavla(1, false, false);  // line bet 1 on 25 lines
    ASSERT_EQ(gold->get_stavka(), 25);
    for (int64_t balance : {75, 50, 25, 0, -25}) {
        gold->Gold_minus();
        EXPECT_EQ(gold->get_gold(), balance);
        EXPECT_EQ(machineBalance->getString(), std::to_string(balance));
    }
    EXPECT_FALSE(gold->isYesGoldSpin());
}

TEST_F(GoldManagerTest, MaxTotalBetIsTheHighestSelectableBetTimesTheConfiguredLines) {
    const struct {
        const char* what;
        int level;
        std::vector<int> machineBets;  // empty: the global ladder
        int64_t maxTotalBet;
    } cases[] = {
        {"ladder at level 5: 25 is the highest open bet", 5, {}, 25 * 25},
        {"ladder at level 40: every bet is open", 40, {}, 2000 * 25},
        {"the machine's own bets: the last one, not the largest", 1, {10, 160, 141}, 141 * 25},
    };
    for (const auto& c : cases) {
        level->setParseLevel(0, c.level);
        openMachine(5);
        if (!c.machineBets.empty()) {
            config->machine.machineBetCount = static_cast<int>(c.machineBets.size());
            config->machine.machineBets = c.machineBets;
            gold->initGoldManagerSlot();
        }
        EXPECT_EQ(gold->getMaxTotalBet(), c.maxTotalBet) << c.what;
        // Dividing by the 25 configured lines gives the line bet back exactly, so 625 / 25 * 5 =
        // 125 is the stake on five lines. Asking for the maximum must not change the active line
        // count.
        EXPECT_EQ(gold->get_stavka(), gold->getMaxTotalBet() / 25 * 5) << c.what << ": the active lines stay 5";
        closeMachine();
    }
    config->global.ladderBets.clear();
    config->global.ladderLevels.clear();
    openMachine();
    EXPECT_EQ(gold->getMaxTotalBet(), 0) << "no bet to select";
}

TEST_F(GoldManagerTest, FreeSpinsUseTheStatusBetAndKeepTheIndex) {
    openMachine();
    status->createStatus(7500);
    // The third argument takes the bet from the status, here 25, without moving the stored
    // position. The later step of 0 selects that position again and brings back the bet of 2.
    gold->set_gold_stavla(0, false, true);
    EXPECT_EQ(gold->get_bet(), 25);
    gold->set_gold_stavla(0, true, false);
    EXPECT_EQ(gold->get_bet(), 2) << "the index chosen before the free spins";
}

}  // namespace
}  // namespace economy::test
