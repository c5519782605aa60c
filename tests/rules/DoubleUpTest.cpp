/*
 * Plays the double-up game on scripted random numbers, so that each card is known in advance. A
 * deal runs through dealDealer, openCards, pick and reveal in that order, with the stake carried
 * from one deal to the next, until a loss or a take ends the game and settle gives the coin
 * change. The card helpers take the same kind of draw function as the game, and the counter of
 * draws taken shows how much of the stream a step used.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "rules/ScriptedDraws.h"
#include "rules/DoubleUp.h"

namespace {

using rules_test::ScriptedDraws;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

TEST(DoubleUp, TheDealersRankIsThreeOrMoreInTwoDrawsOfThree) {
    struct Case {
        uint32_t first;
        uint32_t second;
        int rank;
    };
    // A first draw that is a multiple of 3 gives second % 13, the full range of ranks; otherwise
    // the rank is 3 + second % 10. So {4, 10} gives 3 + 0 = 3, while {3, 13} gives 13 % 13 = 0.
    const Case cases[] = {
        {1, 0, 3},   {2, 9, 12},  {4, 10, 3},  {0xFFFFFFFEu, 17, 10},
        {0, 12, 12}, {3, 13, 0},  {0, 2, 2},   {0xFFFFFFFFu, 25, 12},
    };
    for (const Case& c : cases) {
        ScriptedDraws draws;
        draws.script({c.first, c.second});
        EXPECT_EQ(randomDealer(draws.draw()), c.rank) << c.first << ", " << c.second;
        EXPECT_EQ(draws.taken, 2);
    }
}

TEST(DoubleUp, NoCardIsDealtTwice) {
    ScriptedDraws draws;
    const Card dealt[] = {{5, 1}};
    // Draws go in pairs, rank then suit, reduced to 13 ranks and 4 suits: 18 and 5 are again rank
    // 5 of suit 1, so two pairs are refused before {7, 2} is accepted.
    draws.script({5, 1, 18, 5, 7, 2});
    EXPECT_EQ(cardUnlike(dealt, draws.draw()), (Card{7, 2})) << "the dealer's card twice over is drawn again";
    EXPECT_EQ(draws.taken, 6);

    ScriptedDraws stuck;
    // With zeros only, each pair is the taken card {0, 0}. After 64 pairs, 128 draws, the function
    // stops drawing and gives a free card; without that limit it would never return.
    stuck.queue.assign(1000, 0);
    const Card four[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    EXPECT_EQ(cardUnlike(four, stuck.draw()), (Card{1, 0})) << "a stream that repeats one card still deals";
    EXPECT_EQ(stuck.taken, 128);

    // Whole games on a seeded stream: the five cards of every deal differ.
    ScriptedDraws seeded;
    for (int game = 0; game < 2000; ++game) {
        DoubleUpGame g;
        g.start(100);
        g.dealDealer(seeded.draw());
        g.openCards();
        // The chosen position changes from game to game, so the other cards are dealt around each
        // of the four places.
        g.pick(game % kDoubleUpChoices, seeded.draw());
        g.reveal(seeded.draw());
        // A set drops duplicates, so a size of 5 means that the dealer's card and the four choices
        // all differ.
        std::set<std::pair<int, int>> cards{{g.dealer().rank, g.dealer().suit}};
        for (int position = 0; position < kDoubleUpChoices; ++position) {
            cards.insert({g.cardAt(position).rank, g.cardAt(position).suit});
        }
        ASSERT_EQ(cards.size(), 5u) << "game " << game;
    }
}

TEST(DoubleUp, CardPicturesFollowTheirSuitsNaming) {
    // The suit picture and the rank picture of one suit have different stems, "bub" and "buby" or
    // "pik" and "piki", so one name can't be made from the other.
    EXPECT_EQ(cardSuitFrame(0), "Double_bub.png");
    EXPECT_EQ(cardSuitFrame(3), "Double_pik.png");
    EXPECT_EQ(cardRankFrame(0, 0), "Double_buby_0_0.png");
    EXPECT_EQ(cardRankFrame(7, 1), "Double_chervy_7_1.png");
    EXPECT_EQ(cardRankFrame(10, 2), "Double_kresti_10_2.png");
    EXPECT_EQ(cardRankFrame(12, 3), "Double_piki_12_3.png");
}

// A player's move: turn a card that ranks against the dealer's so, or take the stake.
enum class Move { Higher, Equal, Lower, Take };

// The draws of one deal whose pick ranks against the dealer's as `move` says: the dealer's rank by the
// second of its draws (the first a multiple of 3), its suit 0; the pick's suit 1; the others ranks 12, 11
// and 10 in suits 2 and 3, unlike the two.
std::vector<uint32_t> dealDraws(Move move) {
    // Dealer and pick rank 5 and 9 for a higher card, 7 and 7 for an equal one, 9 and 2 for a
    // lower one. Take would fall into the last branch, but the caller handles it before asking for
    // draws.
    const std::pair<uint32_t, uint32_t> ranks = move == Move::Higher  ? std::pair{5u, 9u}
                                                : move == Move::Equal ? std::pair{7u, 7u}
                                                                      : std::pair{9u, 2u};
    // The leading 0 makes randomDealer use the second draw as the rank itself; a 1 there would
    // turn 5 into 3 + 5 = 8.
    return {0, ranks.first, 0, ranks.second, 1, 12, 2, 11, 3, 10, 2};
}

TEST(DoubleUp, AGameOfDealsAndATakeEndsInOneCoinChange) {
    struct Case {
        const char* what;
        int64_t win;
        std::vector<Move> moves;
        std::vector<int64_t> stakes;
        int64_t change;
    };
    // The change is the final stake less the win that started the game: 100 doubled twice is 400,
    // so the change is 300. For the saturating case kMax / 2 + 1 is 2^62, and doubling it would
    // pass the largest int64_t by one.
    const Case cases[] = {
        {"a take at once changes nothing", 100, {Move::Take}, {}, 0},
        {"win, win, take: 200, 400, and 300 more than the spin paid", 100,
         {Move::Higher, Move::Higher, Move::Take}, {200, 400}, 300},
        {"a first-deal loss takes the win", 100, {Move::Lower}, {0}, -100},
        {"an equal rank keeps the stake for a new deal", 100, {Move::Equal, Move::Take}, {100}, 0},
        {"win, equal, loss", 100, {Move::Higher, Move::Equal, Move::Lower}, {200, 200, 0}, -100},
        {"doubling saturates at the largest stake", kMax / 2 + 1, {Move::Higher, Move::Higher, Move::Take},
         {kMax, kMax}, kMax - (kMax / 2 + 1)},
        {"a loss of a win beyond 32 bits takes exactly it and credits nothing", int64_t{3} << 31,
         {Move::Lower}, {0}, -(int64_t{3} << 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDraws draws;
        DoubleUpGame game;
        game.start(c.win);
        std::vector<int64_t> stakes;
        for (const Move move : c.moves) {
            if (move == Move::Take) {
                // A take is accepted only once the dealer's card is open, so the deal has to begin
                // even though no card is picked.
                game.dealDealer(draws.draw());
                game.openCards();
                ASSERT_TRUE(game.take());
                continue;
            }
            const std::vector<uint32_t> script = dealDraws(move);
            // Replaces the whole queue, so that a deal starts at the first number of its script
            // even if the deal before left draws over.
            draws.queue.assign(script.begin(), script.end());
            game.dealDealer(draws.draw());
            game.openCards();
            ASSERT_TRUE(game.pick(1, draws.draw()));
            const std::optional<DealResult> result = game.reveal(draws.draw());
            ASSERT_TRUE(result);
            EXPECT_EQ(result->outcome, move == Move::Higher  ? DealOutcome::Higher
                                       : move == Move::Equal ? DealOutcome::Equal
                                                             : DealOutcome::Lower);
            stakes.push_back(result->stake);
        }
        EXPECT_EQ(stakes, c.stakes);
        EXPECT_EQ(game.phase(), DoubleUpPhase::Ended);
        EXPECT_EQ(game.settle(), c.change);
        // The first settle hands out the change and later ones give nothing, so asking twice can't
        // pay or charge the player twice.
        EXPECT_EQ(game.settle(), std::nullopt) << "settled once";
    }
}

// A tap at the wrong moment does nothing: a pick before the cards are open, a second pick or a take while a
// card turns, a reveal without a pick, a settle before the end.
TEST(DoubleUp, StepsOutOfTheirMomentDoNothing) {
    ScriptedDraws draws;
    DoubleUpGame game;
    game.start(100);
    game.dealDealer(draws.draw());
    EXPECT_FALSE(game.pick(0, draws.draw())) << "the dealer's card is still turning";
    EXPECT_FALSE(game.take());
    EXPECT_FALSE(game.reveal(draws.draw()));
    game.openCards();
    // Positions run from 0 to 3, so 4 is the first one out of range.
    EXPECT_FALSE(game.pick(4, draws.draw())) << "there are four cards";
    EXPECT_EQ(game.settle(), std::nullopt);
    ASSERT_TRUE(game.pick(2, draws.draw()));
    // Remembered after the accepted pick, to show that the refused pick and take leave the random
    // stream where it was.
    const int taken = draws.taken;
    EXPECT_FALSE(game.pick(3, draws.draw()));
    EXPECT_FALSE(game.take());
    EXPECT_EQ(draws.taken, taken) << "nothing drawn for a refused step";
    EXPECT_EQ(game.chosenCard(), 2);
    ASSERT_TRUE(game.reveal(draws.draw()));
    EXPECT_FALSE(game.reveal(draws.draw()));
}

TEST(DoubleUp, ThePickShowsWhereItWasTurnedAndTheOthersInOrder) {
    ScriptedDraws draws;
    DoubleUpGame game;
    game.start(100);
    // Reads as dealer rank 5 suit 0, pick rank 9 suit 1, then the others {12, 2}, {11, 3} and {10,
    // 2}. With position 2 picked, those three fill positions 0, 1 and 3.
    draws.script({0, 5, 0, 9, 1, 12, 2, 11, 3, 10, 2});
    game.dealDealer(draws.draw());
    game.openCards();
    game.pick(2, draws.draw());
    game.reveal(draws.draw());
    EXPECT_EQ(game.cardAt(0), (Card{12, 2}));
    EXPECT_EQ(game.cardAt(1), (Card{11, 3}));
    EXPECT_EQ(game.cardAt(2), (Card{9, 1}));
    EXPECT_EQ(game.cardAt(3), (Card{10, 2}));
}

}  // namespace
