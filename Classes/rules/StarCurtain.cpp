/*
 * Lays out a curtain of stars over the reels. curtainColumns derives horizontal offsets from the
 * reel offsets and the machine's corrections, and starCurtain repeats those columns over the rows,
 * giving each star its place and timing.
 */
#include "rules/StarCurtain.h"

#include <cstddef>

#include "rules/MachineCatalogue.h"

namespace {

CurtainCorrections correctionsOf(int machine) {
    const MachineRow* row = machineRow(machine);
    // A machine without a catalogue row gets default corrections.
    return row ? row->curtain : CurtainCorrections{};
}

}  // namespace

std::vector<float> curtainColumns(int machine, const std::array<float, kMaxReels>& reelOffsets, float s) {
    const CurtainCorrections corrections = correctionsOf(machine);
    const double scale = s;
    std::array<double, kMaxReels - 1> inner{};
    for (size_t k = 0; k < inner.size(); ++k) {
        // Each inner column stands midway between two neighbouring reels.
        inner[k] = (static_cast<double>(reelOffsets[k]) + reelOffsets[k + 1]) / 2 + corrections.c * scale;
    }
    std::vector<float> columns;
    if (corrections.outerColumns) {
        // Continues the column spacing outwards, slightly stretched: inner columns at -150 and -50
        // give -300 + 46.5 = -253.5 before the correction, where even spacing would give -250.
        columns.push_back(static_cast<float>(2 * inner[0] - 0.93 * inner[1] + corrections.e0 * scale));
    }
    for (double column : inner) columns.push_back(static_cast<float>(column));
    if (corrections.outerColumns) {
        columns.push_back(static_cast<float>(2 * inner[3] - 0.95 * inner[2] + corrections.e5 * scale));
    }
    return columns;
}

std::vector<CurtainStar> starCurtain(int machine, const std::array<float, kMaxReels>& reelOffsets, int w, int h,
                                     float s) {
    const std::vector<float> columns = curtainColumns(machine, reelOffsets, s);
    const double height = h;
    std::vector<CurtainStar> stars;
    stars.reserve(columns.size() * kCurtainRows);
    // Runs from the top row down: the top has a lead of 0 and each lower row 0.05 more.
    for (int row = kCurtainRows; row >= 1; --row) {
        const double lead = 0.05 * (kCurtainRows - row);
        // The tail shrinks by what the lead adds, so lead, fades and tail sum to one cycle in
        // every row and the rows keep their stagger when the cycle repeats.
        const double tail = kCurtainCycle - kCurtainFadeIn - kCurtainFadeOut - lead;
        for (float column : columns) {
            stars.push_back(CurtainStar{static_cast<float>(w / 2.0 + column),
                                        static_cast<float>(0.14 * height + 0.072 * height * row),
                                        static_cast<float>(lead), static_cast<float>(tail)});
        }
    }
    return stars;
}
