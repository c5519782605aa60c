/*
 * Follows a coin or experience change from the managers into the settings file and back. Credits
 * and gains change the managers at once, and setDataParse then composes the record from their
 * totals as balance, level, experience and boost counters, flushes it and runs the continuation
 * set for its save type. The tests read the file after a save, or relaunch the game to see what a
 * new run makes of the record. The order credit, save, relaunch matters, because a credit that no
 * save follows is lost.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "support/EconomyTest.h"
#include "shell/BoostCharms.h"
#include "shell/GoldManager.h"
#include "shell/LevelManager.h"
#include "shell/ParseManager.h"
#include "shell/SM.h"
#include "shell/StatusManager.h"
#include "shell/UserSettings.h"

namespace economy::test {
namespace {

using SaveCallTest = EconomyTest;

TEST_F(SaveCallTest, EverySaveFlushesOnceAndRunsItsContinuationOnceAfterTheFlush) {
    // The bare numbers stand beside the named types to show that a type needs no name here to be
    // saved and continued.
    const int types[] = {SaveType::TimeBonus, SaveType::DoubleUp,  SaveType::BonusGame,    SaveType::ShopPackage,
                         SaveType::Spin,      SaveType::SilverWheel, SaveType::PlatinumWheel, 4, 7, 42};
    for (int type : types) {
        int runs = 0;
        int otherRuns = 0;
        std::string recordSeen;
        parse->setSaveContinuation(type, [&](const SaveEvent& event) {
            ++runs;
            // Reading the file inside the continuation proves the order: a continuation that ran
            // before the flush would still see the old balance.
            recordSeen = fileRecord();
            EXPECT_EQ(event.type, type);
            EXPECT_EQ(event.coinChange, 300);
        });
        // A second continuation under another type shows that a save picks its continuation by
        // type and does not run whatever is set.
        parse->setSaveContinuation(type + 100, [&](const SaveEvent&) { ++otherRuns; });
        gold->Gold_plus(300);
        const int flushesBefore = flushCount();
        parse->setDataParse(25, 300, 25, type);
        EXPECT_EQ(flushCount() - flushesBefore, 1) << "type " << type;
        EXPECT_EQ(runs, 1) << "type " << type;
        EXPECT_EQ(otherRuns, 0) << "type " << type;
        EXPECT_EQ(recordSeen, std::to_string(gold->get_gold()) + ",1,0,0.0.0.0.0.0.0.0")
            << "the file holds the new record when the continuation runs, type " << type;
        // Both continuations hold references to this pass's local variables, so they are taken out
        // before those go out of scope.
        parse->setSaveContinuation(type, nullptr);
        parse->setSaveContinuation(type + 100, nullptr);
    }
}

TEST_F(SaveCallTest, RecordIsComposedFromTheCurrentTotals) {
    gold->setGoldParse(12);
    level->setParseLevel(54, 7);
    BoostCharms::shared()->setData("1.2.3.4.5.7.6.8");
    // The amounts passed here match no total on purpose. The record must still hold 12, 7 and 54,
    // which shows that the arguments do not reach it.
    parse->setDataParse(1, 999999, 999999, SaveType::Spin);
    EXPECT_EQ(fileRecord(), "12,7,54,1.2.3.4.5.7.6.8");
    EXPECT_EQ(countLog("set parse 12,7,54,1.2.3.4.5.7.6.8"), 1);
    EXPECT_EQ(countLog("!!!!!!!!!!!!!!!!!!!!!!!!!ZAPIS' 12,7,54,1.2.3.4.5.7.6.8 "), 1);

    // The sum 5000000012 does not fit in 32 bits, so a narrowing anywhere between the credit and
    // the file would show.
    gold->Gold_plus(5000000000);
    parse->setDataParse(0, 5000000000, 0, SaveType::BonusGame);
    EXPECT_EQ(fileRecord(), "5000000012,7,54,1.2.3.4.5.7.6.8");
}

TEST_F(SaveCallTest, SocialRewardSaveClearsItsFlagInTheFileAndCountsTheLabelsUp) {
    ASSERT_TRUE(parse->socialRewardDue) << "due from the first run";
    gold->Gold_plus(500);
    parse->setDataParse(0, 500, 0, SaveType::SocialReward);
    EXPECT_FALSE(parse->socialRewardDue);
    EXPECT_EQ(fileEntries()["USER_FB_connect"], "0");
    EXPECT_EQ(fileRecord(), "1500,1,0,0.0.0.0.0.0.0.0");
    // The balance label counts up over several frames, so it is read only after they have run.
    frames(30);
    EXPECT_EQ(lobbyBalance->getString(), "1500");
}

TEST_F(SaveCallTest, OtherSavesLeaveTheSocialRewardDue) {
    parse->setDataParse(0, 0, 0, SaveType::TimeBonus);
    EXPECT_EQ(fileEntries()["USER_FB_connect"], "1");
    // Gives a label that was counting time to finish, so that 1000 at the end means nobody started
    // a new count.
    frames(30);
    gold->Gold_plus(500);
    parse->setDataParse(0, 500, 0, SaveType::TimeBonus);
    frames(30);
    EXPECT_EQ(lobbyBalance->getString(), "1000") << "no continuation refreshes the labels";
}

TEST_F(SaveCallTest, LevelBonusIsPaidByTheCreditBeforeTheSaveOnly) {
    level->setParseLevel(2300, 1);
    openMachine();
    // 2300 + 100 reaches the 2400 of level 1 exactly, which leaves level 2 with 0 experience and a
    // bonus waiting.
    level->plusExp(100, 100);
    ASSERT_TRUE(level->levelUpPending);
    gold->Gold_plus(1000);
    // The first credit adds the waiting bonus of 800 * 2 to its own 1000, so 1000 becomes 3600.
    EXPECT_EQ(gold->get_gold(), 1000 + 1000 + 800 * 2);
    parse->setDataParse(0, 1000, 100, SaveType::Spin);
    EXPECT_FALSE(level->levelUpPending);
    EXPECT_TRUE(level->levelUpToShow) << "the level-up window is the reel controller's to queue";
    // The save has cleared the pending flag, so this credit adds 1000 and no bonus. The file stays
    // at 3600 because no save follows.
    gold->Gold_plus(1000);
    EXPECT_EQ(gold->get_gold(), 1000 + 1000 + 800 * 2 + 1000);
    EXPECT_EQ(fileRecord(), "3600,2,0,0.0.0.0.0.0.0.0");
}

TEST_F(SaveCallTest, SaveWithoutTheServicesKeepsTheStoredRecordAndGoesOn) {
    int runs = 0;
    parse->setSaveContinuation(SaveType::Spin, [&](const SaveEvent&) { ++runs; });
    gold->Gold_plus(700);
    // Takes the coin balance away from SM, so the save has no total to compose a record from. The
    // 700 just credited must not appear in the file.
    SM::shared()->crGold(nullptr);
    const int flushesBefore = flushCount();
    parse->setDataParse(0, 700, 0, SaveType::Spin);
    EXPECT_EQ(flushCount(), flushesBefore);
    EXPECT_EQ(fileRecord(), "1000,1,0,0.0.0.0.0.0.0.0");
    EXPECT_EQ(runs, 1) << "the caller's flow goes on";
    EXPECT_EQ(countLog("Save of type 6 skipped: no coin balance or level to save; the stored record stays"), 1);
}

TEST_F(SaveCallTest, RelaunchRestoresWhatTheLastSaveHeld) {
    // Starts 400 short of the next level. Five gains of three times the stake must cover that,
    // which takes a stake of at least 27.
    level->setParseLevel(2000, 1);
    openMachine(25);
    BoostCharms::shared()->setData("3.1.4.1.5.9.2.6");
    // Spins: stake, win, experience, save.
    const int64_t wins[] = {0, 120, 0, 5000000000, 40};
    for (int64_t win : wins) {
        ASSERT_TRUE(gold->isYesGoldSpin());
        gold->Gold_minus();
        level->plusExp(gold->get_stavka(), gold->get_stavka() * 3);
        gold->Gold_plus(win);
        parse->setDataParse(static_cast<int>(gold->get_stavka()), win, gold->get_stavka() * 3, SaveType::Spin);
    }
    status->plus_status(7600);
    // The points are handed over before the last save, so that the relaunch finds them stored with
    // the rest.
    parse->setStatus(status->get_status());
    gold->Gold_plus(250);
    parse->setDataParse(0, 250, 0, SaveType::TimeBonus);
    // The expected values are taken from the managers after the last save, because a level-up on
    // the way adds a bonus to the wins.
    const int64_t balance = gold->get_gold();
    const int levelReached = level->getLevel();
    const int64_t exp = level->getLevelExp();
    ASSERT_GT(levelReached, 1) << "the spins cross a level";
    ASSERT_GT(balance, int64_t{1} << 32);
    gold->Gold_plus(999);  // credited, never saved: lost with the run

    relaunchGame();
    EXPECT_EQ(gold->get_gold(), balance);
    EXPECT_EQ(lobbyBalance->getString(), std::to_string(balance));
    EXPECT_EQ(level->getLevel(), levelReached);
    EXPECT_EQ(level->getLevelExp(), exp);
    EXPECT_EQ(BoostCharms::shared()->getDataParse(), ",3.1.4.1.5.9.2.6");
    EXPECT_EQ(status->get_status(), 7600);
    EXPECT_EQ(status->getCoinPackages(), 50) << "status 2 from the stored points";
    // No save in this run was a social reward, so the reward is still due in the next one.
    EXPECT_TRUE(parse->socialRewardDue);
}

// A stored record and what a launch must make of it. The counters carry the leading comma that
// getDataParse puts before them, and repaired tells whether the launch has to log a correction.
struct ReadCase {
    const char* name;
    const char* record;
    int64_t balance;
    int level;
    int64_t exp;
    const char* counters;
    bool repaired;
};

TEST_F(SaveCallTest, RecordsStartWithWhatTheCRulesReadAndOnlyRepairsAreLogged) {
    // A number ends at the first character that is not a digit, so 4200x gives 4200, and a leading
    // space is skipped. 2^64 stops at INT64_MAX. These readings are silent; a level below 1 and a
    // wrong number of fields or counters are corrected with a log line.
    const ReadCase cases[] = {
        {"a stray character", "4200x, 6,70,1.2.3.4.5.6.7.8", 4200, 6, 70, ",1.2.3.4.5.6.7.8", false},
        {"balance beyond 64 bits", "18446744073709551616,6,70,0.0.0.0.0.0.0.0", INT64_MAX, 6, 70,
         ",0.0.0.0.0.0.0.0", false},
        {"negative balance", "-4200,6,70,0.0.0.0.0.0.0.0", -4200, 6, 70, ",0.0.0.0.0.0.0.0", false},
        {"level 0", "4200,0,70,0.0.0.0.0.0.0.0", 4200, 1, 70, ",0.0.0.0.0.0.0.0", true},
        {"empty", "", 0, 1, 0, ",0.0.0.0.0.0.0.0", true},
        {"too few fields", "4200,6", 4200, 6, 0, ",0.0.0.0.0.0.0.0", true},
        {"too many fields", "4200,6,70,1.2.3.4.5.6.7.8,9,9", 4200, 6, 70, ",1.2.3.4.5.6.7.8", true},
        {"too few counters", "4200,6,70,1.2.3", 4200, 6, 70, ",1.2.3.0.0.0.0.0", true},
    };
    for (const ReadCase& c : cases) {
        UserSettings::shared()->setStringForKey("USER_DATA", c.record);
        // The record must be in the file before the relaunch, since the new run reads it from
        // there.
        UserSettings::shared()->flush();
        relaunchGame();
        EXPECT_EQ(gold->get_gold(), c.balance) << c.name;
        EXPECT_EQ(level->getLevel(), c.level) << c.name;
        EXPECT_EQ(level->getLevelExp(), c.exp) << c.name;
        EXPECT_EQ(BoostCharms::shared()->getDataParse(), c.counters) << c.name;
        bool repairLogged = false;
        for (const std::string& line : logLines) {
            // A correction can come from the record or from its counters, and either prefix
            // counts.
            repairLogged |= line.starts_with("Save record") || line.starts_with("Boost counters");
        }
        EXPECT_EQ(repairLogged, c.repaired) << c.name;

        // A save with no amounts writes the totals back as they were read, so the second launch
        // must find the same balance, INT64_MAX and -4200 included.
        parse->setDataParse(0, 0, 0, SaveType::TimeBonus);
        relaunchGame();
        EXPECT_EQ(gold->get_gold(), c.balance) << c.name << ": the record is saved as read";
        // Read when SM is first used and again by the root layer; never taken for a missing file.
        EXPECT_EQ(countLog("Settings file found"), 2) << c.name;
    }
}

}  // namespace
}  // namespace economy::test
