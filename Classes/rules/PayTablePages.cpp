/*
 * Turns a machine's numbers and its configuration into the plain data that the pay-table pages
 * show, and handles page turning separately. payTableContent is the entry: it picks a layout from
 * the machine number, and the scatter text, free-spin rows and scatter pays then follow that
 * layout. The configuration lists are read through the bounds-checked entry and row, so short
 * lists give zeros instead of failing. The paging functions take and return a PayTablePaging by
 * value, so the caller must keep the result.
 */
#include "rules/PayTablePages.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace {

constexpr int kLastPage = kPayTablePages - 1;
constexpr int kLongestRun = 5;
constexpr int kShortestShownRun = 2;
constexpr int kPlacesPerRow = 5;
constexpr int kLinesPerColumn = 6;
constexpr int kLastLineColumn = 4;
// The note stands where the tenth symbol would.
constexpr int kSideNoteLastCount = 9;

constexpr AccentColour kYellow{255, 216, 0};
constexpr AccentColour kWhite{255, 255, 255};

int entry(const std::vector<int>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return 0;
    return list[static_cast<size_t>(index)];
}

const std::vector<int>& row(const std::vector<std::vector<int>>& rows, int index) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<int> kEmpty;
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return kEmpty;
    return rows[static_cast<size_t>(index)];
}

bool oneOf(int machine, std::initializer_list<int> machines) {
    return std::find(machines.begin(), machines.end(), machine) != machines.end();
}

SpecialLayout specialLayout(int machine) {
    if (machine == 3) return SpecialLayout::FixedSpins;
    if (oneOf(machine, {7, 9, 12})) return SpecialLayout::LongFreeGames;
    if (oneOf(machine, {2, 5})) return SpecialLayout::ScatterPays;
    return SpecialLayout::Plain;
}

std::string scatterText(SpecialLayout layout, const std::vector<int>& scatterSpins) {
    switch (layout) {
        case SpecialLayout::FixedSpins:
            return "Three SCATTER\nsymbols anywhere\nactivate " + std::to_string(entry(scatterSpins, 0)) +
                   " free spins.";
        case SpecialLayout::LongFreeGames:
            return "3 or more SCATTER symbols\nscattered one the screen\ntrigger 5-15 Free Games. Free\ngames wins "
                   "are multiplied by\n3.Free games can be won\nagain during the feature.\nFree games are played "
                   "at\ntrigger bet and lines";
        case SpecialLayout::ScatterPays:
        case SpecialLayout::Plain:
            return "Three or more SCATTER\nsymbols anywhere\nactivate free spins.";
    }
    return {};
}

std::string wildText(bool doubling) {
    if (doubling) {
        return "SUBSTITUTES for all symbols\nexcept Scatter.Doubles\nwhen substituting. If one or\nmore of these "
               "symbols\nappears as a substitute\nsymbol in a win combination,\nthe win will be DOUBLED";
    }
    return "WILD substitutes any\n other symbol except\n bonus, scatter and the\n most valuable symbols.";
}

std::vector<FreeSpinRow> freeSpinRows(SpecialLayout layout, const std::vector<int>& scatterSpins) {
    std::vector<FreeSpinRow> rows;
    if (layout == SpecialLayout::FixedSpins) return rows;
    // The list starts at three scatters, so five scatters read index 2, four index 1 and three
    // index 0.
    for (int i = 0; i < 3; ++i) rows.push_back({kLongestRun - i, entry(scatterSpins, 2 - i)});
    return rows;
}

std::vector<RunPay> scatterPays(SpecialLayout layout, const std::vector<int>& scatterCoins) {
    std::vector<RunPay> pays;
    if (layout != SpecialLayout::LongFreeGames && layout != SpecialLayout::ScatterPays) return pays;
    for (int n = kLongestRun; n >= kShortestShownRun; --n) {
        const int coins = entry(scatterCoins, n - 1);
        // Unlike runPays, this leaves out a run without coins, so a short list gives fewer rows,
        // not rows of 0.
        if (coins > 0) pays.push_back({n, coins});
    }
    return pays;
}

}  // namespace

PayTablePaging openedPaging() { return PayTablePaging{}; }

PayTablePaging pageLeft(PayTablePaging paging) {
    if (paging.page < 1) return paging;
    // Leaving a page to the left means there is one to the right again: from page 4 the right
    // arrow comes back, and on reaching page 0 the left one goes.
    paging.rightEnabled = true;
    --paging.page;
    if (paging.page == 0) paging.leftEnabled = false;
    return paging;
}

PayTablePaging pageRight(PayTablePaging paging) {
    if (paging.page > kLastPage - 1) return paging;
    paging.leftEnabled = true;
    ++paging.page;
    if (paging.page == kLastPage) paging.rightEnabled = false;
    return paging;
}

AccentColour accentColour(int nameMachine) {
    switch (nameMachine) {
        case 2:
        case 7:
        case 8:
        case 9:
        case 10:
        case 12:
        case 13:
        case 14:
            return kWhite;
        case 3:
            return {160, 252, 252};
        case 4:
            return {255, 250, 0};
        case 5:
            return {253, 230, 104};
        case 6:
            return {230, 174, 2};
        case 11:
            return {251, 213, 96};
        case 15:
            return {232, 184, 67};
        case 16:
            return {252, 226, 146};
        case 17:
            return {236, 228, 145};
        default:
            return kYellow;
    }
}

std::vector<RunPay> runPays(int minRun, const std::vector<int>& pays) {
    std::vector<RunPay> rows;
    for (int n = kLongestRun; n >= kShortestShownRun; --n) {
        // With minRun 3 the rows are 5, 4 and 3; a missing minRun reads as 0 and lets all four
        // runs through.
        if (n >= minRun) rows.push_back({n, entry(pays, n - 1)});
    }
    return rows;
}

GridPlace paylinePlace(int k) {
    // The cap lets the last column grow past six rows: k 24 gives column 4, row 0, and k 30 stays
    // in column 4 at row 6.
    const int column = std::min(k / kLinesPerColumn, kLastLineColumn);
    return {column, k - kLinesPerColumn * column};
}

PayTableContent payTableContent(int machineNumber, int nameMachine, const PayTableConfig& config) {
    PayTableContent content;
    content.accent = accentColour(nameMachine);
    // Page 0 has only ten places, so the count is limited for drawing; a negative count becomes 0
    // and is noted too.
    const int regular = std::clamp(config.regularCount, 0, kPayTableSymbolPlaces);
    if (regular != config.regularCount) {
        content.notes.push_back(formatLine("pay table: %d regular symbols, room for %d; the first %d are shown",
                                           config.regularCount, kPayTableSymbolPlaces, regular));
    }
    // Symbols count from 1 while their configuration rows count from 0, hence f - 1. With 8
    // symbols, symbol 8 takes column 0, row 0 and symbol 2 (k = 6) column 1, row 1.
    for (int f = regular; f >= 1; --f) {
        const int k = regular - f;
        content.symbols.push_back({f, GridPlace{k % kPlacesPerRow, k / kPlacesPerRow},
                                   runPays(entry(config.minRun, f - 1), row(config.pays, f - 1))});
    }
    content.sideNote = regular <= kSideNoteLastCount;
    for (int k = 0; k < std::max(config.lineCount, 0); ++k) content.paylines.push_back(paylinePlace(k));
    content.special = specialLayout(machineNumber);
    // Kept apart from the layout: machines 2 and 5 share ScatterPays, but of the two only 2 has
    // the doubling wild.
    content.doublingWild = oneOf(machineNumber, {2, 7, 9, 12});
    content.scatterText = scatterText(content.special, config.scatterSpins);
    content.freeSpinRows = freeSpinRows(content.special, config.scatterSpins);
    content.scatterPays = scatterPays(content.special, config.scatterCoins);
    content.wildText = wildText(content.doublingWild);
    // The wild's row follows the regular symbols' rows of the configuration.
    const int wildRow = config.regularCount;
    // The count before the limit is used here: with 12 regular symbols only 10 are shown, yet the
    // wild's row is still index 12.
    content.wildPays = runPays(entry(config.minRun, wildRow), row(config.pays, wildRow));
    content.fruitPage = machineNumber == 8;
    return content;
}
