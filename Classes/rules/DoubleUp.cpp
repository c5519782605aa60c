/*
 * Runs the double-up game as a chain of phases. After start, each deal needs dealDealer and then
 * openCards, which lets the player either pick or take. A pick must be followed by reveal, which
 * goes back to Dealing with the new stake or ends the game on a loss. Once ended, settle gives the
 * coin change and closes the game. All chance comes from the caller's Draw, so the order and
 * number of draws decide the cards.
 */
#include "rules/DoubleUp.h"

#include <algorithm>

#include "rules/CoinMath.h"

namespace {

constexpr int kRedraws = 64;
constexpr int kDealerDrawsLow = 3;
constexpr int kDealerLowRanks = 3;
constexpr int kDealerHighRanks = 10;

bool dealtAlready(const Card& card, std::span<const Card> dealt) {
    return std::find(dealt.begin(), dealt.end(), card) != dealt.end();
}

constexpr std::array<const char*, kCardSuits> kSuitFrames = {"Double_bub.png", "Double_chervy.png",
                                                             "Double_kresti.png", "Double_pik.png"};
constexpr std::array<const char*, kCardSuits> kRankPrefixes = {"Double_buby_", "Double_chervy_", "Double_kresti_",
                                                               "Double_piki_"};

// The mask works because the suit count is a power of two; it keeps any int within the tables, so
// 5 gives 1 and -1 gives 3.
size_t suitIndex(int suit) { return static_cast<size_t>(suit & (kCardSuits - 1)); }

Card drawnCard(const Draw& draw) {
    const int rank = static_cast<int>(draw() % kCardRanks);
    const int suit = static_cast<int>(draw() & (kCardSuits - 1));
    return Card{rank, suit};
}

Card firstNotDealt(std::span<const Card> dealt) {
    for (int rank = 0; rank < kCardRanks; ++rank) {
        for (int suit = 0; suit < kCardSuits; ++suit) {
            if (!dealtAlready(Card{rank, suit}, dealt)) return Card{rank, suit};
        }
    }
    // Reached only when all 52 pairs are in `dealt`; the card returned is then a duplicate.
    return Card{};
}

}  // namespace

std::string cardSuitFrame(int suit) { return kSuitFrames[suitIndex(suit)]; }

std::string cardRankFrame(int rank, int suit) {
    return std::string(kRankPrefixes[suitIndex(suit)]) + std::to_string(rank) + "_" + std::to_string(suit) + ".png";
}

// Uses two draws on either path. Ranks 0 to 2 come only from the second path, about 2.6% each (1/3
// × 1/13), while ranks 3 to 12 get about 9.2% each, so the dealer's card leans high.
int randomDealer(const Draw& draw) {
    if (draw() % kDealerDrawsLow != 0) return kDealerLowRanks + static_cast<int>(draw() % kDealerHighRanks);
    return static_cast<int>(draw() % kCardRanks);
}

Card dealerCard(const Draw& draw) {
    const int rank = randomDealer(draw);
    return Card{rank, static_cast<int>(draw() & (kCardSuits - 1))};
}

Card cardUnlike(std::span<const Card> dealt, const Draw& draw) {
    for (int i = 0; i < kRedraws; ++i) {
        const Card card = drawnCard(draw);
        if (!dealtAlready(card, dealt)) return card;
    }
    return firstNotDealt(dealt);
}

DealOutcome compareRanks(const Card& pick, const Card& dealer) {
    if (pick.rank > dealer.rank) return DealOutcome::Higher;
    if (pick.rank < dealer.rank) return DealOutcome::Lower;
    return DealOutcome::Equal;
}

int64_t stakeAfter(int64_t stake, DealOutcome outcome) {
    switch (outcome) {
        case DealOutcome::Higher: return multiplyAmounts(stake, 2);
        case DealOutcome::Equal: return stake;
        case DealOutcome::Lower: return 0;
    }
    return stake;
}

void DoubleUpGame::start(int64_t win) {
    stake_ = startStake_ = win;
    playOn_ = false;
    chosenCard_ = 0;
    cards_ = {};
    phase_ = DoubleUpPhase::Dealing;
}

// Belongs before openCards in each deal, since pick avoids this card and reveal compares with it.
Card DoubleUpGame::dealDealer(const Draw& draw) {
    cards_[0] = dealerCard(draw);
    return cards_[0];
}

void DoubleUpGame::openCards() {
    if (phase_ == DoubleUpPhase::Dealing) phase_ = DoubleUpPhase::Choosing;
}

std::optional<Card> DoubleUpGame::pick(int position, const Draw& draw) {
    if (phase_ != DoubleUpPhase::Choosing || position < 0 || position >= kDoubleUpChoices) return std::nullopt;
    phase_ = DoubleUpPhase::Revealing;
    chosenCard_ = position;
    // Only the dealer's card counts as dealt here; the other slots may still hold cards of the
    // previous deal, which must not restrict this one.
    cards_[1] = cardUnlike(std::span(cards_).first(1), draw);
    return cards_[1];
}

std::optional<DealResult> DoubleUpGame::reveal(const Draw& draw) {
    if (phase_ != DoubleUpPhase::Revealing) return std::nullopt;
    // Slots are filled in order and each is checked against all those before it, so the five cards
    // differ. The pick was fixed earlier and is not drawn again.
    for (size_t k = 2; k < kDealtCards; ++k) cards_[k] = cardUnlike(std::span(cards_).first(k), draw);
    const DealOutcome outcome = compareRanks(cards_[1], cards_[0]);
    stake_ = stakeAfter(stake_, outcome);
    playOn_ = outcome != DealOutcome::Lower;
    phase_ = playOn_ ? DoubleUpPhase::Dealing : DoubleUpPhase::Ended;
    return DealResult{cards_[0], cards_[1], chosenCard_, outcome, stake_};
}

bool DoubleUpGame::take() {
    if (phase_ != DoubleUpPhase::Choosing) return false;
    phase_ = DoubleUpPhase::Ended;
    return true;
}

std::optional<int64_t> DoubleUpGame::settle() {
    if (phase_ != DoubleUpPhase::Ended) return std::nullopt;
    phase_ = DoubleUpPhase::Closed;
    // The starting stake stays unchanged through the deals: a win of 100 doubled twice settles at
    // 300, a loss at -100, and a take before any deal is decided at 0.
    return subtractAmounts(stake_, startStake_);
}

const Card& DoubleUpGame::cardAt(int position) const {
    if (position == chosenCard_) return cards_[1];
    // The pick sits in slot 1, so positions to its right move down by one. With position 1 chosen,
    // positions 0, 2 and 3 read slots 2, 3 and 4.
    const int other = position < chosenCard_ ? position : position - 1;
    return cards_[static_cast<size_t>(2 + other)];
}
