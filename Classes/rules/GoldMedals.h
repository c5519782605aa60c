#pragma once

#include <array>
#include <cstdint>

// The seven gold medals of the gold bonus: each is worth a bet times the multiplier of its slot (0.5, 1, ...,
// 3.5), and the seventh completes the collection, which pays the sum of the seven. Medals bought beyond the
// seventh wait for the next collection. Amounts in signed 64 bits.
class GoldMedals {
public:
    static constexpr int kSlots = 7;

    // 0.5 for slot 0 up to 3.5 for slot 6.
    static double multiplier(int slot);
    // The bet times the slot's multiplier, a half coin dropped.
    static int64_t medalWin(int64_t bet, int slot);

    // A medal worth `bet` times the next slot's multiplier; true when the collection is complete. A medal
    // that comes while the seven are full waits for the next collection.
    bool addMedal(int64_t bet);
    // `count` medals at `maxBet`; those beyond the seventh wait. True when the collection is complete.
    bool buyMedals(int count, int64_t maxBet);
    // A new collection: no medal and no win; the medals that waited are handed back (and no longer wait).
    int restart();

    int collected() const { return collected_; }
    bool isCompleted() const { return collected_ == kSlots; }
    int waiting() const { return waiting_; }
    int64_t win(int slot) const;
    int64_t total() const;

private:
    std::array<int64_t, kSlots> wins_{};
    int collected_ = 0;
    int waiting_ = 0;
};

// The gold bonus's count-up: the shown amount after tick `tick` of `ticks` from `from` to `to`; the last tick
// shows `to` exactly.
int64_t medalCountUp(int64_t from, int64_t to, int tick, int ticks);

// The two layouts: across the bottom when the window's width over height is below 1.7, else at the right side.
struct GoldBonusLayout {
    int kind = 1;
    const char* panelFrame = "";
    // The panel's centre in shares of the window's width and height.
    float x = 0.0f;
    float y = 0.0f;
    float medalScale = 1.0f;
    // The slots run across the panel (kind 1) or down it (kind 2).
    bool slotsAcross = true;
};

GoldBonusLayout goldBonusLayout(float w, float h);
