#include "rules/OutcomeContest.h"

#include <algorithm>


namespace {

int weightAt(const std::vector<int>& list, int index) {
    return index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : 0;
}

}  // namespace

int OutcomeContest::codeOfSlot(int slot) {
    switch (slot) {
        case kWildSlot:
            return kWildCode;
        case kScatterSlot:
            return kScatterCode;
        case kBonusSlot:
            return kBonusCode;
        case kGoldSlot:
            return kGoldCode;
        case kGemSlot:
            return kGemCode;
        default:
            return slot + 1;
    }
}

Notes OutcomeContest::open(int regularCount, int reels, int rows, MachineGroup group) {
    Notes notes;
    if (regularCount > kMaxRegularCode) {
        notes.push_back(formatLine("Outcome draw: %d regular symbols configured, only symbols 1 to %d are drawn",
                                   regularCount, kMaxRegularCode));
    }
    listedRegular_ = std::max(regularCount, 0);
    regularCount_ = std::min(listedRegular_, kMaxRegularCode);
    reels_ = std::clamp(reels, 1, kMaxReels);
    rows_ = std::clamp(rows, 1, kMaxRows);
    group_ = group;
    weights_.fill(0);
    divisors_.fill(Divisor{});
    cutScatter_.fill(Divisor{});
    stuckReported_ = false;
    clearSpin();
    return notes;
}

OutcomeContest::Divisor OutcomeContest::Divisor::of(int weight) {
    if (weight <= 0) return Divisor{};
    const auto w = static_cast<uint32_t>(weight);
    return Divisor{w, UINT64_MAX / w + 1};
}

void OutcomeContest::loadWeights(const std::vector<int>& list) {
    for (int slot = 0; slot < kWildSlot; ++slot) {
        weights_[slot] = slot < regularCount_ ? weightAt(list, slot) : 0;
    }
    for (int slot = kWildSlot; slot < kSlots; ++slot) {
        weights_[slot] = weightAt(list, listedRegular_ + slot - kWildSlot);
    }
    for (int slot = 0; slot < kSlots; ++slot) divisors_[slot] = Divisor::of(weights_[slot]);
    contendersStale_ = true;
    const int scatter = weights_[kScatterSlot];
    cutScatter_ = {Divisor::of(static_cast<int>(scatter * 0.75)), Divisor::of(static_cast<int>(scatter * 0.5))};
}

int OutcomeContest::drawCell(int cell, const Draw& draw) {
    const int reel = cell % reels_;
    draws_.fill(0);
    rounds_.clear();
    cellNote_.clear();
    if (contendersStale_) gatherContenders();
    int slot = 0;
    for (int round = 0;; ++round) {
        if (round == kMaxRounds) {
            slot = fallbackSlot(reel);
            break;
        }
        slot = runContest(draw);
        if (!mustRedraw(codeOfSlot(slot), reel)) break;
    }
    const int code = codeOfSlot(slot);
    count(code);
    presetGrid_[cell] = code;
    return code;
}

void OutcomeContest::shutOutSpecials() {
    bonusCount_ = 100;
    scatterCount_ = 100;
    wildCount_ = 100;
    gemCount_ = 3;
    goldPlaced_ = true;
    contendersStale_ = true;
}

void OutcomeContest::clearSpin() {
    symbolCounts_.fill(0);
    bonusCount_ = 0;
    scatterCount_ = 0;
    wildCount_ = 0;
    gemCount_ = 0;
    goldPlaced_ = false;
    presetGrid_.fill(kDrawnCell);
    contendersStale_ = true;
}

bool OutcomeContest::slotDraws(int slot) const {
    if (slot < regularCount_) return symbolCounts_[slot] < reels_;
    switch (slot) {
        case kWildSlot:
            return wildCount_ < reels_;
        case kScatterSlot:
            return scatterCount_ < reels_ && bonusCount_ < 1;
        case kBonusSlot:
            return bonusCount_ < reels_ && scatterCount_ < 1;
        default:
            return false;
    }
}

int OutcomeContest::effectiveWeight(int slot) const { return static_cast<int>(divisorOf(slot).weight); }

const OutcomeContest::Divisor& OutcomeContest::divisorOf(int slot) const {
    if (slot == kScatterSlot && group_.cutsScatterWeight && (scatterCount_ == 3 || scatterCount_ == 4)) {
        return cutScatter_[static_cast<size_t>(scatterCount_ - 3)];
    }
    return divisors_[slot];
}

// The slots that draw and their weights are fixed for the whole cell, since the counts that decide them do not
// change within it. A slot whose weight is 0 or below draws 0 without taking a number from the stream; a slot
// that does not draw keeps its draw, which is 0. Slots N to 14, gold and gem never draw, so they are passed by:
// with draws of 0 they could only win when every draw is 0, and slot 0 wins then.
void OutcomeContest::gatherContenders() {
    contendersStale_ = false;
    contenderCount_ = 0;
    missingWeights_ = 0;
    auto gather = [&](int slot) {
        if (!slotDraws(slot)) return;
        const Divisor& divisor = divisorOf(slot);
        if (divisor.weight == 0) {
            if (slot < regularCount_) ++missingWeights_;
            return;
        }
        contenders_[static_cast<size_t>(contenderCount_++)] = Contender{slot, divisor};
    };
    for (int slot = 0; slot < regularCount_; ++slot) gather(slot);
    for (int slot = kWildSlot; slot <= kBonusSlot; ++slot) gather(slot);
}

// One round: every contender draws in slot order; the strictly greatest draw wins.
int OutcomeContest::runContest(const Draw& draw) {
    Round round;
    round.missingWeights = missingWeights_;
    uint32_t best = 0;
    // Kept in locals: the draw's call could touch the members for all the compiler knows.
    const Contender* contender = contenders_.data();
    const Contender* const end = contender + contenderCount_;
    uint32_t* const draws = draws_.data();
    int winner = 0;
    for (; contender != end; ++contender) {
        const int slot = contender->slot;
        const uint32_t value = contender->divisor.remainder(draw());
        draws[slot] = value;
        // Chosen without a branch: which draw is greater is a coin toss that no prediction gets right.
        const bool greater = value > best;
        winner = greater ? slot : winner;
        best = greater ? value : best;
    }
    round.winner = winner;
    round.draw = draws_[winner];
    rounds_.push_back(round);
    return winner;
}

bool OutcomeContest::mustRedraw(int code, int reel) const {
    if (reelHolds(reel, code)) return true;
    return code == kScatterCode && group_.scattersSkipEvenReels && (reel == 1 || reel == 3);
}

bool OutcomeContest::reelHolds(int reel, int code) const {
    for (int row = 0; row < rows_; ++row) {
        if (presetGrid_[row * reels_ + reel] == code) return true;
    }
    return false;
}

// The first slot that could win here and whose code the reel lacks; when there is none the cell takes
// symbol 1 as the contest of all-zero draws would.
int OutcomeContest::fallbackSlot(int reel) {
    int chosen = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        const int code = codeOfSlot(slot);
        if (slotDraws(slot) && effectiveWeight(slot) > 0 && !mustRedraw(code, reel)) {
            chosen = slot;
            break;
        }
    }
    if (!stuckReported_) {
        cellNote_ = formatLine("Outcome draw: no contest of %d rounds gave reel %d a symbol it lacks; symbol %d is placed",
                               kMaxRounds, reel + 1, codeOfSlot(chosen));
    }
    stuckReported_ = true;
    return chosen;
}

void OutcomeContest::count(int code) {
    if (isRegularCode(code)) {
        // A regular slot stops drawing once its reels are full; nothing else a regular count decides.
        const int held = ++symbolCounts_[code - 1];
        contendersStale_ = contendersStale_ || held == reels_;
        return;
    }
    // Every special count decides what its own slot or another special slot draws.
    contendersStale_ = true;
    switch (code) {
        case kWildCode:
            ++wildCount_;
            break;
        case kScatterCode:
            ++scatterCount_;
            break;
        case kBonusCode:
            ++bonusCount_;
            break;
        case kGemCode:
            ++gemCount_;
            break;
        case kGoldCode:
            goldPlaced_ = true;
            break;
        default:
            break;
    }
}
