/*
 * Keeps the medal collection and its wins, and supplies the bonus's count-up and layout. Medals
 * fill the slots in order until seven are held; later ones are only counted until restart hands
 * that count back to the caller.
 */
#include "rules/GoldMedals.h"

#include <algorithm>

double GoldMedals::multiplier(int slot) { return 0.5 * (std::clamp(slot, 0, kSlots - 1) + 1); }

int64_t GoldMedals::medalWin(int64_t bet, int slot) {
    const int64_t halves = std::clamp(slot, 0, kSlots - 1) + 1;
    // Halving the bet first avoids a large product; the odd coin is added separately. Bet 5 in
    // slot 2 gives 2 * 3 + 1 * 3 / 2 = 7.
    return bet / 2 * halves + bet % 2 * halves / 2;
}

bool GoldMedals::addMedal(int64_t bet) {
    if (isCompleted()) {
        ++waiting_;
        return true;
    }
    wins_[static_cast<size_t>(collected_)] += medalWin(bet, collected_);
    ++collected_;
    return isCompleted();
}

bool GoldMedals::buyMedals(int count, int64_t maxBet) {
    for (int i = 0; i < count; ++i) addMedal(maxBet);
    return isCompleted();
}

int GoldMedals::restart() {
    wins_ = {};
    collected_ = 0;
    const int handedBack = waiting_;
    waiting_ = 0;
    return handedBack;
}

int64_t GoldMedals::win(int slot) const {
    if (slot < 0 || slot >= kSlots) return 0;
    return wins_[static_cast<size_t>(slot)];
}

int64_t GoldMedals::total() const {
    int64_t sum = 0;
    for (int64_t w : wins_) sum += w;
    return sum;
}

int64_t medalCountUp(int64_t from, int64_t to, int tick, int ticks) {
    if (ticks <= 0 || tick >= ticks) return to;
    // The step is a whole number: 0 to 100 in 30 ticks moves by 3, reaches 87 at tick 29 and then
    // jumps to 100.
    return from + (to - from) / ticks * tick;
}

GoldBonusLayout goldBonusLayout(float w, float h) {
    if (h > 0.0f && w / h < 1.7f) return {1, "GoldBonus_Panel.png", 0.5f, 0.22f, 0.7f, true};
    return {2, "GoldBonus_Panel2.png", 0.93f, 0.52f, 1.1f, false};
}
