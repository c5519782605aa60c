/*
 * Follows a collection of seven medals: each pays the bet of its own spin times the multiplier of
 * its slot, the wins add up in 64 bits, and medals beyond the seventh wait until a restart. The
 * count-up and layout helpers are checked apart from it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "rules/GoldMedals.h"

namespace {

TEST(GoldMedals, EachSlotPaysTheBetTimesItsMultiplier) {
    struct Case {
        int64_t bet;
        int slot;
        int64_t win;
    };
    // The multiplier is 0.5 * (slot + 1) and fractions are dropped: 3 * 1.5 = 4.5 pays 4.
    const Case cases[] = {{100, 0, 50}, {100, 1, 100}, {100, 6, 350}, {3, 0, 1}, {3, 2, 4}, {7, 6, 24}};
    for (const Case& c : cases) EXPECT_EQ(GoldMedals::medalWin(c.bet, c.slot), c.win) << c.bet << " @" << c.slot;
    EXPECT_DOUBLE_EQ(GoldMedals::multiplier(0), 0.5);
    EXPECT_DOUBLE_EQ(GoldMedals::multiplier(6), 3.5);
}

TEST(GoldMedals, TheSeventhMedalCompletesAndTheTotalKeepsSixtyFourBits) {
    GoldMedals medals;
    const int64_t bet = int64_t{1} << 40;
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(medals.addMedal(bet));
    EXPECT_TRUE(medals.addMedal(bet));
    EXPECT_EQ(medals.collected(), 7);
    // 0.5 + 1 + ... + 3.5 = 14 bets: beyond the int range.
    EXPECT_EQ(medals.total(), 14 * bet);
    EXPECT_GT(medals.total(), std::numeric_limits<int32_t>::max());
}

TEST(GoldMedals, MedalsBeyondTheSeventhWaitForTheNextCollection) {
    GoldMedals medals;
    medals.addMedal(10);
    EXPECT_FALSE(medals.buyMedals(3, 100));
    EXPECT_EQ(medals.win(1), 100);
    // Four medals are in, so three of the five complete the set and two wait.
    EXPECT_TRUE(medals.buyMedals(5, 100));
    EXPECT_EQ(medals.waiting(), 2);
    EXPECT_EQ(medals.total(), 5 + 100 + 150 + 200 + 250 + 300 + 350);

    // The waiting medals are only returned; the new collection starts empty, and adding them is up
    // to the caller.
    EXPECT_EQ(medals.restart(), 2);
    EXPECT_EQ(medals.collected(), 0);
    EXPECT_EQ(medals.total(), 0);
    EXPECT_EQ(medals.waiting(), 0);
}

TEST(GoldMedals, TheCountUpEndsOnTheTotalExactly) {
    EXPECT_EQ(medalCountUp(0, 1000, 1, 10), 100);
    // The total is divided before it is multiplied, 1005 / 10 * 9 = 900, so big totals don't
    // overflow; the last step gives the total itself to make up the remainder.
    EXPECT_EQ(medalCountUp(0, 1005, 9, 10), 900);
    EXPECT_EQ(medalCountUp(0, 1005, 10, 10), 1005);
    const int64_t big = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(medalCountUp(0, big, 5, 10), big / 10 * 5);
    EXPECT_EQ(medalCountUp(0, big, 10, 10), big);
}

TEST(GoldMedals, WideWindowsTakeTheSidePanel) {
    EXPECT_EQ(goldBonusLayout(1024.0f, 768.0f).kind, 1);
    EXPECT_EQ(goldBonusLayout(1136.0f, 640.0f).kind, 2);
    EXPECT_STREQ(goldBonusLayout(1136.0f, 640.0f).panelFrame, "GoldBonus_Panel2.png");
    EXPECT_FLOAT_EQ(goldBonusLayout(1024.0f, 768.0f).medalScale, 0.7f);
}

}  // namespace
