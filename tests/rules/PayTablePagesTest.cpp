/*
 * Checks what a pay table lists and how its pages turn. Paging is a plain value: each tap takes
 * one and returns the next, so cases share no state. The content tests fill a PayTableConfig,
 * mostly from one common fixture that some of them alter, pass it with two machine numbers to
 * payTableContent and compare the returned lists, places and texts. The config's lists are
 * positional, so an entry's index decides which symbol or count it belongs to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/PayTablePages.h"

namespace {

// Nine symbols of the factory's common pays: symbol s pays s, 10 s, 100 s for runs of 3, 4 and 5; the wild
// 7, 70, 700, and the scatter counts 1 to 5 pay 0, 2, 0, 20, 500.
PayTableConfig nineSymbols() {
    PayTableConfig config;
    config.regularCount = 9;
    for (int s = 1; s <= 9; ++s) {
        config.minRun.push_back(3);
        // A pay for a run of n stands at index n - 1, so symbol 7 gets 7 at index 2 and 700 at
        // index 4.
        config.pays.push_back({0, 0, s, 10 * s, 100 * s});
    }
    // The wild's entries must follow those of the regular symbols, because its index is
    // regularCount: here 9, after symbols 1 to 9 at 0 to 8.
    config.minRun.push_back(2);
    config.pays.push_back({0, 1, 7, 70, 700});
    // Spins for 3, 4 and 5 scatters in that order, whereas the coins start at one scatter.
    config.scatterSpins = {7, 10, 15};
    config.scatterCoins = {0, 2, 0, 20, 500};
    config.lineCount = 25;
    return config;
}

std::vector<int> runs(const std::vector<RunPay>& rows) {
    std::vector<int> result;
    for (const RunPay& row : rows) result.push_back(row.run);
    return result;
}

TEST(PayTablePages, PagingStepsBetweenTheFirstAndLastPageAndEnablesTheArrows) {
    struct Case {
        const char* what;
        std::vector<char> taps;  // 'l' or 'r', from an opened table
        int page;
        bool left;
        bool right;
    };
    const Case cases[] = {
        {"opened", {}, 0, false, true},
        {"left at page 0 changes nothing", {'l'}, 0, false, true},
        {"one right", {'r'}, 1, true, true},
        {"four right reach the last page", {'r', 'r', 'r', 'r'}, 4, true, false},
        {"right at the last page changes nothing", {'r', 'r', 'r', 'r', 'r'}, 4, true, false},
        {"left from page 4 enables the right arrow", {'r', 'r', 'r', 'r', 'l'}, 3, true, true},
        {"left from page 1 disables itself", {'r', 'l'}, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PayTablePaging paging = openedPaging();
        // Each tap works on the result of the one before, and the arrows are checked only after
        // the whole sequence.
        for (char tap : c.taps) paging = tap == 'l' ? pageLeft(paging) : pageRight(paging);
        EXPECT_EQ(paging.page, c.page);
        EXPECT_EQ(paging.leftEnabled, c.left);
        EXPECT_EQ(paging.rightEnabled, c.right);
    }
}

TEST(PayTablePages, AccentColourFollowsTheNameMachine) {
    struct Case {
        int machine;
        AccentColour colour;
    };
    const Case cases[] = {{1, {255, 216, 0}},   {18, {255, 216, 0}},   {23, {255, 216, 0}},   {30, {255, 216, 0}},
                          {100, {255, 216, 0}}, {2, {255, 255, 255}},  {14, {255, 255, 255}}, {3, {160, 252, 252}},
                          {4, {255, 250, 0}},   {5, {253, 230, 104}},  {6, {230, 174, 2}},    {11, {251, 213, 96}},
                          {15, {232, 184, 67}}, {16, {252, 226, 146}}, {17, {236, 228, 145}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        EXPECT_EQ(accentColour(c.machine), c.colour);
    }
}

TEST(PayTablePages, SymbolsStandHighestFirstInTwoRowsOfFiveWithTheirRunsByShortestRun) {
    PayTableConfig config = nineSymbols();
    // Entries are indexed by symbol - 1. A shortest run of 1 tests the lower limit of the listing:
    // symbol 9 gets rows for 5 down to 2 and none for 1, the same as symbol 8 with its 2.
    config.minRun[8] = 1;  // symbol 9
    config.minRun[7] = 2;  // symbol 8
    const PayTableContent content = payTableContent(4, 4, config);
    ASSERT_EQ(content.symbols.size(), 9u);
    EXPECT_EQ(content.symbols[0].symbol, 9);
    EXPECT_EQ(content.symbols[0].place, (GridPlace{0, 0}));
    EXPECT_EQ(content.symbols[4].symbol, 5);
    EXPECT_EQ(content.symbols[4].place, (GridPlace{4, 0}));
    EXPECT_EQ(content.symbols[5].symbol, 4);
    // A row of five fills before the next starts: index 5 becomes column 5 % 5 = 0, row 5 / 5 = 1.
    EXPECT_EQ(content.symbols[5].place, (GridPlace{0, 1}));
    EXPECT_EQ(content.symbols[8].place, (GridPlace{3, 1}));
    EXPECT_EQ(runs(content.symbols[0].rows), (std::vector<int>{5, 4, 3, 2}));
    EXPECT_EQ(runs(content.symbols[1].rows), (std::vector<int>{5, 4, 3, 2}));
    EXPECT_EQ(runs(content.symbols[2].rows), (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(content.symbols[2].rows[0], (RunPay{5, 700}));
    EXPECT_EQ(content.symbols[2].rows[2], (RunPay{3, 7}));
    EXPECT_TRUE(content.sideNote);
    EXPECT_EQ(content.wildPays, (std::vector<RunPay>{{5, 700}, {4, 70}, {3, 7}, {2, 1}}));

    config.regularCount = 10;
    // The tenth symbol goes in at index 9, ahead of the wild, whose entries move to index 10.
    // Appending it instead would give symbol 10 the wild's 700 and the wild the 5000, which the
    // checks on both rows would catch.
    config.minRun.insert(config.minRun.begin() + 9, 3);
    config.pays.insert(config.pays.begin() + 9, {0, 0, 5, 50, 5000});
    const PayTableContent ten = payTableContent(4, 4, config);
    EXPECT_FALSE(ten.sideNote);
    EXPECT_EQ(ten.symbols[0].rows[0], (RunPay{5, 5000}));
    EXPECT_EQ(ten.symbols[9].place, (GridPlace{4, 1}));
    EXPECT_EQ(ten.wildPays[0], (RunPay{5, 700}));
}

TEST(PayTablePages, ShortListsReadAsZeroAndMoreSymbolsThanPlacesAreCut) {
    PayTableConfig config;
    config.regularCount = 12;
    config.minRun = {3};
    config.pays = {{0, 0, 4}};
    config.scatterSpins = {};
    config.scatterCoins = {0, 9};
    const PayTableContent content = payTableContent(2, 2, config);
    ASSERT_EQ(content.symbols.size(), 10u);
    // The cut keeps symbols 1 to 10 and only then puts the highest first; the other way round the
    // list would start with 12.
    EXPECT_EQ(content.symbols[0].symbol, 10);
    // Symbol 1 keeps its one given value; the others have no shortest run (0) and show every row at 0.
    EXPECT_EQ(content.symbols[9].rows, (std::vector<RunPay>{{5, 0}, {4, 0}, {3, 4}}));
    EXPECT_EQ(content.symbols[0].rows, (std::vector<RunPay>{{5, 0}, {4, 0}, {3, 0}, {2, 0}}));
    EXPECT_EQ(content.wildPays, (std::vector<RunPay>{{5, 0}, {4, 0}, {3, 0}, {2, 0}}));
    ASSERT_EQ(content.freeSpinRows.size(), 3u);
    EXPECT_EQ(content.freeSpinRows[0].spins, 0);
    // The 0 for one scatter is left out; the 9 at index 1 is the pay for two.
    EXPECT_EQ(content.scatterPays, (std::vector<RunPay>{{2, 9}}));
    ASSERT_EQ(content.notes.size(), 1u);
    EXPECT_EQ(content.notes[0], "pay table: 12 regular symbols, room for 10; the first 10 are shown");
}

TEST(PayTablePages, PaylinesFillColumnsOfSixAndTheFifthColumnTakesTheRest) {
    struct Case {
        int lines;
        std::vector<int> perColumn;
    };
    const Case cases[] = {{20, {6, 6, 6, 2}}, {25, {6, 6, 6, 6, 1}}, {30, {6, 6, 6, 6, 6}}, {33, {6, 6, 6, 6, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        PayTableConfig config = nineSymbols();
        config.lineCount = c.lines;
        const PayTableContent content = payTableContent(1, 1, config);
        std::vector<int> perColumn;
        for (size_t k = 0; k < content.paylines.size(); ++k) {
            const GridPlace place = content.paylines[k];
            if (place.column == static_cast<int>(perColumn.size())) perColumn.push_back(0);
            ASSERT_EQ(place.column, static_cast<int>(perColumn.size()) - 1) << "line " << k + 1;
            EXPECT_EQ(place.row, perColumn.back()) << "line " << k + 1;
            ++perColumn.back();
        }
        EXPECT_EQ(perColumn, c.perColumn);
    }
}

TEST(PayTablePages, SpecialSymbolsPageFollowsTheMachineGroup) {
    struct Case {
        int machine;
        SpecialLayout layout;
        bool doubling;
        size_t freeSpinRows;
        std::vector<int> scatterPayRuns;
        bool fruit;
    };
    // The scatter coins pay 2, 4 and 5 scatters; only the group that pays scatters lists them.
    const Case cases[] = {
        {1, SpecialLayout::Plain, false, 3, {}, false},
        {2, SpecialLayout::ScatterPays, true, 3, {5, 4, 2}, false},
        {3, SpecialLayout::FixedSpins, false, 0, {}, false},
        {5, SpecialLayout::ScatterPays, false, 3, {5, 4, 2}, false},
        {7, SpecialLayout::LongFreeGames, true, 3, {5, 4, 2}, false},
        {8, SpecialLayout::Plain, false, 3, {}, true},
        {9, SpecialLayout::LongFreeGames, true, 3, {5, 4, 2}, false},
        {12, SpecialLayout::LongFreeGames, true, 3, {5, 4, 2}, false},
        {28, SpecialLayout::Plain, false, 3, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        const PayTableContent content = payTableContent(c.machine, c.machine, nineSymbols());
        EXPECT_EQ(content.special, c.layout);
        EXPECT_EQ(content.doublingWild, c.doubling);
        EXPECT_EQ(content.freeSpinRows.size(), c.freeSpinRows);
        EXPECT_EQ(runs(content.scatterPays), c.scatterPayRuns);
        EXPECT_EQ(content.fruitPage, c.fruit);
        // rfind with start 0 can match only at the beginning, so a result of 0 means the text
        // starts with these words. Doubling is listed apart from the layout because machines 2 and
        // 5 share ScatterPays, yet only 2 doubles.
        EXPECT_EQ(content.wildText.rfind(c.doubling ? "SUBSTITUTES" : "WILD substitutes", 0), 0u);
    }
}

TEST(PayTablePages, FreeSpinRowsCountDownFromFiveScattersAndMachineThreeNamesItsSpins) {
    PayTableConfig config = nineSymbols();
    // The text takes its number from the first entry, the spins for three scatters.
    config.scatterSpins = {7, 0, 0};
    const PayTableContent three = payTableContent(3, 3, config);
    EXPECT_EQ(three.scatterText, "Three SCATTER\nsymbols anywhere\nactivate 7 free spins.");
    EXPECT_TRUE(three.freeSpinRows.empty());
    const PayTableContent plain = payTableContent(4, 4, nineSymbols());
    EXPECT_EQ(plain.scatterText, "Three or more SCATTER\nsymbols anywhere\nactivate free spins.");
    ASSERT_EQ(plain.freeSpinRows.size(), 3u);
    EXPECT_EQ(plain.freeSpinRows[0].scatters, 5);
    EXPECT_EQ(plain.freeSpinRows[0].spins, 15);
    EXPECT_EQ(plain.freeSpinRows[2].scatters, 3);
    EXPECT_EQ(plain.freeSpinRows[2].spins, 7);
}

}  // namespace
