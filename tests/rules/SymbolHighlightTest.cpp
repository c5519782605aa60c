/*
 * Pins how a symbol on the reels is highlighted. highlightStart decides from the kind of run, the
 * cell's mark and the symbol code whether anything starts and which script plays, and
 * highlightStopsItself whether the run ends by itself. For regular symbols regularScript looks up
 * the pieces by machine and symbol, and symbolFrameOnReel picks the picture for a given reel.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/SymbolCode.h"
#include "rules/SymbolHighlight.h"

namespace {

TEST(SymbolHighlight, StartDecidesTheMarkThePulseAndTheSelfStopDelay) {
    struct Case {
        const char* what;
        bool loop;
        bool animated;
        int code;
        bool starts;
        bool marksAnimated;
        HighlightScript script;
        float length;
        bool pulses;
    };
    // A one-shot always starts here, marks its cell and pulses, even when the code has no script.
    // A loop relies on that mark: without it nothing starts, and with it the script plays but the
    // cell is neither marked again nor pulsed. The length follows the script, 2.8 for wild,
    // scatter and bonus and 1.0 for the rest.
    const Case cases[] = {
        {"one-shot regular symbol", false, false, 5, true, true, HighlightScript::Regular, 1.0f, true},
        {"one-shot on a cell already marked", false, true, 1, true, true, HighlightScript::Regular, 1.0f, true},
        {"one-shot wild", false, false, kWildCode, true, true, HighlightScript::Wild, 2.8f, true},
        {"one-shot scatter", false, false, kScatterCode, true, true, HighlightScript::Scatter, 2.8f, true},
        {"one-shot bonus symbol", false, false, kBonusCode, true, true, HighlightScript::Bonus, 2.8f, true},
        {"code 10 has no script but still pulses", false, false, 10, true, true, HighlightScript::None, 1.0f, true},
        {"gold has no script", false, false, kGoldCode, true, true, HighlightScript::None, 1.0f, true},
        {"gem has no script", false, false, kGemCode, true, true, HighlightScript::None, 1.0f, true},
        {"loop without a one-shot since the display changed", true, false, 5, false, false, HighlightScript::None,
         1.0f, false},
        {"loop of a marked cell: script only", true, true, 5, true, false, HighlightScript::Regular, 1.0f, false},
        {"loop of a marked scatter", true, true, kScatterCode, true, false, HighlightScript::Scatter, 2.8f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HighlightStart start = highlightStart(c.loop, c.animated, c.code);
        EXPECT_EQ(start.starts, c.starts);
        EXPECT_EQ(start.marksAnimated, c.marksAnimated);
        EXPECT_EQ(start.script, c.script);
        EXPECT_FLOAT_EQ(start.animationLength, c.length);
        EXPECT_EQ(start.pulses, c.pulses);
    }
}

TEST(SymbolHighlight, OnlyAOneShotThatStartedSomethingStopsItself) {
    // The first argument is the loop flag, the second whether anything started. A loop does not
    // end by itself, and a one-shot that started nothing has nothing to stop.
    EXPECT_TRUE(highlightStopsItself(false, true));
    EXPECT_FALSE(highlightStopsItself(false, false));
    EXPECT_FALSE(highlightStopsItself(true, true));
    EXPECT_FALSE(highlightStopsItself(true, false));
}

TEST(SymbolHighlight, RegularTableCoversFiveMachinesAndLeavesTheirGaps) {
    struct Case {
        int machine;
        int symbol;
        RegularPieces pieces;
    };
    // The first six cases have no entry: machines 1 and 13 are not in the table, symbols 0 and 10
    // lie just outside 1 to 9, and the last two are gaps within machines that are in it. A lookup
    // has to answer None for them.
    const Case cases[] = {
        {1, 1, RegularPieces::None},          {13, 5, RegularPieces::None},
        {2, 0, RegularPieces::None},          {2, 10, RegularPieces::None},
        {4, 7, RegularPieces::None},          {7, 6, RegularPieces::None},
        {2, 1, RegularPieces::OutlineBlink},  {2, 9, RegularPieces::DrippingWild},
        {3, 6, RegularPieces::OutlineBlink},  {3, 7, RegularPieces::Animation},
        {4, 1, RegularPieces::Animation},     {7, 7, RegularPieces::Frame},
        {9, 7, RegularPieces::Clover},        {9, 8, RegularPieces::Sparkle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "machine " << c.machine << " symbol " << c.symbol);
        EXPECT_EQ(regularScript(c.machine, c.symbol).pieces, c.pieces);
    }
    // The cells whose kinds carry more than a name.
    EXPECT_FLOAT_EQ(regularScript(2, 6).scaleFirst, 1.2f);
    // Flags belong to single cells, not to a whole machine: symbols 3 and 9 of machine 7 have
    // bubbles while symbol 4 has none.
    EXPECT_TRUE(regularScript(7, 3).bubbles);
    EXPECT_TRUE(regularScript(7, 9).bubbles);
    EXPECT_FALSE(regularScript(7, 4).bubbles);
    EXPECT_TRUE(regularScript(9, 6).onceUnlessLooping);
    EXPECT_FALSE(regularScript(4, 6).onceUnlessLooping);
    EXPECT_EQ(regularScript(3, 1).z, -1);
    EXPECT_EQ(regularScript(9, 1).z, 1);
    // Machine 4's animations do not follow the symbol numbers.
    EXPECT_STREQ(regularScript(4, 4).animation, "symbol_hot_cocktail_symbol_6");
    // Symbols 4 and 6 trade animation numbers, so building the name from the symbol number would
    // play the wrong one. The names are compared as C strings, by content and not by pointer.
    EXPECT_STREQ(regularScript(4, 6).animation, "symbol_hot_cocktail_symbol_4");
}

TEST(SymbolHighlight, MachineThreesScatterShowsBowAndSternOnTheOuterReels) {
    // This is the name passed in, and it comes back unchanged unless machine, code and reel all
    // fit. It equals the middle piece of the ship, so only the outer reels of machine 3 show a
    // different result.
    const std::string dictionary = "Vodara_korabl_2.png";
    struct Case {
        int machine;
        int code;
        int reel;
        const char* frame;
    };
    // The last three cases each break one condition: another code on machine 3, or the scatter on
    // another machine, on reel 0 and on reel 4.
    const Case cases[] = {
        {3, kScatterCode, 0, "Vodara_korabl_1.png"}, {3, kScatterCode, 1, "Vodara_korabl_2.png"},
        {3, kScatterCode, 2, "Vodara_korabl_2.png"}, {3, kScatterCode, 3, "Vodara_korabl_2.png"},
        {3, kScatterCode, 4, "Vodara_korabl_3.png"}, {3, kBonusCode, 0, "Vodara_korabl_2.png"},
        {2, kScatterCode, 0, "Vodara_korabl_2.png"}, {5, kScatterCode, 4, "Vodara_korabl_2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "machine " << c.machine << " code " << c.code << " reel " << c.reel);
        EXPECT_EQ(symbolFrameOnReel(c.machine, c.code, c.reel, dictionary), c.frame);
    }
}

}  // namespace
