/*
 * Pins the whole seconds left until a bonus is due, the exact ids that name a paid wheel, and the
 * prize of each wheel segment, all against literal tables.
 */
#include <gtest/gtest.h>

#include "rules/BonusTimer.h"
#include "rules/SaveType.h"
#include "rules/WheelPurchase.h"

namespace {

TEST(BonusTimer, RemainingSecondsStayWithinTheInterval) {
    struct Case {
        double last;
        double now;
        int remaining;
    };
    // The interval is 7200 seconds and a part second rounds up: at 8199.5 there is 0.5 left,
    // reported as 1, so 0 means the full time has passed. A negative last time gives unknown.
    const Case cases[] = {
        {-1, 5000, kBonusTimeUnknown}, {-3, 5000, kBonusTimeUnknown},
        {1000, 1000, 7200},            {1000, 8199, 1},
        {1000, 8200, 0},               {1000, 99999, 0},
        {1000, 8199.5, 1},  // half a second short is not ready yet
        {9000, 1000, 7200},            // the answer's clock is behind: no time has passed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bonusTimeRemaining(c.last, c.now), c.remaining) << c.last << " " << c.now;
    }
}

TEST(WheelPurchase, TheThreePaidSpinsAndThePrizeTable) {
    struct Case {
        const char* id;
        int type;
        int multiplier;
    };
    for (const Case& c : {Case{"silverwheel", SaveType::SilverWheel, 10}, Case{"goldwheel", SaveType::GoldWheel, 50},
                          Case{"platinumwheel", SaveType::PlatinumWheel, 250}}) {
        const std::optional<WheelPurchase> purchase = wheelPurchaseOf(c.id);
        // An empty result must end the test here, because the next lines dereference the optional.
        ASSERT_TRUE(purchase) << c.id;
        EXPECT_EQ(purchase->saveType, c.type);
        EXPECT_EQ(purchase->multiplier, c.multiplier);
    }
    for (const char* coins : {"36000", "Goldwheel", ""}) EXPECT_FALSE(wheelPurchaseOf(coins)) << coins;

    // The prizes repeat after eight segments. The loop indexes this array of 16, so
    // kWheelPrizeSegments must not exceed 16.
    const int64_t prizes[] = {150, 1500, 300, 450, 900, 600, 50, 750, 150, 1500, 300, 450, 900, 600, 50, 750};
    for (int segment = 0; segment < kWheelPrizeSegments; ++segment) EXPECT_EQ(wheelPrize(segment), prizes[segment]);
    EXPECT_EQ(wheelPrize(-1), 0);
    EXPECT_EQ(wheelPrize(kWheelPrizeSegments), 0);
}

}  // namespace
