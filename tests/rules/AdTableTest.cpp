/*
 * Checks how AdTable picks promos from two parallel lists, ids and trigger types, through the
 * cycle of raise, serve and arm.
 */
#include <gtest/gtest.h>

#include <optional>

#include "rules/AdTable.h"

namespace {

TEST(AdTable, OnePromoPerCheckAndOnlyTheNewestTriggersType) {
    AdTable table;
    // Ids and types pair up by position: type 3 owns 10 and 12, type 2 owns 11.
    table.set({10, 11, 12}, {3, 2, 3});
    table.raise(3);
    EXPECT_TRUE(table.isArmed());
    EXPECT_EQ(table.serve(), std::optional<int>(10));
    // The check is used up until the promo closes and arms it again.
    EXPECT_FALSE(table.isArmed());
    table.arm();
    EXPECT_EQ(table.serve(), std::optional<int>(12));
    table.arm();
    EXPECT_EQ(table.serve(), std::nullopt);

    table.raise(3);
    // The second raise replaces the first, so 10 and 12 are not served again.
    table.raise(2);
    EXPECT_EQ(table.serve(), std::optional<int>(11));
    table.arm();
    EXPECT_EQ(table.serve(), std::nullopt);
}

TEST(AdTable, ShortOrEmptyListsServeNothingPastThem) {
    AdTable table;
    // Promos 2 and 3 have no type beside them and are never served.
    table.set({1, 2, 3}, {3});
    table.raise(3);
    EXPECT_EQ(table.serve(), std::optional<int>(1));
    table.arm();
    EXPECT_EQ(table.serve(), std::nullopt);

    AdTable empty;
    empty.raise(2);
    EXPECT_TRUE(empty.isArmed());
    EXPECT_EQ(empty.serve(), std::nullopt);
    EXPECT_FALSE(empty.isArmed());
}

}  // namespace
