/*
 * Checks how status points grow and which row of values a status reads. createStatus sets the
 * points, plus_status adds to them, and the getters answer for the status that the points reach.
 */
#include "support/EconomyTest.h"
#include "shell/StatusManager.h"

namespace economy::test {
namespace {

using StatusManagerTest = EconomyTest;

TEST_F(StatusManagerTest, PointsGrowOnlyUpToStatusFour) {
    const struct {
        const char* rule;
        int start;
        int64_t added;
        int points;
        int coinMultiplier;
    } cases[] = {
        {"status 3 takes a gain in full, even across the next threshold", 249000, 2000, 251000, 10},
        {"status 4 takes nothing more", 251000, 5000, 251000, 10},
        {"the social-login reward raises status 0 to 1", 500, 300, 800, 8},
        {"status 5 takes nothing more", 10000000, 5, 10000000, 10},
        {"a huge gain stops at the int range", 100000, 1000000000000, 2147483647, 10},
    };
    for (const auto& c : cases) {
        status->createStatus(c.start);
        status->plus_status(c.added);
        EXPECT_EQ(status->get_status(), c.points) << c.rule;
        EXPECT_EQ(status->getCoinPackages(), c.coinMultiplier) << c.rule;
    }
}

TEST_F(StatusManagerTest, StatusFiveReadsTheRowOfStatusFour) {
    status->createStatus(10000000);
    EXPECT_EQ(status->getCoinPackages(), 10);
    EXPECT_EQ(status->getSRPoints(), 5);
    EXPECT_EQ(status->getTimeBonus(), 1500);
    EXPECT_EQ(status->getFreeSpinsBet(), 200);
    EXPECT_EQ(status->get_Level_status(), 3);
    // Ten times 2400000, the multiplier that getCoinPackages gives.
    EXPECT_EQ(status->coinsForPackage(2400000), 24000000);
}

TEST_F(StatusManagerTest, ValuesExistBeforeAnyPointsAreRead) {
    StatusManager* fresh = StatusManager::create();
    EXPECT_EQ(fresh->getCoinPackages(), 1);
    EXPECT_EQ(fresh->getFreeSpinsBet(), 1);
    // The last threshold is in place before createStatus is called, and 10000000 points are where
    // status 5 begins.
    EXPECT_EQ(fresh->get_stade()[4], 10000000);
}

}  // namespace
}  // namespace economy::test
