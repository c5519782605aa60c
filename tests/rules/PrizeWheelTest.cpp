/*
 * Covers the prize wheel from the draw to the payout: a random number picks a segment, kind and
 * status pick the ring angle and multiplier, and the turn brings the wheel to rest on that
 * segment. Further tests cover the products and save types of paid spins, the steps of the store
 * buttons, and the counter that re-arms the scripted start after enough free spins. Random numbers
 * come from ScriptedDraws, which also counts how many were taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include "rules/PrizeWheel.h"
#include "rules/SaveType.h"
#include "rules/ScriptedDraws.h"

namespace {

using rules_test::ScriptedDraws;
using enum WheelSpinKind;

TEST(PrizeWheel, SegmentsComeFromTheFirstTwelveOnly) {
    const struct {
        uint32_t draw;
        // The remainder is taken unsigned: the largest draw, 4294967295, is 12 x 357913941 + 3 and
        // lands on segment 3. A signed reading would give a negative segment.
        int segment;
    } cases[] = {{0, 0}, {11, 11}, {12, 0}, {15, 3}, {std::numeric_limits<uint32_t>::max(), 3}};
    for (const auto& c : cases) EXPECT_EQ(drawnWheelSegment(c.draw), c.segment) << c.draw;

    // Over every draw 0..11999 each prize of the first eight segments comes up twice as often as the others.
    std::map<int64_t, int> prizes;
    // Silver at status 0 multiplies by 10, so dividing the win by 10 gives back the bare segment
    // prize. Each of the twelve segments is hit 1000 times, and a count of 2000 means two segments
    // share that prize.
    for (uint32_t r = 0; r < 12000; ++r) ++prizes[wheelWin(Silver, 0, drawnWheelSegment(r)) / 10];
    EXPECT_EQ(prizes[150], 2000);
    EXPECT_EQ(prizes[1500], 2000);
    EXPECT_EQ(prizes[900], 1000);
    EXPECT_EQ(prizes[50], 1000);
}

TEST(PrizeWheel, RingAngleAndPayByKindAndStatus) {
    const struct {
        WheelSpinKind kind;
        int status;
        float ring;
        // The angle goes with the multiplier, not with the kind: 10 is at 90 degrees both for Free
        // at status 1 and for Silver at status 3.
        int multiplier;
    } cases[] = {
        {Free, 0, 180.0f, 2},     {Free, 1, 90.0f, 10},      {Free, 2, 270.0f, 50},  {Free, 3, 0.0f, 250},
        // No ring position stands for the multipliers of statuses 4 and 5; status 5 reads status 4's row.
        {Free, 4, 180.0f, 1500},  {Free, 5, 180.0f, 1500},   {Free, 9, 180.0f, 1500},
        {Silver, 3, 90.0f, 10},   {Gold, 0, 270.0f, 50},     {Platinum, 5, 0.0f, 250},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wheelRingAngle(c.kind, c.status), c.ring) << static_cast<int>(c.kind) << " at " << c.status;
        EXPECT_EQ(wheelMultiplier(c.kind, c.status), c.multiplier) << static_cast<int>(c.kind) << " at " << c.status;
    }
    // Segment 1 carries the prize 1500, which is multiplied by the factor for kind and status.
    EXPECT_EQ(wheelWin(Gold, 0, 1), 1500 * 50);
    EXPECT_EQ(wheelWin(Free, 4, 1), 1500 * 1500);
    // A segment off the wheel pays nothing.
    EXPECT_EQ(wheelWin(Platinum, 0, -1), 0);
    EXPECT_EQ(wheelWin(Platinum, 0, 16), 0);
}

TEST(PrizeWheel, PaidSpinsByProductAndSaveType) {
    const struct {
        WheelSpinKind kind;
        const char* product;
        int saveType;
    } cases[] = {{Silver, "silverwheel", SaveType::SilverWheel},
                 {Gold, "goldwheel", SaveType::GoldWheel},
                 {Platinum, "platinumwheel", SaveType::PlatinumWheel}};
    for (const auto& c : cases) {
        // EXPECT_STREQ compares the characters; EXPECT_EQ on two const char* would compare
        // addresses.
        EXPECT_STREQ(wheelProductId(c.kind), c.product);
        EXPECT_EQ(paidSpinOfSaveType(c.saveType), c.kind) << c.saveType;
    }
    // The free spin isn't sold, so it has no product, and a save type that belongs to no wheel
    // yields an empty result.
    EXPECT_EQ(wheelProductId(Free), nullptr);
    for (int type : {0, SaveType::TimeBonus, SaveType::ShopPackage, 12}) EXPECT_FALSE(paidSpinOfSaveType(type)) << type;
}

TEST(PrizeWheel, TheTurnRestsExactlyOnTheSegment) {
    const struct {
        float rotation;
        int segment;
        // Six full turns plus the segment's angle, less the rotation already within the current
        // circle. From 725 to segment 0 that is 2160 + 0 - 5 = 2155; from 67.5 to segment 11 it is
        // 2160 + 247.5 - 67.5 = 2340.
        float turn;
    } cases[] = {
        {0.0f, 3, 2227.5f}, {67.5f, 0, 2092.5f}, {67.5f, 11, 2340.0f}, {725.0f, 0, 2155.0f}, {2227.5f, 3, 2160.0f},
    };
    for (const auto& c : cases) {
        const float turn = wheelTurnDegrees(c.rotation, c.segment);
        EXPECT_FLOAT_EQ(turn, c.turn) << c.rotation << " to " << c.segment;
        // The part subtracted stays below 360, so at least five full turns remain.
        EXPECT_GE(turn, 1800.0f);
        EXPECT_FLOAT_EQ(std::fmod(c.rotation + turn, 360.0f), 22.5f * static_cast<float>(c.segment));
    }
}

TEST(PrizeWheel, StoreButtonsAndTheFreeSpinAct) {
    const struct {
        bool network, loaded, busy;
        // A missing connection outranks the rest, then an unloaded list; being busy matters once
        // both are settled.
        StoreButtonStep step;
    } cases[] = {
        {false, true, false, StoreButtonStep::NoConnection}, {false, false, true, StoreButtonStep::NoConnection},
        {true, false, false, StoreButtonStep::LoadList},     {true, false, true, StoreButtonStep::LoadList},
        {true, true, true, StoreButtonStep::Nothing},        {true, true, false, StoreButtonStep::Buy},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(storeButtonStep(c.network, c.loaded, c.busy), c.step) << c.network << c.loaded << c.busy;
    }
    EXPECT_TRUE(freeSpinStarts(true, false, true));
    EXPECT_FALSE(freeSpinStarts(false, false, true));
    EXPECT_FALSE(freeSpinStarts(true, true, true));
    EXPECT_FALSE(freeSpinStarts(true, false, false)) << "the free spin was played or never offered";
}

TEST(PrizeWheel, FreeSpinsCountUntilTheScriptedStartIsRearmed) {
    const struct {
        // Count so far, then the limit. The re-arm comes when the stored count is already above
        // the limit: 10 of 10 still counts to 11, and the next spin resets to 0. A limit of 0 is
        // replaced by 10 and reported as stored.
        WheelSpinCount keys;
        int limit;
        bool limitStored;
        int count;
        bool rearmed;
    } cases[] = {
        {{0, 10}, 10, false, 1, false}, {{10, 10}, 10, false, 11, false}, {{11, 10}, 10, false, 0, true},
        {{0, 0}, 10, true, 1, false},   {{11, 0}, 10, true, 0, true},     {{3, 2}, 2, false, 0, true},
    };
    for (const auto& c : cases) {
        ScriptedDraws draws;
        const ScriptedStartRearm result = countFreeWheelSpin(c.keys, draws.draw());
        EXPECT_EQ(result.limit, c.limit) << c.keys.count << "/" << c.keys.limit;
        EXPECT_EQ(result.limitStored, c.limitStored) << c.keys.count << "/" << c.keys.limit;
        EXPECT_EQ(result.count, c.count) << c.keys.count << "/" << c.keys.limit;
        EXPECT_EQ(result.rearmed, c.rearmed) << c.keys.count << "/" << c.keys.limit;
        // Four draws choose the spin numbers and twelve swaps take two draws each.
        EXPECT_EQ(draws.taken, c.rearmed ? 4 + 24 : 0) << "only a re-arm draws";
    }
}

TEST(PrizeWheel, TheRearmDrawsOneSpinFromEachRangeAndShufflesThem) {
    ScriptedDraws draws;
    // The four draws: 4 + 5, 11 + 0, 17 + 4, 24 + 1; then swaps (0,1), (2,2) skipped, (3,0), and nine of (1,1).
    draws.script({5, 5, 9, 7, 0, 1, 2, 2, 3, 0});
    // Swapping slot 1 with itself changes nothing; these pairs fill the remaining 18 of the 28
    // draws, so the expected order depends on the script alone.
    for (int k = 0; k < 9; ++k) draws.script({1, 1});
    const ScriptedStartRearm result = countFreeWheelSpin({11, 10}, draws.draw());
    ASSERT_TRUE(result.rearmed);
    // {9, 11, 21, 25} -> swap 0,1 -> {11, 9, 21, 25} -> swap 3,0 -> {25, 9, 21, 11}.
    EXPECT_EQ(result.spinNumbers, (std::array<int, 4>{25, 9, 21, 11}));

    // Whatever the draws, one number from each range.
    for (int run = 0; run < 200; ++run) {
        ScriptedDraws seeded;
        // Each run starts one draw further along the stream than the run before, which gives
        // varied but repeatable input.
        for (int skip = 0; skip < run; ++skip) seeded.next();
        std::array<int, 4> spins = countFreeWheelSpin({11, 10}, seeded.draw()).spinNumbers;
        // Sorting undoes the shuffle. The ranges don't overlap, so after it each slot must hold
        // the number from its own range.
        std::sort(spins.begin(), spins.end());
        EXPECT_TRUE(spins[0] >= 4 && spins[0] <= 9 && spins[1] >= 11 && spins[1] <= 15 && spins[2] >= 17 &&
                    spins[2] <= 21 && spins[3] >= 24 && spins[3] <= 29)
            << spins[0] << " " << spins[1] << " " << spins[2] << " " << spins[3];
    }
}

}  // namespace
