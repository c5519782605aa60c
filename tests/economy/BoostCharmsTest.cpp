/*
 * Feeds dot-separated counter lists to the shared boost object, starts spins and compares the
 * reported boost and the rewritten list. Loading counters clears the active flags, so switches are
 * set after it. Written lists gain a leading comma that the lists read in lack.
 */
#include "support/EconomyTest.h"
#include "shell/BoostCharms.h"

namespace economy::test {
namespace {

using BoostCharmsTest = EconomyTest;

TEST_F(BoostCharmsTest, CountersTravelUnchangedWhenNoBoostIsOn) {
    BoostCharms* boosts = BoostCharms::shared();
    boosts->setData("1.2.3.4.5.6.7.8");
    boosts->startGame();
    EXPECT_EQ(boosts->getBoostGame(), 0);
    EXPECT_EQ(boosts->getDataParse(), ",1.2.3.4.5.6.7.8");
}

TEST_F(BoostCharmsTest, ActiveBoostsUseAChargeAndGoOffWhenEmpty) {
    BoostCharms* boosts = BoostCharms::shared();
    // Boost indices start at 0 but the spin reports index plus one, 0 meaning none. The first spin
    // charges boosts 0 and 2 together (2 to 1, 1 to 0) and reports 3; the second takes boost 0's
    // last charge and reports 1.
    boosts->setData("2.0.1.0.0.0.0.0");
    boosts->setBoostActive(0, true);
    boosts->setBoostActive(1, true);  // no charge: never applies
    boosts->setBoostActive(2, true);
    const struct {
        int boost;
        const char* counters;
    } spins[] = {
        {3, ",1.0.0.0.0.0.0.0"},  // the last active boost is the spin's
        {1, ",0.0.0.0.0.0.0.0"},  // boost 2 went off with its last charge
        {0, ",0.0.0.0.0.0.0.0"},
    };
    for (const auto& spin : spins) {
        boosts->startGame();
        EXPECT_EQ(boosts->getBoostGame(), spin.boost);
        EXPECT_EQ(boosts->getDataParse(), spin.counters);
    }
    boosts->setData("5.5.5.5.0.0.0.0");
    boosts->startGame();
    EXPECT_EQ(boosts->getBoostGame(), 0) << "reading counters switches every boost off";
}

TEST_F(BoostCharmsTest, AShortCounterListIsReadWithZerosAndLogged) {
    BoostCharms* boosts = BoostCharms::shared();
    boosts->setData("4.4");
    EXPECT_EQ(boosts->getDataParse(), ",4.4.0.0.0.0.0.0");
    EXPECT_EQ(countLog("Boost counters \"4.4\": 2 values of 8, the missing ones read as 0"), 1);
}

}  // namespace
}  // namespace economy::test
