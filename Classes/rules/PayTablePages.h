#pragma once

#include <string>
#include <vector>

#include "rules/Notes.h"

// What the pay-table screen of the open machine shows, decided from the machine's number and configuration;
// the screen lays the nodes out around the pictures' and the texts' sizes.

constexpr int kPayTablePages = 5;
// Page 0 has two rows of five places for the regular symbols.
constexpr int kPayTableSymbolPlaces = 10;

// The page shown and which arrows can be tapped.
struct PayTablePaging {
    int page = 0;
    bool leftEnabled = false;
    bool rightEnabled = true;
};

// Opening always shows page 0.
PayTablePaging openedPaging();
// One page to the left or right; at the first or last page nothing changes.
PayTablePaging pageLeft(PayTablePaging paging);
PayTablePaging pageRight(PayTablePaging paging);

struct AccentColour {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const AccentColour&) const = default;
};

// The colour of values and headings of the machine that boxIdByName gives for the machine's name (any other
// number, such as a name without a machine, takes the yellow of machine 1).
AccentColour accentColour(int nameMachine);

// A place in a grid: column and row, both from 0.
struct GridPlace {
    int column = 0;
    int row = 0;
    bool operator==(const GridPlace&) const = default;
};

// A run of `run` symbols and what it pays.
struct RunPay {
    int run = 0;
    int value = 0;
    bool operator==(const RunPay&) const = default;
};

// One regular symbol of page 0: its icon's place and its rows of pays, longest run first.
struct SymbolPays {
    int symbol = 0;
    GridPlace place;
    std::vector<RunPay> rows;
};

// How page 2 (bonus, scatter and wild) is drawn, by machine group.
enum class SpecialLayout {
    // Machine 3: a fixed number of free spins in the scatter text and no free-spin rows.
    FixedSpins,
    // Machines 7, 9 and 12: the long free-game text, small rows and the scatter pays beside them.
    LongFreeGames,
    // Machines 2 and 5: rows higher up, the scatter pays under them.
    ScatterPays,
    Plain,
};

// A free-spin row of page 2: `scatters` scatters give `spins` free spins (0 is shown like any other).
struct FreeSpinRow {
    int scatters = 0;
    int spins = 0;
};

struct PayTableContent {
    AccentColour accent;
    // Page 0, the highest symbol first; at most kPayTableSymbolPlaces.
    std::vector<SymbolPays> symbols;
    // The note on both reading directions, where a symbol place is free beside the second row.
    bool sideNote = false;
    // Page 1: the place of each payline's thumbnail, line 1 first.
    std::vector<GridPlace> paylines;
    // Page 2.
    SpecialLayout special = SpecialLayout::Plain;
    // Smaller icons and the doubling wild's text (machines 2, 7, 9 and 12).
    bool doublingWild = false;
    std::string scatterText;
    std::vector<FreeSpinRow> freeSpinRows;
    std::vector<RunPay> scatterPays;
    std::string wildText;
    std::vector<RunPay> wildPays;
    // Page 4: machine 8's fruit page instead of the bonus and super-bonus page.
    bool fruitPage = false;
    // What the reading cut short, for the caller to log.
    Notes notes;
};

// The configuration values the pay table reads; every list may be shorter than it should be, and a missing
// entry reads as 0.
struct PayTableConfig {
    int regularCount = 0;
    std::vector<int> minRun;
    std::vector<std::vector<int>> pays;
    std::vector<int> scatterSpins;
    std::vector<int> scatterCoins;
    int lineCount = 0;
};

// The content of the pay table of machine `machineNumber`, whose name gives `nameMachine` (boxIdByName).
PayTableContent payTableContent(int machineNumber, int nameMachine, const PayTableConfig& config);

// The rows of pays of a symbol whose shortest paying run is `minRun`: runs 5 down to 2 that reach it, each
// with its value in `pays` (the symbol's row; a missing value reads as 0). A run of one is never shown.
std::vector<RunPay> runPays(int minRun, const std::vector<int>& pays);

// The place of payline k (from 0) among the thumbnails: columns of six, the fifth column taking every line
// from the 25th on.
GridPlace paylinePlace(int k);
