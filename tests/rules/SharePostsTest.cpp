/*
 * Checks the share posts, whose Russian text carries the level or the free spin count, beside
 * short English titles.
 */
#include <gtest/gtest.h>

#include "rules/SharePosts.h"

namespace {

TEST(SharePosts, TextsAndTitles) {
    EXPECT_EQ(levelUpPost(12), (SharePost{"Я только что достиг уровня 12!", "Level Up"}));
    EXPECT_EQ(freeSpinsPost(25), (SharePost{"Я выиграл 25 бесплатных вращений!", "Free spins"}));
    EXPECT_EQ(bonusGamePost(), (SharePost{"Я выиграл в бонус игре!", "Bonus"}));
}

}  // namespace
