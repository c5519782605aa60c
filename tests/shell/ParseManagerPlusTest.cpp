/*
 * Pins down how the separator-delimited setting texts become the tables of the game and of an open
 * machine. Two routes are used: through ParseManagerPlus, which reads the stored keys when a game
 * or machine is opened, and straight through the parsing functions with texts altered in memory.
 * The malformed cases fix the common rules: empty pieces are skipped, letters read as 0, short
 * lists are filled with zeros and sizes are clamped. The remaining tests cover closing and
 * reopening, the order in which keys are logged, and the product, price and shop lookups.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "support/ShellTest.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/UserSettings.h"

namespace shell::test {
namespace {

using Ints = std::vector<int>;

class ParseManagerPlusTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        settings = UserSettings::shared();
        parsePlus = ParseManagerPlus::create();
        // The scene holds the parser from here on; the fixture's raw pointer is good for as long
        // as it stays a child.
        scene->addChild(parsePlus);
    }

    // The texts are read at the moment of the call, so a setting changed beforehand is taken into
    // account.
    void openGameFromSettings() { parsePlus->openGame(ParseManager::readGameConfigTexts()); }

    UserSettings* settings = nullptr;
    ParseManagerPlus* parsePlus = nullptr;
};

// The factory texts of the global keys.
GameConfigTexts factoryGlobals() { return ParseManager::readGameConfigTexts(); }

// The factory texts of machine 4, whose keys are the common ones.
KorobkaTexts factoryMachine() {
    UserSettings* s = UserSettings::shared();
    auto text = [&](const char* base) { return s->getStringForKey(std::string("k4_") + base); };
    KorobkaTexts texts;
    texts.reels = 5;
    texts.rows = 3;
    texts.lines = 25;
    texts.lineText = text("set_line_all");
    texts.betNumber = 3;
    texts.betText = "-";
    texts.symbols = 9;
    texts.minRunText = text("win_set_symbol_array");
    texts.paysText = text("symbol_win_array");
    texts.scatterText = text("setting_array_scatter");
    texts.prizeTexts = {text("BonusGame3Symbol"), text("BonusGame4Symbol"), text("BonusGame5Symbol")};
    texts.scatterCoinText = text("Scatter_symbol_coin");
    return texts;
}

TEST_F(ParseManagerPlusTest, FactoryGlobalConfiguration) {
    openGameFromSettings();
    const GameConfig& g = parsePlus->global;

    EXPECT_EQ(g.lobbyCount, 30);
    EXPECT_EQ(g.lobbyNumbers, (Ints{4,  3,  6,  2,  1,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                    18, 17, 16, 25, 26, 27, 28, 29, 30, 19, 20, 21, 22, 23, 24}));
    // After the first entry the level at index k is 2k, so index 29 gives 58. Both lists have as
    // many entries as lobbyCount.
    EXPECT_EQ(g.lobbyLevels, (Ints{1,  2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28,
                                   30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58}));

    // The schedule text holds runs of value and count, and the table holds them written out: 60
    // zeros, then 10 ones, then 50 zeros and so on to 745 entries, 55 of them ones.
    ASSERT_EQ(g.scheduleSize, 745);
    ASSERT_EQ(g.schedule.size(), 745u);
    EXPECT_EQ(Ints(g.schedule.begin(), g.schedule.begin() + 60), Ints(60, 0));
    EXPECT_EQ(Ints(g.schedule.begin() + 60, g.schedule.begin() + 70), Ints(10, 1));
    EXPECT_EQ(Ints(g.schedule.begin() + 70, g.schedule.begin() + 120), Ints(50, 0));
    EXPECT_EQ(std::count(g.schedule.begin(), g.schedule.end(), 1), 55);

    ASSERT_EQ(g.ladderCount, 24);
    // Bets and levels are parallel lists: the step at index 12 has bet 250 and level 13, the last
    // one bet 2000 and level 40.
    EXPECT_EQ(g.ladderBets.front(), 1);
    EXPECT_EQ(g.ladderLevels.front(), 1);
    EXPECT_EQ(g.ladderBets[12], 250);
    EXPECT_EQ(g.ladderLevels[12], 13);
    EXPECT_EQ(g.ladderBets.back(), 2000);
    EXPECT_EQ(g.ladderLevels.back(), 40);

    EXPECT_TRUE(g.promoIds.empty());
    EXPECT_TRUE(g.promoTypes.empty());

    EXPECT_EQ(g.inAppCount, 6);
    EXPECT_EQ(g.inAppIds, (std::vector<std::string>{"12000", "36000", "90000", "252000", "875000", "2400000"}));
    // Coins and points are 64-bit, so amounts beyond the int range survive; a malformed case below
    // uses one.
    EXPECT_EQ(g.inAppCoins, (std::vector<int64_t>{12000, 36000, 90000, 252000, 875000, 2400000}));
    EXPECT_EQ(g.inAppPoints, (std::vector<int64_t>{15, 40, 100, 250, 750, 2000}));
    EXPECT_EQ(g.inAppPrices.back(), "99.99 USD");
    EXPECT_FALSE(parsePlus->mayRequestInApp) << "the product list was asked for and no answer came yet";
}

TEST_F(ParseManagerPlusTest, FactoryMachinesOfEachOverrideGroup) {
    struct Case {
        int machine;
        int bonusListLength;
        Ints prizes3;
        Ints scatterSpins;
        Ints minRun;
        // Picks the one row of the pay table that is compared with pays; the other rows of that
        // machine are not checked.
        size_t payRow;
        Ints pays;
        Ints scatterCoins;
    };
    // Ten entries for nine regular symbols: the tables are indexed by symbol code from 0 to 9.
    const Ints common = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    // The prize lists are written with their zero filling. Machine 4 has six prizes, 2, 5, 7, 10,
    // 80 and 50, so two zeros follow to make eight; machine 8 has a length of five, where the
    // first four prizes are themselves 0.
    const Case cases[] = {
        {4, 6, {2, 5, 7, 10, 80, 50, 0, 0}, {7, 10, 15}, common, 9, {0, 0, 100, 500, 2000}, {0, 0, 0, 0, 0}},
        {1, 7, {2, 5, 5, 7, 10, 80, 50, 0}, {7, 10, 15}, common, 0, {0, 0, 2, 3, 10}, {0, 0, 0, 0, 0}},
        {15, 7, {2, 5, 7, 7, 10, 80, 50, 0}, {7, 10, 15}, common, 8, {0, 0, 200, 1000, 5000}, {0, 0, 0, 0, 0}},
        {8, 5, {0, 0, 0, 0, 80, 0, 0, 0}, {7, 10, 15}, common, 1, {0, 0, 3, 5, 20}, {0, 0, 0, 0, 0}},
        {2, 6, {2, 5, 7, 10, 80, 50, 0, 0}, {7, 10, 15}, {2, 3, 3, 3, 3, 3, 3, 2, 2, 2}, 9,
         {0, 10, 250, 2500, 9000}, {0, 2, 5, 20, 500}},
        {3, 6, {2, 5, 7, 10, 80, 50, 0, 0}, {7, 0, 0}, {3, 3, 3, 3, 3, 3, 2, 2, 2, 2}, 7, {0, 5, 25, 10, 500},
         {0, 0, 0, 0, 0}},
        {5, 6, {2, 5, 7, 10, 80, 50, 0, 0}, {7, 10, 15}, {2, 3, 3, 3, 3, 3, 2, 2, 2, 2}, 2, {0, 0, 5, 25, 10},
         {0, 0, 18, 180, 1800}},
        {9, 6, {2, 5, 7, 10, 80, 50, 0, 0}, {7, 10, 15}, {3, 3, 3, 3, 3, 3, 3, 2, 2, 2}, 1, {0, 0, 10, 25, 100},
         {0, 2, 5, 20, 500}},
        {12, 6, {2, 5, 7, 10, 80, 50, 0, 0}, {7, 10, 15}, {2, 3, 3, 3, 3, 3, 3, 2, 2, 2}, 0, {0, 2, 5, 25, 100},
         {0, 2, 5, 20, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("machine " + std::to_string(c.machine));
        parsePlus->openKorobka(c.machine);
        // A reference into the parser, so it shows the tables of the machine just opened and is
        // emptied by closeKorobka at the end of the round.
        const KorobkaConfig& m = parsePlus->machine;

        EXPECT_EQ(m.reelCount, 5);
        EXPECT_EQ(m.rowCount, 3);
        ASSERT_EQ(m.lineCount, 25);
        ASSERT_EQ(m.lines.size(), 25u);
        EXPECT_EQ(m.lines.front(), (Ints{1, 1, 1, 1, 1}));
        EXPECT_EQ(m.lines.back(), (Ints{0, 2, 0, 2, 0})) << "the 25th of the 30 lines given";
        // The value -1 with an empty list means that the machine has no bets of its own and the
        // global ladder applies.
        EXPECT_EQ(m.machineBetCount, -1);
        EXPECT_TRUE(m.machineBets.empty());
        EXPECT_EQ(m.regularCount, 9);
        EXPECT_EQ(m.minRun, c.minRun);
        ASSERT_EQ(m.pays.size(), 10u);
        EXPECT_EQ(m.pays[c.payRow], c.pays);
        EXPECT_EQ(m.scatterSpins, c.scatterSpins);
        // The length counts the prizes given, while the lists are filled up to eight entries. Code
        // walking the real prizes has to stop at this length and not at the list's size.
        EXPECT_EQ(m.bonusListLength, c.bonusListLength);
        EXPECT_EQ(m.bonusGamePayTable[0], c.prizes3);
        EXPECT_EQ(m.bonusGamePayTable[1].size(), c.prizes3.size());
        EXPECT_EQ(m.bonusGamePayTable[2].size(), c.prizes3.size());
        EXPECT_EQ(m.scatterCoins, c.scatterCoins);
        // Both weight lists have 14 entries and are the same for the nine machines tried here.
        EXPECT_EQ(m.rndWeights, (Ints{140, 140, 140, 139, 139, 138, 130, 127, 118, 103, 117, 121, 0, 0}));
        EXPECT_EQ(m.rndWeights2, (Ints{139, 139, 139, 140, 140, 140, 138, 130, 120, 122, 117, 114, 0, 0}));
        EXPECT_EQ(m.gbShagRandom, 4);
        parsePlus->closeKorobka();
    }
}

TEST_F(ParseManagerPlusTest, MalformedGlobalKeysGiveSaneTables) {
    // Each case changes a fresh copy of the factory texts, so a result that differs from the
    // factory one comes from the keys named in it.
    struct Case {
        const char* what;
        std::function<void(GameConfigTexts&)> change;
        std::function<void(const GameConfig&)> check;
    };
    const Case cases[] = {
        {"every key empty", [](GameConfigTexts& t) { t = GameConfigTexts{}; },
         [](const GameConfig& g) {
             EXPECT_EQ(g.lobbyCount, 0);
             EXPECT_TRUE(g.lobbyNumbers.empty() && g.lobbyLevels.empty());
             EXPECT_EQ(g.scheduleSize, 0);
             EXPECT_EQ(g.ladderCount, 0);
             EXPECT_TRUE(g.promoIds.empty());
             EXPECT_EQ(g.inAppCount, 0);
         }},
        {"letters in the lobby lists", [](GameConfigTexts& t) { t.lobbyNumbers = "a#b#c"; t.lobbyLevels = "x"; t.lobbyCount = 3; },
         [](const GameConfig& g) {
             // Each lettered piece still counts as an entry with value 0. The level list has a
             // single piece, and the two missing ones are filled with 0 to match the count of 3.
             EXPECT_EQ(g.lobbyNumbers, (Ints{0, 0, 0}));
             EXPECT_EQ(g.lobbyLevels, (Ints{0, 0, 0}));
         }},
        {"a huge machine count", [](GameConfigTexts& t) { t.lobbyCount = INT_MAX; },
         [](const GameConfig& g) {
             // The count is cut to the 30 numbers the text really gives, so no table is sized by
             // the setting alone.
             EXPECT_EQ(g.lobbyCount, 30);
             EXPECT_EQ(g.lobbyNumbers.size(), 30u);
         }},
        {"a negative machine count", [](GameConfigTexts& t) { t.lobbyCount = -4; },
         [](const GameConfig& g) { EXPECT_EQ(g.lobbyCount, 0); }},
        {"fewer levels than machines", [](GameConfigTexts& t) { t.lobbyLevels = "1#2"; },
         [](const GameConfig& g) {
             // The level list is stretched to the number of machines, so an index valid for one
             // list is valid for the other; the missing levels are 0.
             ASSERT_EQ(g.lobbyLevels.size(), 30u);
             EXPECT_EQ(g.lobbyLevels[1], 2);
             EXPECT_EQ(g.lobbyLevels[2], 0);
             EXPECT_EQ(g.lobbyLevels[29], 0);
         }},
        {"schedule with zero, negative and missing counts", [](GameConfigTexts& t) { t.schedule = "1,0/0,-5/0/1,3//x,y"; },
         [](const GameConfig& g) { EXPECT_EQ(g.schedule, (Ints{1, 1, 1})); }},
        {"schedule with a huge count", [](GameConfigTexts& t) { t.schedule = "1,2/0,2147483647/1,4"; },
         [](const GameConfig& g) {
             // The two ones are followed by zeros until the cap is reached, and the run after them
             // can't lengthen the table. Without the cap, a count of 2147483647 would ask for
             // gigabytes of memory.
             EXPECT_EQ(g.scheduleSize, kMaxScheduleSize);
             EXPECT_EQ(g.schedule.size(), static_cast<size_t>(kMaxScheduleSize));
             EXPECT_EQ(g.schedule[1], 1);
             EXPECT_EQ(g.schedule[2], 0);
         }},
        {"ladder fractions, missing fields, huge bets",
         [](GameConfigTexts& t) { t.ladder = "2.5#3,#5,1e999#1,abc,,-7.9#x"; },
         [](const GameConfig& g) {
             // The empty piece between two commas is skipped, which leaves five steps. "2.5#3"
             // gives 2 and 3, "#5" gives bet 5 because its empty first field is dropped, "1e999"
             // is held at INT_MAX, "abc" gives 0, and "-7.9" is cut towards zero to -7.
             EXPECT_EQ(g.ladderCount, 5);
             EXPECT_EQ(g.ladderBets, (Ints{2, 5, INT_MAX, 0, -7}));
             EXPECT_EQ(g.ladderLevels, (Ints{3, 0, 1, 0, 0}));
         }},
        {"promo ids without trigger types", [](GameConfigTexts& t) { t.promo = "1#2#3%9"; },
         [](const GameConfig& g) {
             // The part after the percent sign holds the types. The list is filled to the length
             // of the ids, so "9" serves the first id and the other two get 0.
             EXPECT_EQ(g.promoIds, (Ints{1, 2, 3}));
             EXPECT_EQ(g.promoTypes, (Ints{9, 0, 0}));
         }},
        {"promo with only the id list", [](GameConfigTexts& t) { t.promo = "5#6"; },
         [](const GameConfig& g) {
             EXPECT_EQ(g.promoIds, (Ints{5, 6}));
             EXPECT_EQ(g.promoTypes, (Ints{0, 0}));
         }},
        {"promo of separators only", [](GameConfigTexts& t) { t.promo = "%#%"; },
         [](const GameConfig& g) { EXPECT_TRUE(g.promoIds.empty() && g.promoTypes.empty()); }},
        {"catalogue products cut short", [](GameConfigTexts& t) { t.catalogue = "onlyid%big#99999999999#-5%%x#1#2#3 EUR#extra"; },
         [](const GameConfig& g) {
             // The percent sign parts products and the hash parts fields. The doubled percent sign
             // adds no product, missing fields become 0 or an empty price, and a fifth field such
             // as "extra" is ignored.
             EXPECT_EQ(g.inAppCount, 3);
             EXPECT_EQ(g.inAppIds, (std::vector<std::string>{"onlyid", "big", "x"}));
             EXPECT_EQ(g.inAppCoins, (std::vector<int64_t>{0, 99999999999, 1}));
             EXPECT_EQ(g.inAppPoints, (std::vector<int64_t>{0, -5, 2}));
             EXPECT_EQ(g.inAppPrices, (std::vector<std::string>{"", "", "3 EUR"}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameConfigTexts texts = factoryGlobals();
        c.change(texts);
        // The parsing function is called on its own; neither the settings nor the parser's current
        // tables are touched by a case.
        c.check(parseGameConfig(texts));
    }
}

TEST_F(ParseManagerPlusTest, MalformedMachineKeysGiveSaneTables) {
    struct Case {
        const char* what;
        std::function<void(KorobkaTexts&)> change;
        std::function<void(const KorobkaConfig&)> check;
    };
    const Case cases[] = {
        {"every key empty", [](KorobkaTexts& t) { t = KorobkaTexts{}; },
         [](const KorobkaConfig& m) {
             // With no texts at all the grid still has one reel and one row, so nothing that
             // indexes reel 0 or row 0 meets an empty grid.
             EXPECT_EQ(m.reelCount, 1);
             EXPECT_EQ(m.rowCount, 1);
             EXPECT_EQ(m.lineCount, 0);
             EXPECT_TRUE(m.lines.empty());
             EXPECT_EQ(m.machineBetCount, -1);
             EXPECT_EQ(m.regularCount, 0);
             // Symbol code 0 keeps its place even with no regular symbols, so both tables have one
             // row, and a pay row is as wide as the single reel.
             EXPECT_EQ(m.minRun, (Ints{0}));
             EXPECT_EQ(m.pays, (std::vector<Ints>{{0}}));
             EXPECT_EQ(m.scatterSpins, (Ints{0, 0, 0}));
             EXPECT_EQ(m.bonusListLength, 0);
             // These lists have minimum lengths of their own that don't depend on the text: eight
             // prizes in each list, three spins and five coin values.
             for (const Ints& list : m.bonusGamePayTable) EXPECT_EQ(list, Ints(8, 0));
             EXPECT_EQ(m.scatterCoins, Ints(5, 0));
         }},
        {"grid sizes beyond the 5 by 3 grid", [](KorobkaTexts& t) { t.reels = 1000000000; t.rows = -2; },
         [](const KorobkaConfig& m) {
             EXPECT_EQ(m.reelCount, 5);
             EXPECT_EQ(m.rowCount, 1);
             // Line entries are clamped to the rows that exist after the grid has been clamped, so
             // the row count must be settled before the lines are read.
             EXPECT_EQ(m.lines[3], (Ints{0, 0, 0, 0, 0})) << "rows clamped to the one row";
         }},
        {"more lines asked than given", [](KorobkaTexts& t) { t.lines = INT_MAX; t.lineText = "1,1,1,1,1#2,2,2,2,2"; },
         [](const KorobkaConfig& m) {
             // The line count is the smaller of the number asked for and the rows given, so
             // looping up to lineCount stays inside the list.
             EXPECT_EQ(m.lineCount, 2);
             EXPECT_EQ(m.lines.size(), 2u);
         }},
        {"short, out-of-range and lettered line rows",
         [](KorobkaTexts& t) { t.lines = 3; t.lineText = "1,1#7,-1,2,x,1,2,2#,,,"; },
         [](const KorobkaConfig& m) {
             ASSERT_EQ(m.lineCount, 3);
             // A short row is filled up with row 0: "1,1" becomes 1, 1, 0, 0, 0.
             EXPECT_EQ(m.lines[0], (Ints{1, 1, 0, 0, 0}));
             // In "7,-1,2,x,1,2,2" the 7 is held at the last row, 2, the -1 at 0, and the letter
             // reads as 0. The two entries beyond the fifth reel are dropped.
             EXPECT_EQ(m.lines[1], (Ints{2, 0, 2, 0, 1}));
             // A line made only of commas still counts as one of the three and runs along row 0;
             // dropping it would shift the numbers of the lines after it.
             EXPECT_EQ(m.lines[2], Ints(5, 0));
         }},
        {"negative line count", [](KorobkaTexts& t) { t.lines = -1; },
         [](const KorobkaConfig& m) { EXPECT_EQ(m.lineCount, 0); }},
        {"bets with a fraction", [](KorobkaTexts& t) { t.betNumber = 3; t.betText = "5,2.5,10"; },
         [](const KorobkaConfig& m) {
             EXPECT_EQ(m.machineBetCount, 3);
             // A fractional bet is cut and not rounded: 2.5 becomes 2.
             EXPECT_EQ(m.machineBets, (Ints{5, 2, 10}));
         }},
        {"more bets asked than given", [](KorobkaTexts& t) { t.betNumber = 1000; t.betText = "1,2"; },
         [](const KorobkaConfig& m) { EXPECT_EQ(m.machineBets, (Ints{1, 2})); }},
        {"no bet asked for: the global ladder", [](KorobkaTexts& t) { t.betNumber = 0; t.betText = "1,2"; },
         [](const KorobkaConfig& m) {
             // The number decides first: with 0 the two bets in the text are ignored and the
             // global ladder stays in use.
             EXPECT_EQ(m.machineBetCount, -1);
             EXPECT_TRUE(m.machineBets.empty());
         }},
        {"a bet list of separators", [](KorobkaTexts& t) { t.betNumber = 2; t.betText = ",,"; },
         [](const KorobkaConfig& m) { EXPECT_EQ(m.machineBetCount, -1); }},
        {"a huge symbol count", [](KorobkaTexts& t) { t.symbols = 2000000000; },
         [](const KorobkaConfig& m) {
             EXPECT_EQ(m.regularCount, kMaxRegularSymbols);
             ASSERT_EQ(m.minRun.size(), static_cast<size_t>(kMaxRegularSymbols) + 1);
             // The factory text supplies codes 0 to 9, and codes from 10 up to the cap are filled
             // with 0.
             EXPECT_EQ(m.minRun[9], 3);
             EXPECT_EQ(m.minRun[10], 0);
             ASSERT_EQ(m.pays.size(), static_cast<size_t>(kMaxRegularSymbols) + 1);
             EXPECT_EQ(m.pays.back(), Ints(5, 0));
         }},
        {"a negative symbol count", [](KorobkaTexts& t) { t.symbols = -3; },
         [](const KorobkaConfig& m) {
             EXPECT_EQ(m.regularCount, 0);
             // A negative count acts as 0 and leaves just the entry of code 0, with its factory
             // value 3.
             EXPECT_EQ(m.minRun, (Ints{3}));
         }},
        {"pay rows cut short", [](KorobkaTexts& t) { t.paysText = "1,2#3"; },
         [](const KorobkaConfig& m) {
             // There are ten rows for nine symbols although the text gives two, so a lookup by
             // symbol code stays in range; the rows not given pay nothing.
             ASSERT_EQ(m.pays.size(), 10u);
             EXPECT_EQ(m.pays[0], (Ints{1, 2, 0, 0, 0}));
             EXPECT_EQ(m.pays[1], (Ints{3, 0, 0, 0, 0}));
             EXPECT_EQ(m.pays[9], Ints(5, 0));
         }},
        {"scatter spins short and long", [](KorobkaTexts& t) { t.scatterText = "7"; t.scatterCoinText = "1,2,3,4,5,6"; },
         [](const KorobkaConfig& m) {
             EXPECT_EQ(m.scatterSpins, (Ints{7, 0, 0}));
             // Five is a minimum for the coin values and not a limit: all six are kept.
             EXPECT_EQ(m.scatterCoins, (Ints{1, 2, 3, 4, 5, 6}));
         }},
        {"prize lists of different lengths",
         [](KorobkaTexts& t) { t.prizeTexts = {"1,2,3,4,5,6,7,8,9,10", "1,2", ""}; },
         [](const KorobkaConfig& m) {
             EXPECT_EQ(m.bonusListLength, 10);
             // Eight is likewise only a minimum here. The first list keeps its ten prizes, and the
             // others are filled with zeros to the same length, so one index serves all three.
             EXPECT_EQ(m.bonusGamePayTable[0], (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
             EXPECT_EQ(m.bonusGamePayTable[1], (Ints{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
             EXPECT_EQ(m.bonusGamePayTable[2], Ints(10, 0));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KorobkaTexts texts = factoryMachine();
        c.change(texts);
        // A new config for each case keeps tables from an earlier one out of the result.
        KorobkaConfig config;
        readKorobkaLayout(config, texts);
        c.check(config);
    }
    KorobkaConfig weights;
    readKorobkaWeights(weights, "a#1##2#", "", -9);
    // Weights are not filled up to a fixed length: "a#1##2#" gives 0 for the letter, then 1 and 2,
    // and the empty pieces vanish. The step number is passed through unchanged, even when
    // negative.
    EXPECT_EQ(weights.rndWeights, (Ints{0, 1, 2}));
    EXPECT_TRUE(weights.rndWeights2.empty());
    EXPECT_EQ(weights.gbShagRandom, -9);
}

TEST_F(ParseManagerPlusTest, ClosingFreesTheMachineAndTheNextOpeningReadsTheKeysAgain) {
    parsePlus->openKorobka(1);
    parsePlus->closeKorobka();
    // The reference outlives the closings and openings below, so later expectations through it see
    // whatever machine is open then.
    const KorobkaConfig& m = parsePlus->machine;
    EXPECT_EQ(m.lineCount, 0);
    EXPECT_TRUE(m.lines.empty() && m.pays.empty() && m.minRun.empty() && m.scatterSpins.empty());
    EXPECT_TRUE(m.rndWeights.empty() && m.rndWeights2.empty() && m.scatterCoins.empty());
    for (const Ints& list : m.bonusGamePayTable) EXPECT_TRUE(list.empty());

    // The parser has already read this key once for machine 1. The changed value must show up at
    // the next opening, so tables can't be kept from one opening to the next.
    settings->setIntegerForKey("k1_kol_vo_line", 10);
    for (int round = 0; round < 100; ++round) {
        // Even rounds open machine 1 and odd ones machine 3, so each opening follows the closing
        // of the other machine.
        parsePlus->openKorobka(round % 2 == 0 ? 1 : 3);
        parsePlus->closeKorobka();
    }
    parsePlus->openKorobka(1);
    EXPECT_EQ(m.lineCount, 10) << "a value pushed after the first opening counts at the next one";
    // Machine 1 is still open here: opening has to replace the old tables by itself, without a
    // closeKorobka before it.
    parsePlus->openKorobka(3);
    EXPECT_EQ(m.lineCount, 25) << "opening another machine replaces the tables";
    EXPECT_EQ(m.lines.size(), 25u);
    EXPECT_EQ(m.scatterSpins, (Ints{7, 0, 0}));
}

TEST_F(ParseManagerPlusTest, OpeningAMachineLogsEachOfItsKeysValuesAsRead) {
    // A number key with trailing words is logged as the number read from it, here "20", and not as
    // the stored text.
    settings->setStringForKey("k3_kol_vo_line", "20 lines");
    // An empty text still takes one log line; leaving it out would move the lines after it up by
    // one.
    settings->setStringForKey("k3_BonusGame4Symbol", "");
    // In the order of reading; numbers are logged as read.
    const struct {
        const char* key;
        bool number;
    } keys[] = {{"stolbci_setting", true},        {"stroki_setting", true},    {"kol_vo_line", true},
                {"set_line_all", false},          {"stavka_number", true},     {"stavka_array", false},
                {"kol_vo_symbol", true},          {"win_set_symbol_array", false}, {"symbol_win_array", false},
                {"setting_array_scatter", false}, {"setting_rnd", false},      {"setting_rnd_2", false},
                {"BonusGame3Symbol", false},      {"BonusGame4Symbol", false}, {"BonusGame5Symbol", false},
                {"GB_shag_random", true},         {"Scatter_symbol_coin", false}};
    std::vector<std::string> expected;
    for (const auto& k : keys) {
        const std::string name = std::string("k3_") + k.key;
        // The expected text comes from the same settings the parser reads, so the test follows the
        // factory values and fixes only the order and the form.
        expected.push_back(k.number ? std::to_string(settings->getIntegerForKey(name)) : settings->getStringForKey(name));
    }
    ASSERT_EQ(expected[2], "20");
    // Cleared just before the opening, so that the first value logged sits at index 0.
    logLines.clear();
    parsePlus->openKorobka(3);
    // Guards the range below, which would run past the end of a shorter log. Further lines after
    // the 17 values are allowed.
    ASSERT_GE(logLines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(logLines.begin(), logLines.begin() + 17), expected);
}

TEST_F(ParseManagerPlusTest, CatalogueAndPriceLookups) {
    openGameFromSettings();
    // For the same id one lookup gives the coins, 36000, and the other the points, 40. An id
    // outside the catalogue gives 0 from both, so 0 can't be told apart from a product worth
    // nothing.
    EXPECT_EQ(parsePlus->getMoneyInApp("36000"), 36000);
    EXPECT_EQ(parsePlus->getStatusInApp("36000"), 40);
    EXPECT_EQ(parsePlus->getMoneyInApp("silverwheel"), 0);
    EXPECT_EQ(parsePlus->getStatusInApp(""), 0);

    EXPECT_EQ(parsePlus->getPriceInApp("12000"), "0") << "no price list pushed";
    // Prices come from this key and not from the catalogue opened above, and it is read at each
    // lookup: the new text counts without another openGame. For "12000" the first entry has no
    // price, so the search goes on to the third.
    settings->setStringForKey("ALL_inAppSettingsPrice", "12000%36000#4.99 USD%12000#1,99 €");
    EXPECT_EQ(parsePlus->getPriceInApp("12000"), "1,99 €") << "an entry without a price is skipped";
    EXPECT_EQ(parsePlus->getPriceInApp("36000"), "4.99 USD");
    EXPECT_EQ(parsePlus->getPriceInApp("90000"), "0");
}

TEST_F(ParseManagerPlusTest, ShopRowsAreAlwaysSix) {
    // The fixed arrays carry the rule: six rows whatever the texts hold. "a##b" fills two and
    // leaves four empty, "7#x" gives 7 and then 0, and a seventh item is dropped.
    struct Case {
        const char* inap;
        const char* free;
        std::array<std::string, 6> ids;
        std::array<int64_t, 6> percents;
    };
    const Case cases[] = {
        {"12000#36000#90000#252000#875000#2400000", "50#60#80#110#150#200",
         {"12000", "36000", "90000", "252000", "875000", "2400000"}, {50, 60, 80, 110, 150, 200}},
        {"a##b", "7#x", {"a", "b", "", "", "", ""}, {7, 0, 0, 0, 0, 0}},
        {"1#2#3#4#5#6#7", "1#2#3#4#5#6#7", {"1", "2", "3", "4", "5", "6"}, {1, 2, 3, 4, 5, 6}},
        {"", "", {"", "", "", "", "", ""}, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inap);
        const ShopRows rows = parseShopRows(c.inap, c.free);
        // Ids and percents are read from separate texts and matched by position, so each list is
        // checked in full.
        EXPECT_EQ(rows.productIds, c.ids);
        EXPECT_EQ(rows.percents, c.percents);
    }
}

}  // namespace
}  // namespace shell::test
