#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "rules/Draw.h"

// The double-up card game: the dealer's card lies face up and four cards face down; the player turns one. A
// higher rank doubles the stake, an equal one keeps it, and both deal again; a lower one loses it. Between
// deals the player may take the stake. The game ends with one coin change: the stake less the spin's win it
// began with, which the spin had already credited.

constexpr int kCardRanks = 13;
constexpr int kCardSuits = 4;
// The cards face down, left to right.
constexpr int kDoubleUpChoices = 4;
// The dealer's card, the player's pick and the three others.
constexpr int kDealtCards = 1 + kDoubleUpChoices;

// Rank 0 is the lowest; ranks compare as numbers. Suits 0 to 3.
struct Card {
    int rank = 0;
    int suit = 0;
    bool operator==(const Card&) const = default;
};

// The dealer's rank: with two draws in three (the first draw's remainder by 3 not 0) 3 + r mod 10, else
// r mod 13 (r the second draw).
int randomDealer(const Draw& draw);
// The dealer's card: its rank as above, then its suit from the low two bits of a draw.
Card dealerCard(const Draw& draw);
// A card unlike each of `dealt`: rank (r mod 13) and suit (r AND 3) drawn again while the pair was dealt
// already. After 64 draws that all met dealt cards, the first card in rank-then-suit order not yet dealt.
Card cardUnlike(std::span<const Card> dealt, const Draw& draw);

// The pictures of a card's face: its suit, and its rank in the suit's own naming ("Double_piki_12_3.png").
std::string cardSuitFrame(int suit);
std::string cardRankFrame(int rank, int suit);

enum class DealOutcome { Lower, Equal, Higher };

DealOutcome compareRanks(const Card& pick, const Card& dealer);
// The stake after a deal: doubled (saturating at the 64-bit maximum) after a higher rank, kept after an equal
// one, 0 after a lower one.
int64_t stakeAfter(int64_t stake, DealOutcome outcome);

// Where the game stands.
enum class DoubleUpPhase {
    // No game runs.
    Closed,
    // The dealer's card is on its way; no card may be turned yet.
    Dealing,
    // The player may turn a card or take the stake.
    Choosing,
    // A card was turned: the others are still to be shown and the deal decided.
    Revealing,
    // The game is over (a loss or a take): its coin change waits to be settled.
    Ended,
};

// What one deal showed and left.
struct DealResult {
    Card dealer;
    Card pick;
    // 0 to 3, left to right.
    int position = 0;
    DealOutcome outcome = DealOutcome::Equal;
    int64_t stake = 0;
};

// One double-up game from the spin's win to its coin change; the caller draws at the moments the game
// deals, and each step that comes at the wrong moment does nothing.
class DoubleUpGame {
public:
    // A new game on the spin's win: the stake is the win.
    void start(int64_t win);
    // The dealer's card of the next deal.
    Card dealDealer(const Draw& draw);
    // The dealer's card lies face up: the player may choose.
    void openCards();
    // The player turns the card at `position` (0 to 3): its card, or nothing while the player may not choose.
    std::optional<Card> pick(int position, const Draw& draw);
    // The other three cards, left to right, and the deal's outcome; a lower rank ends the game. Nothing
    // unless a card was just picked.
    std::optional<DealResult> reveal(const Draw& draw);
    // The player takes the stake: the game ends. False while the player may not choose.
    bool take();
    // Once the game has ended: its coin change, the stake less the win it began with. Nothing before, or a
    // second time.
    std::optional<int64_t> settle();

    DoubleUpPhase phase() const { return phase_; }
    int64_t stake() const { return stake_; }
    int64_t startStake() const { return startStake_; }
    // The card shown at `position` after a reveal: the pick at the chosen card's position, the others in order.
    const Card& cardAt(int position) const;
    const Card& dealer() const { return cards_[0]; }
    int chosenCard() const { return chosenCard_; }
    // A card may be turned (and the stake taken).
    bool cardsOpen() const { return phase_ == DoubleUpPhase::Choosing; }
    // The last deal did not lose.
    bool playOn() const { return playOn_; }

private:
    // Index 0 the dealer's card, 1 the pick, 2 to 4 the others left to right.
    std::array<Card, kDealtCards> cards_{};
    int chosenCard_ = 0;
    int64_t stake_ = 0;
    int64_t startStake_ = 0;
    bool playOn_ = false;
    DoubleUpPhase phase_ = DoubleUpPhase::Closed;
};
