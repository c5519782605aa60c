/*
 * Checks the order in which pending win celebrations play and which of them count up the win. The
 * show is driven by a set of flags: the next celebration is read from them, played, and its flag
 * taken off until none is left.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "rules/BigWinShow.h"

namespace {

using K = CelebrationKind;

// The celebrations in the order the show plays them, each played one taken off the flags.
std::vector<K> playedInOrder(CelebrationFlags flags) {
    std::vector<K> played;
    // The loop ends because every pass removes the flag it has just played; flags is a copy, so
    // the caller's set is untouched.
    while (const std::optional<K> next = nextCelebration(flags)) {
        played.push_back(*next);
        flags = withoutCelebration(flags, *next);
    }
    return played;
}

TEST(BigWinShow, PendingCelebrationsPlayFiveOfAKindThenBigThenMegaThenBrilliant) {
    struct Case {
        const char* what;
        CelebrationFlags flags;
        std::vector<K> played;
    };
    // Flags not named in an entry stay false.
    const Case cases[] = {
        {"nothing pending", {}, {}},
        {"five of a kind with a mega win", {.fiveOfAKind = true, .megaWin = true}, {K::FiveOfAKind, K::MegaWin}},
        {"a big win with the gems", {.bigWin = true, .brilliantWin = true}, {K::BigWin, K::BrilliantWin}},
        {"all that can come together", {.fiveOfAKind = true, .megaWin = true, .brilliantWin = true},
         {K::FiveOfAKind, K::MegaWin, K::BrilliantWin}},
        {"the gems alone", {.brilliantWin = true}, {K::BrilliantWin}},
    };
    for (const Case& c : cases) EXPECT_EQ(playedInOrder(c.flags), c.played) << c.what;
}

TEST(BigWinShow, OnlyTheBigAndMegaWinsCountTheWin) {
    EXPECT_TRUE(countsTheWin(K::BigWin));
    EXPECT_TRUE(countsTheWin(K::MegaWin));
    EXPECT_FALSE(countsTheWin(K::FiveOfAKind));
    EXPECT_FALSE(countsTheWin(K::BrilliantWin));
}

}  // namespace
