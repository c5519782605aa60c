#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/Draw.h"
#include "rules/MachineGroup.h"
#include "rules/Notes.h"
#include "rules/SymbolCode.h"

// The weighted contest that decides one cell of the result grid, and the state of the spin it belongs to.
//
// Each symbol that is still allowed in the cell draws arc4random() modulo its weight; the strictly greatest
// draw wins and ties go to the lower slot. This is not a weighted pick: the weights are not proportional to
// the symbols' frequencies, and the game's odds depend on the contest exactly as it is.
//
// Slots: 0 to N-1 the regular symbols 1 to N, 15 the wild, 16 the scatter, 17 the bonus symbol, 18 the gold
// symbol and 19 the gem (the last two never draw). A weight list holds N regular weights followed by the
// wild, scatter, bonus, gold and gem weights.
class OutcomeContest {
public:
    static constexpr int kSlots = 20;
    static constexpr int kWildSlot = 15;
    static constexpr int kScatterSlot = 16;
    static constexpr int kBonusSlot = 17;
    static constexpr int kGoldSlot = 18;
    static constexpr int kGemSlot = 19;
    // A cell whose contest keeps choosing a code that its reel already holds is decided otherwise after this
    // many rounds, so a spin always ends.
    static constexpr int kMaxRounds = 1000;

    // One contest of a cell: the regular slots without a weight in it, the winning slot and its draw.
    struct Round {
        int missingWeights = 0;
        int winner = 0;
        uint32_t draw = 0;
    };

    static int codeOfSlot(int slot);

    // Sets the machine's shape and starts a clean spin. Only symbols 1 to 15 draw; reels and rows are cut to
    // the grid's size. Reports a configuration with more regular symbols than draw.
    Notes open(int regularCount, int reels, int rows, MachineGroup group);
    // Loads the weights of a list of the configured N regular weights and the five special ones; missing
    // entries weigh 0.
    void loadWeights(const std::vector<int>& list);

    // Decides `cell` (row cell / reels, reel cell % reels): runs contests until the winner is a code that its
    // reel does not hold yet (in any row, drawn or preset), then counts it and records it in the preset grid.
    // lastRounds() and lastCellNote() then tell how the cell was decided.
    int drawCell(int cell, const Draw& draw);
    // The scripted start: no wild, scatter, bonus, gold or gem for the rest of the spin.
    void shutOutSpecials();

    int presetAt(int cell) const { return presetGrid_[cell]; }
    void setPreset(int cell, int code) { presetGrid_[cell] = code; }
    // Ends the spin: the counts are cleared and every cell is left to the draw again.
    void clearSpin();

    int regularCount() const { return regularCount_; }
    int reels() const { return reels_; }
    int rows() const { return rows_; }
    int cellCount() const { return reels_ * rows_; }
    const std::array<int, kSlots>& weights() const { return weights_; }
    const std::array<uint32_t, kSlots>& draws() const { return draws_; }
    const std::vector<Round>& lastRounds() const { return rounds_; }
    // The first cell of a machine that no contest could decide says so here; empty otherwise.
    const std::string& lastCellNote() const { return cellNote_; }

private:
    // A weight above 0 with what takes a draw modulo it by two multiplications instead of a division
    // (exact for every 32-bit draw).
    struct Divisor {
        uint32_t weight = 0;
        uint64_t magic = 0;
        static Divisor of(int weight);
        uint32_t remainder(uint32_t value) const {
            return static_cast<uint32_t>((static_cast<unsigned __int128>(magic * value) * weight) >> 64);
        }
    };

    // A slot that takes a draw in every round of the cell being decided.
    struct Contender {
        int slot = 0;
        Divisor divisor;
    };

    bool slotDraws(int slot) const;
    int effectiveWeight(int slot) const;
    const Divisor& divisorOf(int slot) const;
    void gatherContenders();
    int runContest(const Draw& draw);
    bool mustRedraw(int code, int reel) const;
    bool reelHolds(int reel, int code) const;
    int fallbackSlot(int reel);
    void count(int code);

    // N as configured, which places the special weights in a list, and the symbols that draw.
    int listedRegular_ = 0;
    int regularCount_ = 0;
    int reels_ = kMaxReels;
    int rows_ = kMaxRows;
    MachineGroup group_;
    std::array<int, kMaxRegularCode> symbolCounts_{};
    std::array<int, kSlots> weights_{};
    std::array<Divisor, kSlots> divisors_{};
    // The scatter's weight cut after three and after four scatters.
    std::array<Divisor, 2> cutScatter_{};
    std::array<uint32_t, kSlots> draws_{};
    int bonusCount_ = 0;
    int scatterCount_ = 0;
    int wildCount_ = 0;
    int gemCount_ = 0;
    bool goldPlaced_ = false;
    std::array<int, kMaxReels * kMaxRows> presetGrid_{};
    bool stuckReported_ = false;
    std::vector<Round> rounds_;
    std::string cellNote_;
    // The cell's contenders in draw order, and its regular slots that draw with no weight.
    std::array<Contender, kSlots> contenders_{};
    int contenderCount_ = 0;
    int missingWeights_ = 0;
    // A count, the weights or the shut-out changed which slots draw or what they weigh.
    bool contendersStale_ = true;
};
